# Replays a harness's committed inputs with a temporary folder of its own, and fails when the run leaves
# anything behind there (a harness's sockets and folders go with its run).
#   cmake -DHARNESS=<program> -DCORPUS=<folder> -DTEMP=<folder> -P leaves_no_files.cmake
file(REMOVE_RECURSE "${TEMP}")
file(MAKE_DIRECTORY "${TEMP}")
set(ENV{TMPDIR} "${TEMP}")
execute_process(COMMAND "${HARNESS}" "${CORPUS}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the harness ended with ${status}")
endif()
file(GLOB left RELATIVE "${TEMP}" "${TEMP}/*")
file(REMOVE_RECURSE "${TEMP}")
if(left)
  message(FATAL_ERROR "left in the temporary folder: ${left}")
endif()
