# Every source folder becomes one static library; its sources are found by
# globbing so that adding a file needs no edit here.
function(brontica_add_library name folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  if(sources)
    file(GLOB all CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h" "${folder}/*.def")
    add_library(${name} STATIC ${all})
    target_include_directories(${name} PUBLIC "${folder}")
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  else()
    # A folder with no code yet still takes part in the link chain.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${folder}")
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
  endif()
endfunction()

# One GoogleTest executable per test folder. WIDGETS gives the test a
# QApplication instead of a QGuiApplication.
function(brontica_add_test name folder)
  cmake_parse_arguments(ARG "WIDGETS" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
  add_executable(${name} ${sources} "${PROJECT_SOURCE_DIR}/tests/common/TestMain.cpp")
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests/common" "${folder}")
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest Qt6::Test)
  # Readable QString values in failure messages, in every test file.
  target_compile_options(${name} PRIVATE -include "${PROJECT_SOURCE_DIR}/tests/common/QtTestPrinters.h")
  if(ARG_WIDGETS)
    target_compile_definitions(${name} PRIVATE BRONTICA_TEST_WIDGETS)
    target_link_libraries(${name} PRIVATE Qt6::Widgets)
  endif()
  target_compile_definitions(${name} PRIVATE
    BRONTICA_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  # brontica_tests builds every test executable and nothing else.
  if(NOT TARGET brontica_tests)
    add_custom_target(brontica_tests)
  endif()
  add_dependencies(brontica_tests ${name})
endfunction()
