# What makes a clean build cheaper without changing what it builds.
#
# Precompiled headers: the standard headers nearly every source includes, and GoogleTest for
# the test programs, are parsed once per build instead of once per source. Off where a
# compiler launcher (ccache) is set: a precompiled header is built in each build folder, so
# the sources that include it would no longer hit the cache other worktrees filled.
#
# KEST_DEBUG_INFO=lines (scripts/build) keeps the line tables, enough for a backtrace, and
# drops the variables and types, a fifth to a third of a compile; full is a developer's -g.
#
# Test programs are compiled without optimisation (KEST_OPTIMISE_TESTS off): their own code is
# the cases and checks around the libraries they test, which keep the build type's. Optimising
# it cost two fifths of each test source's compile, for a few seconds of the suite's run.
#
# A faster linker where Debian has one (lld), and no relink of a program or library when only
# a shared library it links has been relinked: the loader binds it afresh at each start.
include(CheckLinkerFlag)

if(CMAKE_CXX_COMPILER_LAUNCHER)
  set(kest_pch_default OFF)
else()
  set(kest_pch_default ON)
endif()
option(KEST_PRECOMPILED_HEADERS "Precompile the common headers of each module"
       ${kest_pch_default})
set(KEST_DEBUG_INFO full CACHE STRING "Debug information: full (-g) or lines (-g1)")
set_property(CACHE KEST_DEBUG_INFO PROPERTY STRINGS full lines)

if(KEST_DEBUG_INFO STREQUAL "lines")
  foreach(language C CXX)
    string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2" CMAKE_${language}_FLAGS_RELWITHDEBINFO
                         "${CMAKE_${language}_FLAGS_RELWITHDEBINFO}")
  endforeach()
endif()

check_linker_flag(CXX -fuse-ld=lld KEST_LINKER_LLD)
if(KEST_LINKER_LLD)
  add_link_options(-fuse-ld=lld)
endif()
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# The standard headers most sources include.
set(KEST_PRECOMPILED_STANDARD
    <algorithm> <array> <cmath> <cstddef> <cstdint> <cstring> <functional> <map> <memory>
    <optional> <set> <sstream> <stdexcept> <string> <string_view> <unordered_map> <utility>
    <variant> <vector>)
set(KEST_PRECOMPILED_TESTS <gmock/gmock.h> <gtest/gtest.h>)
list(TRANSFORM KEST_PRECOMPILED_STANDARD REPLACE "^(.+)$" "$<$<COMPILE_LANGUAGE:CXX>:\\1>"
     OUTPUT_VARIABLE KEST_PRECOMPILED_LIBRARIES_HEADERS)
list(TRANSFORM KEST_PRECOMPILED_TESTS REPLACE "^(.+)$" "$<$<COMPILE_LANGUAGE:CXX>:\\1>"
     OUTPUT_VARIABLE KEST_PRECOMPILED_TESTS_HEADERS)
list(PREPEND KEST_PRECOMPILED_TESTS_HEADERS ${KEST_PRECOMPILED_LIBRARIES_HEADERS})
# A target of fewer sources than this compiles as fast without the precompiled headers.
set(KEST_PRECOMPILED_FROM 4)

option(KEST_OPTIMISE_TESTS "Compile the test programs with the build type's optimisation" OFF)

# GCC takes the standard library's inlined string copies for reads and writes out of bounds
# once its headers come precompiled (it stays silent on them in its own headers otherwise).
set(KEST_PRECOMPILED_WARNINGS
    $<$<CXX_COMPILER_ID:GNU>:-Wno-array-bounds;-Wno-stringop-overflow;-Wno-stringop-overread>)

# One precompiled header for all libraries and one for all test programs, each built by a
# target of its own: one is 70 to 115 MB, and a copy per target filled gigabytes of the build
# folder. GCC takes one only where the position independence and the optimisation it was
# built with match, which is why the libraries (-fPIC, the build type's) and the test
# programs (-fPIE, -O0 unless KEST_OPTIMISE_TESTS) have one each.
if(KEST_PRECOMPILED_HEADERS)
  set(kest_precompiled_source ${CMAKE_BINARY_DIR}/kest_precompiled.cpp)
  file(CONFIGURE OUTPUT ${kest_precompiled_source} CONTENT "")

  add_library(KestPrecompiledLibraries OBJECT ${kest_precompiled_source})
  set_target_properties(KestPrecompiledLibraries PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_precompile_headers(KestPrecompiledLibraries PRIVATE ${KEST_PRECOMPILED_LIBRARIES_HEADERS})

  # Compiled as the test programs are: an object library would take -fPIC.
  add_library(KestPrecompiledTests OBJECT ${kest_precompiled_source})
  set_target_properties(KestPrecompiledTests PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_compile_options(KestPrecompiledTests PRIVATE -fPIE)
  target_link_libraries(KestPrecompiledTests PRIVATE GTest::gtest GTest::gmock)
  target_precompile_headers(KestPrecompiledTests PRIVATE ${KEST_PRECOMPILED_TESTS_HEADERS})
  if(NOT KEST_OPTIMISE_TESTS)
    target_compile_options(KestPrecompiledTests PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-O0>)
  endif()
  foreach(anchor KestPrecompiledLibraries KestPrecompiledTests)
    target_compile_options(${anchor} PRIVATE ${KEST_PRECOMPILED_WARNINGS})
  endforeach()
endif()

# Gives TARGET's C++ sources the libraries' precompiled headers (the test programs', given
# TESTS).
function(kest_precompile target)
  cmake_parse_arguments(P "TESTS" "" "" ${ARGN})
  if(NOT KEST_PRECOMPILED_HEADERS)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  if(count LESS KEST_PRECOMPILED_FROM)
    return()
  endif()
  if(P_TESTS)
    set(kind TESTS)
    set(anchor KestPrecompiledTests)
  else()
    set(kind LIBRARIES)
    set(anchor KestPrecompiledLibraries)
  endif()
  get_target_property(links ${target} LINK_LIBRARIES)
  if(links MATCHES "OpenMP::")
    # OpenMP changes what the standard headers declare: such a target precompiles its own.
    target_precompile_headers(${target} PRIVATE ${KEST_PRECOMPILED_${kind}_HEADERS})
  else()
    target_precompile_headers(${target} REUSE_FROM ${anchor})
  endif()
  target_compile_options(${target} PRIVATE ${KEST_PRECOMPILED_WARNINGS})
endfunction()

# The test programs of DIRECTORY and below: every executable that links GoogleTest.
function(kest_unoptimised_tests directory)
  if(KEST_OPTIMISE_TESTS)
    return()
  endif()
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(links ${target} LINK_LIBRARIES)
    if(type STREQUAL "EXECUTABLE" AND links MATCHES "GTest::")
      target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-O0>)
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    kest_unoptimised_tests(${subdirectory})
  endforeach()
endfunction()
