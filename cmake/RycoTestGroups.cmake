# Run by CTest (through a test folder's include file): lists a GoogleTest executable's tests and writes CTEST_FILE
# with one CTest test per suite, its tests in one process in the suite's order. A process per test started the
# program's data and windows anew for every test (half of a window test's CPU, a quarter of the suite's), and pages
# a form's view drew once are drawn again in each process. A suite's tests are written to share one fixture and
# one data, so they share a process. A suite named in ALONE has long cases meant to be spread over the cores: its
# tests go to JOBS runs (the number of tests CTest runs at once), one test per run when JOBS is 0 or at least as
# many as its tests.
#
# Variables: EXE, TARGET, CTEST_FILE, WORKING_DIR, JOBS, ALONE (a ;-list of suite names), TIMEOUT (of one test).
execute_process(COMMAND "${EXE}" --gtest_list_tests
                WORKING_DIRECTORY "${WORKING_DIR}"
                OUTPUT_VARIABLE listing
                ERROR_VARIABLE listing_errors
                RESULT_VARIABLE rc
                TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${rc}):\n${listing}\n${listing_errors}")
endif()

set(script "")
set(suite "")
set(members "")

# Appends the tests of the current suite to the script: in one run, or an ALONE suite's in JOBS runs, dealt its
# tests in turn. A suite's long cases stand side by side in its source: runs of consecutive tests would give
# them to one or two runs while the other cores idle.
macro(ryco_flush_suite)
  if(NOT suite STREQUAL "")
    list(LENGTH members count)
    # CTest reads this with its old policies: no IN_LIST.
    list(FIND ALONE "${suite}" alone_at)
    if(alone_at LESS 0)
      set(runs 1)
    elseif(JOBS GREATER 0 AND JOBS LESS count)
      set(runs ${JOBS})
    else()
      set(runs ${count})
    endif()
    set(run 0)
    while(run LESS runs AND run LESS count)
      set(filter "")
      set(in_run 0)
      set(index ${run})
      while(index LESS count)
        list(GET members ${index} test)
        if(filter STREQUAL "")
          set(filter "${suite}.${test}")
        else()
          string(APPEND filter ":${suite}.${test}")
        endif()
        math(EXPR index "${index} + ${runs}")
        math(EXPR in_run "${in_run} + 1")
        math(EXPR written "${written} + 1")
      endwhile()
      math(EXPR run "${run} + 1")
      if(in_run EQUAL 1 AND alone_at GREATER -1 AND runs EQUAL count)
        set(name "${TARGET}:${filter}")
      elseif(runs EQUAL 1)
        set(name "${TARGET}:${suite}")
      else()
        set(name "${TARGET}:${suite}#${run}")
      endif()
      math(EXPR limit "${TIMEOUT} * ${in_run}")
      if(limit GREATER 1200)
        set(limit 1200)
      endif()
      string(APPEND script
        "add_test([==[${name}]==] [==[${EXE}]==] [==[--gtest_filter=${filter}]==])\n"
        "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIR}]==]"
        " ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT ${limit})\n")
    endwhile()
  endif()
endmacro()

# The listing: "Suite." lines, each followed by its "  Test" lines; a parameterised one carries a "# ..." comment.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(listed 0)
set(written 0)
set(disabled 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^  [^ ]")
    math(EXPR listed "${listed} + 1")
  endif()
  if(line MATCHES "^([^ #][^ ]*)\\.( +#.*)?$")
    ryco_flush_suite()
    set(suite "${CMAKE_MATCH_1}")
    set(members "")
  elseif(line MATCHES "^  ([^ #]+)" AND NOT suite STREQUAL "")
    set(test "${CMAKE_MATCH_1}")
    # Disabled tests are not run, as GoogleTest would not run them either.
    if(NOT test MATCHES "^DISABLED_" AND NOT suite MATCHES "^DISABLED_|/DISABLED_")
      list(APPEND members "${test}")
    else()
      math(EXPR disabled "${disabled} + 1")
    endif()
  endif()
endforeach()
ryco_flush_suite()
# A listing read wrong must not pass as a suite without tests.
math(EXPR accounted "${written} + ${disabled}")
if(listed EQUAL 0 OR NOT accounted EQUAL listed)
  message(FATAL_ERROR "${EXE} --gtest_list_tests: ${listed} tests listed, ${written} written, ${disabled} disabled")
endif()

file(WRITE "${CTEST_FILE}" "${script}")
