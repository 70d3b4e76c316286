# Helpers that give every folder the same shape: one library per source folder,
# one test executable per test folder, each built from the files it holds.
include(GoogleTest)

# kwendel_library(DEPS <targets...>): the library of the calling folder, named kw_<folder>
# ("foundation/ui" gives kw_foundation_ui), built from every .cpp and .h in it.
function(kwendel_library)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name ${folder})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources MATCHES "\\.cpp")
    # A folder without code yet: a library that only passes its dependencies on.
    add_library(kw_${name} INTERFACE)
    target_include_directories(kw_${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(kw_${name} INTERFACE ${A_DEPS})
    return()
  endif()
  add_library(kw_${name} STATIC)
  target_sources(kw_${name} PRIVATE ${sources})
  target_include_directories(kw_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(kw_${name} PUBLIC ${A_DEPS})
endfunction()

# kwendel_test(LIBS <targets...> [UI] [BROWSER]): the test executable of the calling folder under
# tests/, named test_<folder>, from every .cpp in it. UI tests get a QApplication on the offscreen
# platform. BROWSER tests make web views: Chromium's own uninstrumented code frees with a mismatched
# delete, which AddressSanitizer must let pass in those executables only.
function(kwendel_test)
  cmake_parse_arguments(A "UI;BROWSER" "" "LIBS" ${ARGN})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name ${folder})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources MATCHES "\\.cpp")
    return()
  endif()
  add_executable(test_${name})
  target_sources(test_${name} PRIVATE ${sources})
  if(A_UI)
    target_link_libraries(test_${name} PRIVATE ${A_LIBS} kw_testsupport_ui)
  else()
    target_link_libraries(test_${name} PRIVATE ${A_LIBS} kw_testsupport)
  endif()
  set(omgeving ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(A_BROWSER)
    list(APPEND omgeving ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::new_delete_type_mismatch=0")
  endif()
  # Limits that only end a hang: listing the tests and a test alone may take long on a busy machine
  # (a sanitizer build's start, a hundred restarts of the main window).
  gtest_discover_tests(test_${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    PROPERTIES ${omgeving} TIMEOUT 300)
  # The whole executable once in one process besides each test alone: state one test leaves
  # behind for the next shows only there. Its high cost starts it early in a parallel run; its limit
  # only ends a hang (a whole executable under the sanitizers on a busy machine took over 900 s).
  add_test(NAME geheel.test_${name} COMMAND test_${name})
  set_tests_properties(geheel.test_${name} PROPERTIES ${omgeving} TIMEOUT 1800 COST 10000 LABELS geheel)
endfunction()

# kwendel_bench(<name> LIBS <targets...> [MAIN KERN|VENSTER]): one benchmark executable from
# bench/<name>.cpp; MAIN gives it the shared main (bench/main/Kern.cpp or bench/main/Venster.cpp)
# instead of one of its own.
function(kwendel_bench name)
  cmake_parse_arguments(A "" "MAIN" "LIBS" ${ARGN})
  add_executable(bench_${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp)
  target_link_libraries(bench_${name} PRIVATE ${A_LIBS} benchmark::benchmark)
  if(A_MAIN STREQUAL "KERN")
    target_link_libraries(bench_${name} PRIVATE kw_bench_main_kern)
  elseif(A_MAIN STREQUAL "VENSTER")
    target_link_libraries(bench_${name} PRIVATE kw_bench_main_venster)
  elseif(A_MAIN)
    message(FATAL_ERROR "kwendel_bench(${name}): MAIN is KERN or VENSTER, not ${A_MAIN}")
  endif()
endfunction()
