# Compiles FIXTURE with the build's compiler and warning flags (CXX, FLAGS, separated by spaces) and fails unless the compiler
# refuses it with the error that KIND names, e.g. -Werror=dangling-else: the warning is kept an error.
separate_arguments(_flags UNIX_COMMAND "${FLAGS}")
execute_process(COMMAND ${CXX} ${_flags} -std=c++20 -fsyntax-only ${FIXTURE}
                RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
string(FIND "${_out}" "[-Werror=${KIND}]" _at)
if(_rc EQUAL 0 OR _at EQUAL -1)
  message(FATAL_ERROR "${FIXTURE} should be refused with -Werror=${KIND} (exit ${_rc}):\n${_out}")
endif()
