# Builds a real-mode DOS .COM program from C++ and assembly sources with the
# host's g++ (-m16) and GNU ld, whatever compiler the host part uses.

find_program(DOS_CXX NAMES g++ REQUIRED)
find_program(DOS_OBJCOPY NAMES objcopy REQUIRED)
find_program(DOS_AS NAMES as REQUIRED)

# The assembler that g++ runs for the DOS programs (-B): it makes the near
# calls and returns of compiled code 16-bit after checking that they may
# be, then runs the real one (tools/near16).  The check reads the call
# frame information, hence -fasynchronous-unwind-tables; the assembler
# drops it again, and it does not change the code.
set(DOS_AS_DIR ${PROJECT_BINARY_DIR}/dos-as)
add_executable(dos_as ${PROJECT_SOURCE_DIR}/tools/near16/near16.cpp)
set_target_properties(dos_as PROPERTIES OUTPUT_NAME as RUNTIME_OUTPUT_DIRECTORY ${DOS_AS_DIR})
target_compile_definitions(dos_as PRIVATE REAL_AS="${DOS_AS}")

# Options that make RUK.COM smaller, found by a search over g++'s
# optimisation options and parameters and kept only where they pay: the
# bytes each saves beside all the others (tools/benchmark.sh prints the
# size; these move with the code and are worth measuring again).
set(DOS_SIZE_FLAGS
  -mtune-ctrl=partial_reg_stall                  # 324
  -fcall-used-edi -fcall-used-esi                # 76, 84 (every routine in assembly keeps them)
  -fno-tree-vrp                                  # 36
  -fno-tree-tail-merge                           # 16
  -fno-caller-saves                              # 16
  -fno-forward-propagate                         # 24
  -fweb                                          # 8
  -fno-ipa-reference                             # 56
  --param=max-jump-thread-duplication-stmts=1    # 80
  -fno-tree-fre                                  # 8
  -flto-partition=none                           # 6
  -fira-loop-pressure                            # 12
  -fno-shrink-wrap                               # 4
  -fno-tree-ccp                                  # 4
  --param=case-values-threshold=100)             # 4

set(DOS_CXX_FLAGS
  -DRUK_DOS -m16 -march=i386 -mregparm=3 -Oz -std=c++17 -fomit-frame-pointer -mpreferred-stack-boundary=2
  -flto -ffat-lto-objects -malign-data=abi
  -ffreestanding -fno-exceptions -fno-rtti -nostdlib
  -fno-pic -fasynchronous-unwind-tables -fno-threadsafe-statics
  -fno-use-cxa-atexit -fno-stack-protector -fno-delete-null-pointer-checks
  -ffunction-sections -fdata-sections
  -Wall -Wextra -Wno-array-bounds
  -B${DOS_AS_DIR}/
  ${DOS_SIZE_FLAGS})

# add_dos_program(<target> OUTPUT <file.COM> LINKER_SCRIPT <script>
#                 [BUDGET <bytes>] SOURCES ...)
# BUDGET: the build fails when the program is larger.
function(add_dos_program target)
  cmake_parse_arguments(DOS "" "OUTPUT;LINKER_SCRIPT;BUDGET" "SOURCES" ${ARGN})
  set(objects)
  foreach(source IN LISTS DOS_SOURCES)
    get_filename_component(path "${source}" ABSOLUTE)
    # Objects are named by their source: a generated one by its place in
    # the build folder, which may lie outside the sources.
    string(FIND "${path}" "${PROJECT_BINARY_DIR}/" in_build)
    if(in_build EQUAL 0)
      file(RELATIVE_PATH name "${PROJECT_BINARY_DIR}" "${path}")
    else()
      file(RELATIVE_PATH name "${PROJECT_SOURCE_DIR}" "${path}")
    endif()
    set(object "${CMAKE_CURRENT_BINARY_DIR}/${target}.dir/${name}.o")
    get_filename_component(folder "${object}" DIRECTORY)
    add_custom_command(
      OUTPUT "${object}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}"
      COMMAND ${DOS_CXX} ${DOS_CXX_FLAGS} -I${PROJECT_SOURCE_DIR}/src
              -MD -MF "${object}.d" -c "${path}" -o "${object}"
      DEPENDS "${path}" dos_as
      DEPFILE "${object}.d"
      COMMENT "DOS: ${name}"
      VERBATIM)
    list(APPEND objects "${object}")
  endforeach()
  get_filename_component(script "${DOS_LINKER_SCRIPT}" ABSOLUTE)
  set(elf "${CMAKE_CURRENT_BINARY_DIR}/${target}.elf")
  set(map "${CMAKE_CURRENT_BINARY_DIR}/${target}.map")
  add_custom_command(
    OUTPUT "${DOS_OUTPUT}" "${map}"
    COMMAND ${DOS_CXX} ${DOS_CXX_FLAGS} -static -no-pie -Wl,-m,elf_i386 -Wl,-T,${script} -Wl,--gc-sections
            -Wl,-z,noexecstack -Wl,--no-warn-rwx-segments -Wl,--build-id=none -Wl,-Map=${map} -o "${elf}" ${objects}
    COMMAND ${DOS_OBJCOPY} -O binary -j .text -j .rodata -j .data "${elf}" "${DOS_OUTPUT}"
    COMMAND ${CMAKE_COMMAND} -DFILE=${DOS_OUTPUT} -DBUDGET=${DOS_BUDGET} -P "${PROJECT_SOURCE_DIR}/cmake/PrintSize.cmake"
    DEPENDS ${objects} "${script}" dos_as
    COMMENT "Linking ${DOS_OUTPUT}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS "${DOS_OUTPUT}")
endfunction()
