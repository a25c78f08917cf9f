# What makes a clean build cheaper without changing what it builds.
#
# Precompiled headers: the standard headers nearly every source includes, and GoogleTest for
# the test programs, are parsed once per target instead of once per source. Off where a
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

# The standard headers most sources include; each is parsed once per target.
set(KEST_PRECOMPILED_STANDARD
    <algorithm> <array> <cmath> <cstddef> <cstdint> <cstring> <functional> <map> <memory>
    <optional> <set> <sstream> <stdexcept> <string> <string_view> <unordered_map> <utility>
    <variant> <vector>)
set(KEST_PRECOMPILED_TESTS <gmock/gmock.h> <gtest/gtest.h>)
# A target of fewer sources than this parses its headers fewer times than a precompiled
# header costs to build.
set(KEST_PRECOMPILED_FROM 4)

# Precompiles the common headers for TARGET's C++ sources (and GoogleTest's, given TESTS).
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
  set(headers ${KEST_PRECOMPILED_STANDARD})
  if(P_TESTS)
    list(APPEND headers ${KEST_PRECOMPILED_TESTS})
  endif()
  list(TRANSFORM headers REPLACE "^(.+)$" "$<$<COMPILE_LANGUAGE:CXX>:\\1>")
  target_precompile_headers(${target} PRIVATE ${headers})
  # GCC takes the standard library's inlined string copies for reads and writes out of bounds
  # once its headers come precompiled (it stays silent on them in its own headers otherwise).
  target_compile_options(
    ${target} PRIVATE
    $<$<CXX_COMPILER_ID:GNU>:-Wno-array-bounds;-Wno-stringop-overflow;-Wno-stringop-overread>)
endfunction()

option(KEST_OPTIMISE_TESTS "Compile the test programs with the build type's optimisation" OFF)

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
