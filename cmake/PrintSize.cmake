# Prints the size of a DOS program and, given BUDGET, stops the build when
# the program is larger; the file is removed then, so that the next build
# makes it again rather than taking it for up to date.  Given the linker's
# MAP, it also stops the build when the program needs static constructors
# (the XI segment), which nothing runs, or has data in c_common, where
# Open Watcom puts some zeroed constants: the linker lays it behind
# everything, where start-up clears nothing and the scratch memory lies.
file(SIZE "${FILE}" size)
get_filename_component(name "${FILE}" NAME)
if(MAP)
  file(STRINGS "${MAP}" constructors REGEX "^XI +DATA +DGROUP +[0-9a-f:]+ +0*[1-9a-f]")
  if(constructors)
    file(REMOVE "${FILE}")
    message(FATAL_ERROR "${name}: the program has static constructors, which nothing runs: ${constructors}")
  endif()
  file(STRINGS "${MAP}" common REGEX "^c_common +[A-Z_]+ +[A-Z_]* *[0-9a-f:]+ +0*[1-9a-f]")
  if(common)
    file(REMOVE "${FILE}")
    message(FATAL_ERROR "${name}: the program has data in c_common, which nothing clears: ${common}")
  endif()
endif()
if(BUDGET)
  math(EXPR left "${BUDGET} - ${size}")
  if(size GREATER BUDGET)
    math(EXPR over "${size} - ${BUDGET}")
    file(REMOVE "${FILE}")
    message(FATAL_ERROR "${name}: ${size} bytes, ${over} bytes over its budget of ${BUDGET} bytes")
  endif()
  message(STATUS "${name}: ${size} bytes (budget ${BUDGET} bytes, ${left} left)")
else()
  message(STATUS "${name}: ${size} bytes")
endif()
