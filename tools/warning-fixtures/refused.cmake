# Compiles FIXTURE with the build's compiler and warning flags (CXX, FLAGS, separated by spaces) and fails unless the compiler
# refuses it with the error that KIND names, e.g. -Werror=dangling-else: the warning is kept an error.
separate_arguments(_flags UNIX_COMMAND "${FLAGS}")
execute_process(COMMAND ${CXX} ${_flags} -std=c++20 -fsyntax-only ${FIXTURE}
                RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
# GCC names the kind ([-Werror=kind]); clang the kind or, for a kind it splits, the part that fired
# ([-Werror,-Wkind]).
set(_names ${KIND})
if(KIND STREQUAL "delete-non-virtual-dtor")
  list(APPEND _names delete-non-abstract-non-virtual-dtor)
endif()
set(_at -1)
foreach(_name IN LISTS _names)
  foreach(_shown "[-Werror=${_name}]" "[-Werror,-W${_name}]")
    string(FIND "${_out}" "${_shown}" _found)
    if(NOT _found EQUAL -1)
      set(_at ${_found})
    endif()
  endforeach()
endforeach()
if(_rc EQUAL 0 OR _at EQUAL -1)
  message(FATAL_ERROR "${FIXTURE} should be refused with -Werror=${KIND} (exit ${_rc}):\n${_out}")
endif()
