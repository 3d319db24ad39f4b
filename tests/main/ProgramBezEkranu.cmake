# The program started without a graphical session says so in Polish, with the command to start it
# again, and ends with exit code 1 at once: no Qt abort (134), no window, nothing done.
#   PROGRAM  the program
#   WORK     an empty folder for its data, should it get that far
file(REMOVE_RECURSE ${WORK})
set(expected_tail "Uruchom program w sesji graficznej (na pulpicie): ${PROGRAM}")
# Each case: a label, what is missing as the message says it, the environment it runs in
# (settings separated by commas) and, if any, the program's arguments (separated by colons).
set(cases
  "nothing set|nie ustawiono zmiennej DISPLAY ani WAYLAND_DISPLAY|--unset=QT_QPA_PLATFORM"
  "X chosen without DISPLAY|nie ustawiono zmiennej DISPLAY|QT_QPA_PLATFORM=xcb"
  "Wayland chosen with only DISPLAY|nie ustawiono zmiennej WAYLAND_DISPLAY|QT_QPA_PLATFORM=wayland,DISPLAY=:0"
  "a DISPLAY no server answers|nie udało się połączyć z sesją graficzną (DISPLAY=:987)|--unset=QT_QPA_PLATFORM,DISPLAY=:987"
  "X chosen on the command line without DISPLAY|nie udało się połączyć z sesją graficzną|--unset=QT_QPA_PLATFORM|-platform:xcb")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 label)
  list(GET parts 1 missing)
  list(GET parts 2 environment)
  set(options "")
  list(LENGTH parts count)
  if(count GREATER 3)
    list(GET parts 3 options)
    string(REPLACE ":" ";" options "${options}")
  endif()
  string(REPLACE "," ";" arguments "${environment}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ORVIK_DATA_DIR=${WORK}/dane
            ${arguments} ${PROGRAM} ${options}
    TIMEOUT 30 RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status STREQUAL "1")
    message(FATAL_ERROR "${label}: exit ${status}, not 1\n${err}")
  endif()
  string(STRIP "${err}" err)
  string(REGEX REPLACE ".*\n" "" last_line "${err}")
  if(NOT last_line STREQUAL "ORVIK - brak sesji graficznej: ${missing}. ${expected_tail}")
    message(FATAL_ERROR "${label}: the last line of stderr is\n${last_line}\nin\n${err}")
  endif()
  if(EXISTS ${WORK}/dane)
    message(FATAL_ERROR "${label}: the program got as far as its data")
  endif()
endforeach()
