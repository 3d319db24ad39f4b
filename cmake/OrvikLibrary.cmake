# orvik_library(NAME SOURCES ... [LINKS ...]): a static library of its own source folder, its headers
# reachable as "<folder>/<header>" (the folder as under src/, e.g. "platform/base/Numbers.h").
# Each include root holds only its library's own folder, and a library sees only the roots of what
# it links: a header of a layer it does not link is not found at all.
function(orvik_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  if(folder MATCHES "^\\.\\.")
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  # One root per library folder, so a header has one path only.
  string(REPLACE "/" "_" rootName ${folder})
  set(root ${CMAKE_BINARY_DIR}/include/${rootName})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# Every test has a time limit of its own, so that a test that hangs fails under a plain ctest too.
# Generous for a slow or busy machine: on eight busy cores no test took 30 s, and the tests
# against a real LibreOffice, which start it, under a minute.
set(ORVIK_TEST_TIMEOUT 300)
set(ORVIK_LIBREOFFICE_TEST_TIMEOUT 600)

# orvik_test(NAME SOURCES ... LINKS ...): a GoogleTest executable registered with CTest.
function(orvik_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${ORVIK_TEST_TIMEOUT})
endfunction()

# orvik_folder_test_timeouts(): the tests this folder added with add_test get the same time limit.
function(orvik_folder_test_timeouts)
  get_property(tests DIRECTORY PROPERTY TESTS)
  set_tests_properties(${tests} PROPERTIES TIMEOUT ${ORVIK_TEST_TIMEOUT})
endfunction()
