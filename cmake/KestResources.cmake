# Resource scripts: a module's `.rc` is compiled by the resource compiler into the standard
# binary resource format and embedded in the module's file in a section of its own (`.rsrc`),
# where the module's resource lookups and GetFileVersionInfoW find it.
#
#   kest_resources(<target> <script.rc>)
#
# kest_resource_list() (called once, after every folder) writes resource-modules.txt in the
# build folder: the file of every target with resources, one a line, for the tests that read
# every module's templates.
#
# Included files (resource.h, the platform's style headers) are followed through the
# preprocessor's dependency file; files the script names (bitmaps, icons, data) are looked
# for beside the script, in its `res/` folder.
enable_language(ASM)
find_program(KEST_WINDRES x86_64-w64-mingw32-windres REQUIRED)

function(kest_resources target script)
  get_filename_component(script ${script} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(folder ${script} DIRECTORY)
  get_filename_component(stem ${script} NAME_WE)
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${target}-${stem})
  file(GLOB_RECURSE named CONFIGURE_DEPENDS ${folder}/res/*)
  add_custom_command(
    OUTPUT ${base}.res
    COMMAND ${KEST_WINDRES} --preprocessor=cpp -c 65001 -I${PROJECT_SOURCE_DIR} -I${folder}
            --preprocessor-arg=-MD --preprocessor-arg=-MT --preprocessor-arg=${base}.res
            --preprocessor-arg=-MF --preprocessor-arg=${base}.d
            -O res -i ${script} -o ${base}.res
    DEPENDS ${script} ${named}
    DEPFILE ${base}.d
    WORKING_DIRECTORY ${folder}
    COMMENT "Compiling resources ${stem}.rc of ${target}"
    VERBATIM)
  file(CONFIGURE OUTPUT ${base}.S CONTENT
"\t.section .rsrc,\"a\"\n\t.incbin \"${base}.res\"\n\t.section .note.GNU-stack,\"\",@progbits\n")
  set_source_files_properties(${base}.S PROPERTIES OBJECT_DEPENDS ${base}.res)
  target_sources(${target} PRIVATE ${base}.S)
  # A module of resources alone is linked as the others are.
  set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
  set_property(GLOBAL APPEND PROPERTY KEST_RESOURCE_TARGETS ${target})
endfunction()

function(kest_resource_list)
  get_property(targets GLOBAL PROPERTY KEST_RESOURCE_TARGETS)
  set(content "")
  foreach(target IN LISTS targets)
    string(APPEND content "$<TARGET_FILE:${target}>\n")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/resource-modules.txt CONTENT "${content}")
endfunction()
