# Helpers that keep every module's CMakeLists.txt to a line or two.

# ww_engine_module(NAME [DEPS target...]): static library engine_NAME from engine/NAME/*.cpp.
function(ww_engine_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(WW_PLATFORM_EXCLUDED_SOURCES)  # what this platform does not build (cmake/web.cmake)
    list(FILTER sources EXCLUDE REGEX "${WW_PLATFORM_EXCLUDED_SOURCES}")
  endif()
  add_library(engine_${name} STATIC ${sources})
  target_include_directories(engine_${name} PUBLIC ${WW_INCLUDE_ROOT_engine})  # cmake/layers.cmake
  target_link_libraries(engine_${name} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY WW_ENGINE_MODULES engine_${name})
endfunction()

# Every test must end quickly; one that hangs is killed after this many seconds so that it fails on
# its own instead of holding up the run (the sanitizer build is several times slower than a release).
set(WW_TEST_TIMEOUT_SEC 120 CACHE STRING "Seconds after which CTest kills a test")

# ww_discover_tests(TARGET): every test of a GoogleTest executable becomes a CTest test, with the
# time-out above and the source tree's folder in its environment (one variable only: the module
# flattens a list here, so a second one would turn into a property name of its own).
function(ww_discover_tests target)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${WW_TEST_TIMEOUT_SEC}
               ENVIRONMENT "WW_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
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
  ww_discover_tests(${name})
endfunction()

# ww_benchmark(NAME SOURCES... LIBS target...): one Google Benchmark executable.
function(ww_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
