# Runs orvik-script on a scenario in a fresh user data directory and compares its standard output
# with the expected file.
#   DRIVER    the orvik-script executable
#   SCENARIO  the script; EXPECTED its expected standard output, where %WERSJA% stands for WERSJA,
#             the program's version
#   STATUS    the expected exit status (0 unless given)
#   WORKDIR   a folder of this scenario's own, emptied first; the user data directory is WORKDIR/user
#   ARGS      the program's arguments (a CMake list), passed after "--"
#   SHIPPED   the shipped data folder to use instead of the build's
#   ABSENT    a path, relative to WORKDIR, that must not exist afterwards
#   LIBREOFFICE_MODULE  the only file the program may load its LibreOffice module from
#   WORKBOOK  the workbook tool: before the run it builds WORKDIR/audyt UT.xls from WORKBOOK_CSV,
#             after it it prints the cells WORKBOOK_CELLS names, appended to the output compared
#   PDFS      PDF files the run prints into (relative to WORKDIR): after the run, page by page, each
#             page's size and its text in drawing order are appended to the output compared
#   LAYOUT    PDF files (relative to WORKDIR) whose layout LAYOUT_CHECKER checks after those: its
#             report of each, pages and faults, is appended
if(NOT DEFINED STATUS)
  set(STATUS 0)
endif()
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
set(ENV{ORVIK_DATA_DIR} ${WORKDIR}/user)
set(ENV{QT_QPA_PLATFORM} offscreen)
if(DEFINED SHIPPED)
  set(ENV{ORVIK_SHIPPED_DATA} ${SHIPPED})
endif()
if(DEFINED LIBREOFFICE_MODULE)
  set(ENV{ORVIK_LIBREOFFICE_MODULE} ${LIBREOFFICE_MODULE})
endif()
set(program_args)
if(DEFINED ARGS)
  set(program_args -- ${ARGS})
endif()
if(DEFINED WORKBOOK)
  execute_process(COMMAND ${WORKBOOK} build ${WORKBOOK_CSV} "${WORKDIR}/audyt UT.xls" RESULT_VARIABLE built
    ERROR_VARIABLE built_err)
  if(NOT built EQUAL 0)
    message(FATAL_ERROR "the test workbook could not be built: ${built_err}")
  endif()
endif()
execute_process(COMMAND ${DRIVER} ${SCENARIO} ${program_args} WORKING_DIRECTORY ${WORKDIR}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(DEFINED WORKBOOK)
  execute_process(COMMAND ${WORKBOOK} cells "${WORKDIR}/audyt UT.xls" ${WORKBOOK_CELLS}
    OUTPUT_VARIABLE cells ERROR_VARIABLE cells_err)
  string(APPEND out "${cells}${cells_err}")
endif()
foreach(pdf IN LISTS PDFS)
  execute_process(COMMAND pdfinfo -f 1 -l 1000 ${WORKDIR}/${pdf} OUTPUT_VARIABLE info ERROR_VARIABLE info_err)
  string(REGEX MATCHALL "Page +[0-9]+ size: +[^\n]*" sizes "${info}")
  if(NOT sizes)
    string(APPEND out "== ${pdf}: no pages ${info_err}\n")
  endif()
  set(page 0)
  foreach(size IN LISTS sizes)
    math(EXPR page "${page} + 1")
    string(REGEX REPLACE "Page +[0-9]+ size: +" "" size "${size}")
    execute_process(COMMAND pdftotext -raw -f ${page} -l ${page} ${WORKDIR}/${pdf} -
      OUTPUT_VARIABLE text ERROR_VARIABLE text_err)
    string(REPLACE "\f" "" text "${text}")
    string(APPEND out "== ${pdf} page ${page}: ${size}\n${text}${text_err}")
  endforeach()
endforeach()
foreach(pdf IN LISTS LAYOUT)
  execute_process(COMMAND ${LAYOUT_CHECKER} ${WORKDIR}/${pdf} "ORVIK ${WERSJA}" OUTPUT_VARIABLE report ERROR_VARIABLE report_err)
  string(APPEND out "== ${pdf} ${report}${report_err}")
endforeach()
file(READ ${EXPECTED} expected)
string(REPLACE "%WERSJA%" "${WERSJA}" expected "${expected}")
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(NOT out STREQUAL expected)
  file(WRITE ${WORKDIR}/actual.out "${out}")
  message(FATAL_ERROR "output differs from ${EXPECTED} (got ${WORKDIR}/actual.out)\n--- got:\n${out}\n--- stderr:\n${err}")
endif()
if(DEFINED ABSENT AND EXISTS ${WORKDIR}/${ABSENT})
  message(FATAL_ERROR "${WORKDIR}/${ABSENT} was written")
endif()
