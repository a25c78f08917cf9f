# One shared library per deliverable, built from every source below its folder
# except tests/, and one GoogleTest executable from every source below tests/.
#
#   kest_module(NAME <target> [LINKS <targets>...] [PRIVATE_LINKS <targets>...]
#               [TEST_LINKS <targets>...] [PACKAGES <pkg-config modules>...]
#               [NOT_TESTS <folders>...] [TESTS_FAULT_ON_PURPOSE]
#               [APART <folders>...] [TOPICS <folders>...])
#
# LINKS are the modules the library's headers include (passed on to whoever links it);
# PRIVATE_LINKS those only its sources use. A folder may hold two libraries: one built from
# the topic folders TOPICS names, its tests from the same folders below tests/, and the one
# that owns the rest of the folder, naming those topic folders APART. NOT_TESTS: folders below tests/
# (such as tests/modules) whose sources build plug-ins or programs of their own, kept out of
# the test executable. TESTS_FAULT_ON_PURPOSE: the tests read through null pointers and divide by zero
# under the hardware-fault guard (see kest_faults_on_purpose).
#
# Resources: `<folder>/<target>.rc` is embedded in the library, `<folder>/tests/<target>Tests.rc`
# in the test executable (see kest_resources).
include(${CMAKE_CURRENT_LIST_DIR}/KestResources.cmake)

