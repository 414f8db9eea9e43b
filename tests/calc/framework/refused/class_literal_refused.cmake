# Compiles class_literal_uses.cpp as it stands, which must succeed, and once per refused case, which must fail.
#   cmake -DCOMPILER=<c++> -DSOURCE_DIR=<tree's src> -DFILE=<source> -DCASES=<a;b> -P class_literal_refused.cmake
set(compile "${COMPILER}" -std=c++20 -fsyntax-only "-I${SOURCE_DIR}" "${FILE}")
execute_process(COMMAND ${compile} RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the file does not compile as it stands:\n${errors}")
endif()
foreach(case IN LISTS CASES)
  execute_process(COMMAND ${compile} -D${case} RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    message(FATAL_ERROR "${case} compiles, but must be refused")
  endif()
endforeach()
