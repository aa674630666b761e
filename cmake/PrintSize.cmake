# Prints the size of a DOS program and, given BUDGET, stops the build when
# the program is larger; the file is removed then, so that the next build
# makes it again rather than taking it for up to date.
file(SIZE "${FILE}" size)
get_filename_component(name "${FILE}" NAME)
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