function(kest_module)
  cmake_parse_arguments(M "TESTS_FAULT_ON_PURPOSE" "NAME"
                        "LINKS;PRIVATE_LINKS;TEST_LINKS;PACKAGES;NOT_TESTS;APART;TOPICS" ${ARGN})
  set(folder ${CMAKE_CURRENT_SOURCE_DIR})
  # Where the library's sources and its tests lie: the whole folder, or the topics it names.
  if(M_TOPICS)
    list(TRANSFORM M_TOPICS PREPEND ${folder}/ OUTPUT_VARIABLE roots)
    list(TRANSFORM M_TOPICS PREPEND ${folder}/tests/ OUTPUT_VARIABLE test_roots)
  else()
    set(roots ${folder})
    set(test_roots ${folder}/tests)
  endif()
  list(TRANSFORM M_APART PREPEND ${folder}/ OUTPUT_VARIABLE apart_folders)
  list(TRANSFORM M_APART PREPEND ${folder}/tests/ OUTPUT_VARIABLE apart_test_folders)
  list(TRANSFORM M_NOT_TESTS PREPEND ${folder}/ OUTPUT_VARIABLE not_test_folders)

  kest_sources_below(sources "${roots}" "${apart_folders}")
  list(FILTER sources EXCLUDE REGEX "/tests/")
  add_library(${M_NAME} SHARED ${sources})
  target_include_directories(${M_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${M_NAME} PUBLIC ${M_LINKS} PRIVATE ${M_PRIVATE_LINKS})
  foreach(pkg IN LISTS M_PACKAGES)
    kest_pkg_config(${pkg})
    target_link_libraries(${M_NAME} PUBLIC PkgConfig::${pkg})
  endforeach()
  foreach(root IN LISTS roots)
    kest_layer(${M_NAME} ${root})
  endforeach()
  if(EXISTS ${folder}/${M_NAME}.rc)
    kest_resources(${M_NAME} ${M_NAME}.rc)
  endif()
  kest_precompile(${M_NAME})

  kest_sources_below(tests "${test_roots}" "${apart_test_folders};${not_test_folders}")
  if(tests)
    set(test_target ${M_NAME}Tests)
    add_executable(${test_target} ${tests})
    target_link_libraries(${test_target} PRIVATE ${M_NAME} ${M_PRIVATE_LINKS} ${M_TEST_LINKS}
                          PlatformTesting GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${test_target} PRIVATE KEST_TEST_DATA="${folder}/tests/data")
    set(properties ENVIRONMENT "KEST_TEST_BIN=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
    if(M_TESTS_FAULT_ON_PURPOSE)
      kest_faults_on_purpose(${test_target})
      list(APPEND properties ENVIRONMENT_MODIFICATION "${KEST_FAULT_TEST_SETTING}")
    endif()
    gtest_discover_tests(${test_target} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
    foreach(root IN LISTS test_roots)
      if(EXISTS ${root})
        kest_layer(${test_target} ${root})
      endif()
    endforeach()
    if(EXISTS ${folder}/tests/${test_target}.rc)
      kest_resources(${test_target} tests/${test_target}.rc)
    endif()
    kest_precompile(${test_target} TESTS)
  endif()
endfunction()

# The .cpp files below the folders ROOTS, except those below the folders LEFT_OUT.
function(kest_sources_below out roots left_out)
  set(found "")
  foreach(root IN LISTS roots)
    file(GLOB_RECURSE below CONFIGURE_DEPENDS ${root}/*.cpp)
    list(APPEND found ${below})
  endforeach()
  foreach(apart IN LISTS left_out)
    if(apart)
      list(FILTER found EXCLUDE REGEX "^${apart}/")
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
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

# The host program's allocator, and that of the benchmarks that stand in for it. With the C
# library's, each profile plot on one drawing took longer than the last: the drawing keeps its
# erased objects, and the free blocks spread through the heap. jemalloc's size classes keep the
# plots level. A sanitized build keeps the sanitizer's own.
function(kest_host_allocator target)
  if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=address")
    return()
  endif()
  kest_pkg_config(jemalloc)
  target_link_libraries(${target} PRIVATE PkgConfig::jemalloc)
endfunction()

# Records that the sources below ROOT (a folder or one file) belong to TARGET, for the
# include-layer check.
function(kest_layer target root)
  set_property(GLOBAL APPEND PROPERTY KEST_LAYERS "${target}|${root}")
endfunction()

# Writes which target owns which sources, what each links and how its topic folders are
# layered (KEST_FOLDERS_INCLUDE_EACH_OTHER: still in circles; KEST_FOLDER_ORDER: the folders,
# lowest first; KEST_FOLDER_ORDER_HEADERS_ONLY: the order binds the headers, not the sources;
# KEST_IMP_PRIVATE: no other module includes the headers in its folders' imp/) and where it is
# declared, and adds the test that holds every link and include to them and to the module
# order (cmake/check_layers.py, cmake/module-order.txt).
# Called once, after every folder.
function(kest_layer_check)
  get_property(layers GLOBAL PROPERTY KEST_LAYERS)
  set(content "")
  foreach(entry IN LISTS layers)
    string(REPLACE "|" ";" pair "${entry}")
    list(GET pair 0 target)
    list(GET pair 1 root)
    string(APPEND content "${target}\t${root}\t$<TARGET_PROPERTY:${target},TYPE>\t"
           "$<TARGET_PROPERTY:${target},LINK_LIBRARIES>\t"
           "$<TARGET_PROPERTY:${target},INTERFACE_LINK_LIBRARIES>\t"
           "$<TARGET_PROPERTY:${target},KEST_FOLDERS_INCLUDE_EACH_OTHER>\t"
           "$<TARGET_PROPERTY:${target},KEST_FOLDER_ORDER>\t"
           "$<TARGET_PROPERTY:${target},KEST_FOLDER_ORDER_HEADERS_ONLY>\t"
           "$<TARGET_PROPERTY:${target},KEST_IMP_PRIVATE>\t"
           "$<TARGET_PROPERTY:${target},SOURCE_DIR>\n")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/module-layers.tsv CONTENT "${content}")
  add_test(NAME module-layers
           COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/cmake/check_layers.py
                   ${CMAKE_BINARY_DIR}/module-layers.tsv ${PROJECT_SOURCE_DIR})
  add_test(NAME module-layers-check-itself
           COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/cmake/tests/check_layers_test.py)
  add_test(NAME source-format
           COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/cmake/check_format.py
                   ${PROJECT_SOURCE_DIR})
  add_test(NAME source-patterns
           COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/cmake/check_patterns.py
                   ${PROJECT_SOURCE_DIR})
  add_test(NAME source-patterns-check-itself
           COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/cmake/tests/check_patterns_test.py)
endfunction()

# A module loaded by name at run time (a plug-in, an object module, a language or test
# library), built under the file name it is loaded by.
#
#   kest_plugin(NAME <target> FILE <file name> SOURCES <sources>... [LINKS <targets>...]
#               [RC <script.rc>] [BESIDE_PROGRAMS])
#
# RC: its resource script. BESIDE_PROGRAMS puts it next to the programs (libraries found
# beside the executable), else with the libraries.
function(kest_plugin)
  cmake_parse_arguments(P "BESIDE_PROGRAMS" "NAME;FILE;RC" "SOURCES;LINKS" ${ARGN})
  add_library(${P_NAME} MODULE ${P_SOURCES})
  if(P_RC)
    kest_resources(${P_NAME} ${P_RC})
  endif()
  target_include_directories(${P_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${P_NAME} PRIVATE ${P_LINKS})
  get_filename_component(stem ${P_FILE} NAME_WLE)
  get_filename_component(suffix ${P_FILE} LAST_EXT)
  if(P_BESIDE_PROGRAMS)
    set(folder ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  else()
    set(folder ${CMAKE_LIBRARY_OUTPUT_DIRECTORY})
  endif()
  set_target_properties(${P_NAME} PROPERTIES OUTPUT_NAME ${stem} PREFIX "" SUFFIX ${suffix}
                        LIBRARY_OUTPUT_DIRECTORY ${folder})
  foreach(source IN LISTS P_SOURCES)
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(source_folder ${path} DIRECTORY)
    # The folder for the headers beside the source; the source itself, since several
    # plug-ins may share a folder.
    kest_layer(${P_NAME} ${source_folder})
    kest_layer(${P_NAME} ${path})
  endforeach()
endfunction()
