# scripts/start.sh asks for a graphical session as the program does, before it installs or builds
# anything: run on a copy whose install and build steps only leave a mark. Without a session it
# ends at once with one line, having installed and built nothing; with one, or with a platform
# that needs none, it reaches its install step. Before the first build it refuses only what
# names no session and no platform; once built, it asks the program's own rule.
#   SCRIPT   scripts/start.sh
#   CHECKER  the built program's session check
#   WORK     an empty folder for the copy
# Run as a script (-P): the policies of a current CMake, empty list fields kept among them.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Przypadek.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/scripts ${WORK}/run)
file(COPY ${SCRIPT} DESTINATION ${WORK}/scripts)
foreach(step install-deps build)
  file(WRITE ${WORK}/scripts/${step}.sh "#!/bin/sh\ntouch \"$(dirname \"$0\")/../${step}.ran\"\nexit 1\n")
  file(CHMOD ${WORK}/scripts/${step}.sh PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()
set(no_session --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=WAYLAND_SOCKET --unset=XDG_SESSION_TYPE
               --unset=QT_QPA_PLATFORM XDG_RUNTIME_DIR=${WORK}/run)

# Each case: a label, whether the program is built, whether the script goes on to install, the
# environment and, if any, the script's arguments; for a refusal, a text its line holds.
set(cases
  "nothing set|fresh|refuses|-||WAYLAND_DISPLAY"
  "a DISPLAY|fresh|goes on|DISPLAY=:0"
  "offscreen chosen|fresh|goes on|QT_QPA_PLATFORM=offscreen"
  "offscreen on the command line|fresh|goes on|-|-platform~offscreen"
  "nothing set, once built|built|refuses|-||nie ustawiono zmiennej DISPLAY"
  "a DISPLAY no server answers, once built|built|refuses|DISPLAY=:987||nie udało się połączyć z sesją graficzną (DISPLAY=:987)"
  "offscreen chosen while DISPLAY names no server, once built|built|goes on|DISPLAY=:987~QT_QPA_PLATFORM=offscreen"
  "offscreen on the command line, once built|built|goes on|-|--platform~offscreen")
foreach(case IN LISTS cases)
  read_case("${case}" label build outcome settings arguments said)
  file(REMOVE_RECURSE ${WORK}/build ${WORK}/install-deps.ran ${WORK}/build.ran)
  if(build STREQUAL "built")
    file(MAKE_DIRECTORY ${WORK}/build/src/main)
    file(CREATE_LINK ${CHECKER} ${WORK}/build/src/main/orvik-sprawdz-sesje SYMBOLIC)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${no_session} ${settings} bash ${WORK}/scripts/start.sh ${arguments}
                  WORKING_DIRECTORY ${WORK}/run TIMEOUT 30 RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(STRIP "${err}" err)
  if(outcome STREQUAL "goes on")
    if(NOT EXISTS ${WORK}/install-deps.ran)
      message(FATAL_ERROR "${label}: start.sh did not reach its install step (${status})\n${err}")
    endif()
    continue()
  endif()
  if(status EQUAL 0 OR NOT status MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${label}: start.sh ended with ${status}\n${err}")
  endif()
  string(FIND "${err}" "${said}" at)
  if(err MATCHES "\n" OR at EQUAL -1 OR NOT err MATCHES "DISPLAY" OR NOT err MATCHES "build/src/main/orvik$")
    message(FATAL_ERROR "${label}: start.sh said, not in one line naming what is missing and the program:\n${err}")
  endif()
  if(EXISTS ${WORK}/install-deps.ran OR EXISTS ${WORK}/build.ran)
    message(FATAL_ERROR "${label}: start.sh installed or built")
  endif()
endforeach()
