# Helpers that keep every module's CMakeLists.txt to a line or two.

# ww_engine_module(NAME [DEPS target...]): static library engine_NAME from engine/NAME/*.cpp.
function(ww_engine_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(engine_${name} STATIC ${sources})
  target_include_directories(engine_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(engine_${name} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY WW_ENGINE_MODULES engine_${name})
endfunction()

# ww_test_suite(NAME DIR [LIBS target...]): one GoogleTest executable from DIR/*_test.cpp.
function(ww_test_suite name dir)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "WW_SOURCE_DIR=${PROJECT_SOURCE_DIR};WW_BINARY_DIR=${PROJECT_BINARY_DIR}")
endfunction()

# ww_benchmark(NAME SOURCES... LIBS target...): one Google Benchmark executable.
function(ww_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
