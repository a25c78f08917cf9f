# One shared library per deliverable, built from every source below its folder
# except tests/, and one GoogleTest executable from tests/*.cpp.
#
#   kest_module(NAME <target> [LINKS <targets>...] [TEST_LINKS <targets>...]
#               [PACKAGES <pkg-config modules>...] [TESTS_FAULT_ON_PURPOSE])
#
# TESTS_FAULT_ON_PURPOSE: the tests read through null pointers and divide by
# zero under the hardware-fault guard (see kest_faults_on_purpose).
function(kest_module)
  cmake_parse_arguments(M "TESTS_FAULT_ON_PURPOSE" "NAME" "LINKS;TEST_LINKS;PACKAGES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/tests/")
  add_library(${M_NAME} SHARED ${sources})
  target_include_directories(${M_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${M_NAME} PUBLIC ${M_LINKS})
  foreach(pkg IN LISTS M_PACKAGES)
    kest_pkg_config(${pkg})
    target_link_libraries(${M_NAME} PUBLIC PkgConfig::${pkg})
  endforeach()

  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(tests)
    set(test_target ${M_NAME}Tests)
    add_executable(${test_target} ${tests})
    target_link_libraries(${test_target} PRIVATE ${M_NAME} ${M_TEST_LINKS}
                          GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${test_target} PRIVATE
      KEST_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
    set(properties ENVIRONMENT "KEST_TEST_BIN=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
    if(M_TESTS_FAULT_ON_PURPOSE)
      kest_faults_on_purpose(${test_target})
      list(APPEND properties ENVIRONMENT_MODIFICATION "${KEST_FAULT_TEST_SETTING}")
    endif()
    gtest_discover_tests(${test_target} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
  endif()
endfunction()

# A sanitized build must let faults made on purpose reach the hardware-fault
# guard: the undefined-behaviour checks for null pointers and division by zero
# would stop the program before the fault, and AddressSanitizer would take the
# signals the guard translates. Without sanitizers these settings do nothing.
set(KEST_FAULT_TEST_SETTING "ASAN_OPTIONS=set:handle_segv=0:handle_sigbus=0:handle_sigfpe=0")
function(kest_faults_on_purpose target)
  target_compile_options(${target} PRIVATE
    -fno-sanitize=null,integer-divide-by-zero,float-divide-by-zero)
endfunction()

# Imported target PkgConfig::<module> for a pkg-config module, once.
function(kest_pkg_config pkg)
  if(NOT TARGET PkgConfig::${pkg})
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(${pkg} REQUIRED IMPORTED_TARGET GLOBAL ${pkg})
  endif()
endfunction()
