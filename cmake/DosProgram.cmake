# Builds real-mode DOS .COM programs with Open Watcom C/C++ 2.0: C++ with
# wpp, assembly with wasm, linked by wlink into one segment that begins at
# offset 100h, with the 32-bit multiply and divide helpers of Open Watcom's
# small-model library.  The code is 8086 code only (-0), and the build
# proves it: every program is disassembled, each module the link took, and
# checked instruction by instruction against the 8086's opcode map
# (tools/check8086.sh); a program that fails is removed.
#
# Open Watcom is found where WATCOM (CMake or environment variable) names
# it, else in /opt/watcom or ~/.local/watcom, where tools/install-deps.sh
# unpacks it.

set(WATCOM "$ENV{WATCOM}" CACHE PATH "Open Watcom C/C++ 2.0 (the folder that holds binl64/wpp)")
if(NOT WATCOM)
  foreach(candidate /opt/watcom $ENV{HOME}/.local/watcom)
    if(EXISTS ${candidate}/binl64/wpp)
      set(WATCOM ${candidate} CACHE PATH "Open Watcom C/C++ 2.0 (the folder that holds binl64/wpp)" FORCE)
      break()
    endif()
  endforeach()
endif()
find_program(DOS_CXX wpp HINTS ${WATCOM}/binl64 NO_DEFAULT_PATH)
find_program(DOS_AS wasm HINTS ${WATCOM}/binl64 NO_DEFAULT_PATH)
find_program(DOS_LINK wlink HINTS ${WATCOM}/binl64 NO_DEFAULT_PATH)
find_program(DOS_DISASSEMBLER wdis HINTS ${WATCOM}/binl64 NO_DEFAULT_PATH)
find_program(DOS_LIBRARIAN wlib HINTS ${WATCOM}/binl64 NO_DEFAULT_PATH)
find_program(DOS_OBJDUMP objdump)
if(NOT DOS_OBJDUMP)
  message(FATAL_ERROR "objdump (binutils) was not found: run tools/install-deps.sh")
endif()
if(NOT DOS_CXX OR NOT DOS_AS OR NOT DOS_LINK OR NOT DOS_DISASSEMBLER OR NOT DOS_LIBRARIAN)
  message(FATAL_ERROR "Open Watcom C/C++ 2.0 was not found (WATCOM='${WATCOM}'): run tools/install-deps.sh, "
                      "or set WATCOM to the folder that holds binl64/wpp")
endif()
set(DOS_LIBRARY ${WATCOM}/lib286/dos/clibs.lib)

# -bt=dos: for DOS; -ms: the small model (near code and data); -0: 8086
# instructions only; -os: small code; -s: no stack checks; -zl: no default
# library records; -xd: no exception handling; -d0: no debugging records;
# -zp1: records and segments packed to the byte, as DOS lays out its own
# records; -we: warnings are errors.  The programs run with CS = DS = SS.
# -fi: the calling convention (src/platform/dos/convention.h) before all.
# What the flags name is found beside this file, so that a project of its
# own (a build test's) can use add_dos_program too.
get_filename_component(DOS_TREE "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(DOS_CXX_FLAGS -bt=dos -ms -0 -os -s -zp1 -zl -zq -xd -d0 -w4 -we -dRUK_DOS
    -fi=${DOS_TREE}/src/platform/dos/convention.h)
set(DOS_AS_FLAGS -0 -zq -we)
set(DOS_ENVIRONMENT ${CMAKE_COMMAND} -E env WATCOM=${WATCOM})

# The check of the instructions, run on a linked program and its map.
set(DOS_CHECK_8086 ${DOS_ENVIRONMENT} bash ${DOS_TREE}/tools/check8086.sh
    --wdis ${DOS_DISASSEMBLER} --wlib ${DOS_LIBRARIAN} --objdump ${DOS_OBJDUMP} --root ${PROJECT_BINARY_DIR})

# add_dos_program(<target> OUTPUT <file.COM> [BUDGET <bytes>]
#                 [INCLUDES <folders>...] [DEPENDS <generated headers>...]
#                 [DEFINES <names>...] SOURCES <.cpp and .asm>...)
# The first source holds the program's entry.  BUDGET: the build fails
# when the program is larger.  DEFINES: macros the C++ sources see defined
# (a test build's).  The map lands beside the program; it lists
# the segments of every module (option verbose), which the check of the
# instructions reads, and the static symbols too (option statics), which
# the benchmark (tools/benchmark.sh) counts by.
function(add_dos_program target)
  cmake_parse_arguments(DOS "" "OUTPUT;BUDGET" "SOURCES;INCLUDES;DEPENDS;DEFINES" ${ARGN})
  set(includes -i=${PROJECT_SOURCE_DIR}/src)
  foreach(folder IN LISTS DOS_INCLUDES)
    list(APPEND includes -i=${folder})
  endforeach()
  set(defines)
  foreach(name IN LISTS DOS_DEFINES)
    list(APPEND defines -d${name})
  endforeach()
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
    # A source from outside the project (a build test's project takes the
    # tools' entry) stays inside the target's folder too.
    string(REPLACE "../" "up/" name "${name}")
    set(object "${CMAKE_CURRENT_BINARY_DIR}/${target}.dir/${name}.o")
    get_filename_component(folder "${object}" DIRECTORY)
    if(path MATCHES "\\.asm$")
      add_custom_command(
        OUTPUT "${object}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}"
        COMMAND ${DOS_ENVIRONMENT} ${DOS_AS} ${DOS_AS_FLAGS} -fo=${object} ${path}
        DEPENDS "${path}"
        COMMENT "DOS: ${name}"
        VERBATIM)
    else()
      add_custom_command(
        OUTPUT "${object}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}"
        COMMAND ${DOS_ENVIRONMENT} ${DOS_CXX} ${DOS_CXX_FLAGS} ${defines} ${includes} -ad=${object}.d -adt=${object}
                -fo=${object} ${path}
        DEPENDS "${path}" ${DOS_DEPENDS}
        DEPFILE "${object}.d"
        COMMENT "DOS: ${name}"
        VERBATIM)
    endif()
    list(APPEND objects "${object}")
  endforeach()
  get_filename_component(output_dir "${DOS_OUTPUT}" DIRECTORY)
  get_filename_component(output_name "${DOS_OUTPUT}" NAME_WE)
  set(map "${output_dir}/${output_name}.map")
  list(JOIN objects "," object_list)
  add_custom_command(
    OUTPUT "${DOS_OUTPUT}" "${map}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${output_dir}"
    COMMAND ${DOS_ENVIRONMENT} ${DOS_LINK} format dos com option quiet option verbose option statics option map=${map}
            name ${DOS_OUTPUT} file ${object_list} library ${DOS_LIBRARY}
    COMMAND ${CMAKE_COMMAND} -DFILE=${DOS_OUTPUT} -DBUDGET=${DOS_BUDGET} -DMAP=${map} -P "${DOS_TREE}/cmake/PrintSize.cmake"
    COMMAND ${DOS_CHECK_8086} --remove-on-failure ${DOS_OUTPUT} ${map}
    DEPENDS ${objects} ${DOS_TREE}/tools/check8086.sh
    COMMENT "Linking ${DOS_OUTPUT}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS "${DOS_OUTPUT}")
  set_target_properties(${target} PROPERTIES DOS_OBJECTS "${objects}" DOS_MAP "${map}")
endfunction()
