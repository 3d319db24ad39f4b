# The LibreOffice SDK as the target orvik_uno. Debian's SDK ships no C++ headers for the
# com.sun.star API, so they are generated from the installed type libraries at build time.
set(ORVIK_LIBREOFFICE_DIR /usr/lib/libreoffice CACHE PATH "LibreOffice installation with its SDK")
set(lo ${ORVIK_LIBREOFFICE_DIR})
set(unoTypeLibraries ${lo}/program/types.rdb ${lo}/program/types/offapi.rdb)
set(unoLibraries ${lo}/sdk/lib/libuno_cppuhelpergcc3.so ${lo}/sdk/lib/libuno_cppu.so ${lo}/sdk/lib/libuno_sal.so)

foreach(needed ${lo}/sdk/bin/cppumaker ${lo}/sdk/include/cppuhelper/bootstrap.hxx ${unoTypeLibraries} ${unoLibraries})
  if(NOT EXISTS ${needed})
    message(FATAL_ERROR "The LibreOffice SDK is missing (${needed} not found). Install the Debian packages "
                        "libreoffice-calc-nogui and libreoffice-dev (scripts/install-deps.sh does), or point "
                        "ORVIK_LIBREOFFICE_DIR at a LibreOffice installation with its SDK.")
  endif()
endforeach()

set(unoHeaders ${CMAKE_CURRENT_BINARY_DIR}/uno-headers)
set(unoStamp ${unoHeaders}/generated.stamp)
add_custom_command(
  OUTPUT ${unoStamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${unoHeaders}
  COMMAND ${lo}/sdk/bin/cppumaker -O${unoHeaders} ${unoTypeLibraries}
  COMMAND ${CMAKE_COMMAND} -E touch ${unoStamp}
  DEPENDS ${unoTypeLibraries}
  COMMENT "Generating the UNO C++ headers from the LibreOffice type libraries"
  VERBATIM)
add_custom_target(orvik_uno_headers DEPENDS ${unoStamp})

add_library(orvik_uno INTERFACE)
add_dependencies(orvik_uno orvik_uno_headers)
target_include_directories(orvik_uno SYSTEM INTERFACE ${unoHeaders} ${lo}/sdk/include)
target_compile_definitions(orvik_uno INTERFACE LINUX UNX GCC CPPU_ENV=gcc3)
target_link_libraries(orvik_uno INTERFACE ${unoLibraries})
target_link_options(orvik_uno INTERFACE "LINKER:-rpath,${lo}/program")
if(ORVIK_SANITIZE)
  # The objects behind UNO references are made in LibreOffice's own libraries, whose type
  # information the vptr check cannot match with the generated headers' one.
  target_compile_options(orvik_uno INTERFACE -fno-sanitize=vptr)
endif()
