# scripts/start.sh without a graphical session ends at once with its one line, having installed
# and built nothing: run on a copy whose install and build steps only leave a mark. The same copy
# with a DISPLAY does reach them, so the marks would show a script that went on.
#   SCRIPT  scripts/start.sh
#   WORK    an empty folder for the copy
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/scripts)
file(COPY ${SCRIPT} DESTINATION ${WORK}/scripts)
foreach(step install-deps build)
  file(WRITE ${WORK}/scripts/${step}.sh "#!/bin/sh\ntouch \"$(dirname \"$0\")/../${step}.ran\"\nexit 1\n")
  file(CHMOD ${WORK}/scripts/${step}.sh PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY bash ${WORK}/scripts/start.sh
                TIMEOUT 10 RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0 OR NOT status MATCHES "^[0-9]+$")
  message(FATAL_ERROR "without a display start.sh ended with ${status}\n${err}")
endif()
string(STRIP "${err}" err)
if(err MATCHES "\n" OR NOT err MATCHES "DISPLAY" OR NOT err MATCHES "WAYLAND_DISPLAY"
   OR NOT err MATCHES "build/src/main/orvik")
  message(FATAL_ERROR "without a display start.sh said, not in one line naming what is missing and the program:\n${err}")
endif()
if(EXISTS ${WORK}/install-deps.ran OR EXISTS ${WORK}/build.ran OR EXISTS ${WORK}/build)
  message(FATAL_ERROR "without a display start.sh installed or built")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env DISPLAY=:0 --unset=WAYLAND_DISPLAY bash ${WORK}/scripts/start.sh
                TIMEOUT 10 RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(NOT EXISTS ${WORK}/install-deps.ran)
  message(FATAL_ERROR "with a display start.sh did not reach its install step: the check above proves nothing")
endif()
