# Runs orvik-script on a scenario in a fresh user data directory and compares its standard output
# with the expected file.
#   DRIVER    the orvik-script executable
#   SCENARIO  the script; EXPECTED its expected standard output
#   STATUS    the expected exit status (0 unless given)
#   WORKDIR   a folder of this scenario's own, emptied first; the user data directory is WORKDIR/user
#   ARGS      the program's arguments (a CMake list), passed after "--"
#   SHIPPED   the shipped data folder to use instead of the build's
#   ABSENT    a path, relative to WORKDIR, that must not exist afterwards
#   U_PROJECT a U-value project file written into WORKDIR before the run: 2216 bytes holding the
#             final U text U_TEXT where every size of the file keeps it (the rest blanks)
#   WORKBOOK  the workbook tool: before the run it builds WORKDIR/audyt UT.xls from WORKBOOK_CSV,
#             after it it prints the cells WORKBOOK_CELLS names, appended to the output compared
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
set(program_args)
if(DEFINED ARGS)
  set(program_args -- ${ARGS})
endif()
if(DEFINED U_PROJECT)
  string(LENGTH "${U_TEXT}" u_length)
  string(ASCII ${u_length} u_length_byte)
  string(REPEAT " " 2120 u_before)
  math(EXPR u_after_length "2216 - 2121 - ${u_length}")
  string(REPEAT " " ${u_after_length} u_after)
  file(WRITE ${WORKDIR}/${U_PROJECT} "${u_before}${u_length_byte}${U_TEXT}${u_after}")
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
file(READ ${EXPECTED} expected)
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
