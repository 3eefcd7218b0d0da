# The project's version lives only in project() above. Everything that shows a
# version takes it from here: its numbers through identity/PluginVersion.h, and
# the text every program and version block shows through version/VersionText.h
# (QUILLMOOR_VERSION_TEXT): the version alone for a release, with "-dev+<commit>"
# for any other build. That header is written again at every build, and changes
# only with the commit (common/version/VersionText.cmake).
configure_file(${PROJECT_SOURCE_DIR}/src/identity/PluginVersion.h.in
    ${PROJECT_BINARY_DIR}/generated/identity/PluginVersion.h @ONLY)
include(${PROJECT_SOURCE_DIR}/common/version/VersionText.cmake)
quillmoor_version_text(QUILLMOOR_VERSION_TEXT ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION})
set(quillmoorVersionTextHeader ${PROJECT_BINARY_DIR}/generated/version/VersionText.h)
quillmoor_write_version_text(${PROJECT_SOURCE_DIR} ${PROJECT_VERSION} ${quillmoorVersionTextHeader})
add_custom_target(quillmoor_version_text
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DPROJECT_VERSION=${PROJECT_VERSION}
            -DOUTPUT_DIR=${PROJECT_BINARY_DIR}/generated/version -P ${PROJECT_SOURCE_DIR}/common/version/VersionText.cmake
    BYPRODUCTS ${quillmoorVersionTextHeader}
    COMMENT "Version text"
    VERBATIM)
add_library(quillmoor_version INTERFACE)
target_include_directories(quillmoor_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
add_dependencies(quillmoor_version quillmoor_version_text)

# PluginInfo.json, which the framework reads beside the plug-in's library. Its
# MinApiVersion is the lowest framework version the plug-in asks for; 0 asks
# for none, which is right for the stand-in. Set it to the version of the
# framework a release is built against. Its description carries the version
# text, which the framework's log shows when it loads the plug-in; so it is
# written at every build, after the version text (cmake/WritePluginInfo.cmake).
set(QUILLMOOR_MIN_API_VERSION 0 CACHE STRING "MinApiVersion written into PluginInfo.json (a JSON number)")
set(quillmoorPluginInfo ${PROJECT_BINARY_DIR}/generated/PluginInfo.json)
add_custom_command(OUTPUT ${quillmoorPluginInfo}
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${PROJECT_SOURCE_DIR}/src/identity/PluginInfo.json.in
            -DOUTPUT=${quillmoorPluginInfo} -DVERSION_TEXT_HEADER=${quillmoorVersionTextHeader}
            -DPROJECT_VERSION_MAJOR=${PROJECT_VERSION_MAJOR} -DPROJECT_VERSION_MINOR=${PROJECT_VERSION_MINOR}
            -DQUILLMOOR_MIN_API_VERSION=${QUILLMOOR_MIN_API_VERSION} -P ${PROJECT_SOURCE_DIR}/cmake/WritePluginInfo.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/src/identity/PluginInfo.json.in ${quillmoorVersionTextHeader}
            ${PROJECT_SOURCE_DIR}/cmake/WritePluginInfo.cmake
    COMMENT "PluginInfo.json"
    VERBATIM)
add_custom_target(quillmoor_plugin_info ALL DEPENDS ${quillmoorPluginInfo})
add_dependencies(quillmoor_plugin_info quillmoor_version_text)

# The Windows version blocks of Quillmoor.dll and of quillmoor-check.exe,
# compiled by the resource compiler of the build (windres for MinGW, rc for
# MSVC): generated/<name>.rc from one template, which takes the version text
# from version/VersionText.h. Add one to a target with quillmoor_add_version_block.
function(quillmoor_version_block name file type description)
    set(VERSION_BLOCK_NAME "${name}")
    set(VERSION_BLOCK_FILE "${file}")
    set(VERSION_BLOCK_TYPE "${type}")
    set(VERSION_BLOCK_DESCRIPTION "${description}")
    configure_file(${PROJECT_SOURCE_DIR}/src/identity/VersionBlock.rc.in ${PROJECT_BINARY_DIR}/generated/${name}.rc
                   @ONLY)
endfunction()
function(quillmoor_add_version_block target)
    set(script ${PROJECT_BINARY_DIR}/generated/${target}.rc)
    target_sources(${target} PRIVATE ${script})
    target_link_libraries(${target} PRIVATE quillmoor_version)
    # The resource compiler's includes are not scanned: a new commit's text
    # must still rebuild the block.
    set_source_files_properties(${script} TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS
                                ${quillmoorVersionTextHeader})
endfunction()
if(WIN32)
    enable_language(RC)
    quillmoor_version_block(Quillmoor Quillmoor.dll VFT_DLL "Quillmoor server plug-in")
    quillmoor_version_block(quillmoor-check quillmoor-check.exe VFT_APP "Quillmoor config.json checker")
endif()
