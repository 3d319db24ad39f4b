# The program started without a graphical session says so in Polish, with the command to start it
# again and the reason, and ends with exit code 1 at once: its one line is all it prints (none of
# Qt's English lines before it, no Qt abort, 134, no signal), no window, nothing done. A platform
# that needs no session starts, whatever DISPLAY names, and nothing of Qt's reaches the terminal.
#   PROGRAM  the program
#   WAIT     the script that starts it and waits for its data folder
#   WORK     an empty folder for its data, should it get that far
# Run as a script (-P): the policies of a current CMake, empty list fields kept among them.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Przypadek.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/run)
set(expected_tail "Uruchom program w sesji graficznej (na pulpicie): ${PROGRAM}")
# No session reaches a case but the one it sets: no X display, no Wayland socket (an empty runtime
# folder), no session type.
set(no_session --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=WAYLAND_SOCKET --unset=XDG_SESSION_TYPE
               XDG_RUNTIME_DIR=${WORK}/run ORVIK_DATA_DIR=${WORK}/dane)

# Each case: a label, what is missing as the message says it, the environment it runs in and, if
# any, the program's arguments.
set(cases
  "nothing set|nie ustawiono zmiennej DISPLAY|--unset=QT_QPA_PLATFORM"
  "nothing set in a Wayland session|nie ustawiono zmiennej WAYLAND_DISPLAY ani DISPLAY|--unset=QT_QPA_PLATFORM~XDG_SESSION_TYPE=wayland"
  "X chosen without DISPLAY|nie ustawiono zmiennej DISPLAY|QT_QPA_PLATFORM=xcb"
  "Wayland chosen with only DISPLAY|nie ustawiono zmiennej WAYLAND_DISPLAY|QT_QPA_PLATFORM=wayland~DISPLAY=:0"
  "a DISPLAY no server answers|nie udało się połączyć z sesją graficzną (DISPLAY=:987): żaden serwer X nie odpowiada na ekranie :987|--unset=QT_QPA_PLATFORM~DISPLAY=:987"
  "a Wayland socket no compositor answers|nie udało się połączyć z sesją graficzną (QT_QPA_PLATFORM=wayland, WAYLAND_DISPLAY=wayland-9): żaden kompozytor Wayland nie odpowiada na gnieździe ${WORK}/run/wayland-9|QT_QPA_PLATFORM=wayland~WAYLAND_DISPLAY=wayland-9"
  "X chosen on the command line over offscreen|nie ustawiono zmiennej DISPLAY|QT_QPA_PLATFORM=offscreen|-platform~xcb"
  "a display named on the command line that no server answers|nie udało się połączyć z sesją graficzną (-display :987): żaden serwer X nie odpowiada na ekranie :987|--unset=QT_QPA_PLATFORM|--display~:987"
  "a platform Qt has no plugin for|nie udało się połączyć z sesją graficzną (QT_QPA_PLATFORM=bogus): Qt nie ma wtyczki platformy bogus|QT_QPA_PLATFORM=bogus"
  "a platform that starts and finds no screen|nie udało się połączyć z sesją graficzną (-platform linuxfb:fb=/dev/null): platforma Qt nie znalazła ekranu|--unset=QT_QPA_PLATFORM|-platform~linuxfb:fb=/dev/null")
foreach(case IN LISTS cases)
  read_case("${case}" label missing environment options)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${no_session} ${environment} ${PROGRAM} ${options}
    TIMEOUT 30 RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status STREQUAL "1")
    message(FATAL_ERROR "${label}: exit ${status}, not 1\n${err}")
  endif()
  string(STRIP "${err}" err)
  if(NOT err STREQUAL "ORVIK - brak sesji graficznej: ${missing}. ${expected_tail}")
    message(FATAL_ERROR "${label}: stderr is not the program's one line but\n${err}")
  endif()
  if(EXISTS ${WORK}/dane)
    message(FATAL_ERROR "${label}: the program got as far as its data")
  endif()
endforeach()

# Each case: a label, the environment and the arguments as above. The program gets as far as its
# data, and says nothing at all. "^" in a setting stands for ";", which separates Qt's platforms.
set(starting
  "offscreen chosen while DISPLAY names no server|QT_QPA_PLATFORM=offscreen~DISPLAY=:987"
  "offscreen chosen on the command line|--unset=QT_QPA_PLATFORM|-platform~offscreen"
  "X and then offscreen, no X server|QT_QPA_PLATFORM=xcb^offscreen~DISPLAY=:987"
  "a shell without XDG_RUNTIME_DIR|QT_QPA_PLATFORM=offscreen~--unset=XDG_RUNTIME_DIR")
foreach(case IN LISTS starting)
  read_case("${case}" label environment options)
  string(REPLACE "^" "\\;" environment "${environment}")
  file(REMOVE_RECURSE ${WORK}/dane)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${no_session} ${environment} bash ${WAIT} ${WORK}/dane ${PROGRAM} ${options}
    TIMEOUT 90 RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "${label}: the program did not start (${status})\n${err}")
  endif()
  if(NOT err STREQUAL "")
    message(FATAL_ERROR "${label}: the program printed\n${err}")
  endif()
endforeach()
