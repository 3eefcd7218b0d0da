# The project's version lives only in project() above. Everything that shows a
# version takes it from here: the plug-in and its tools through the generated
# header, other programs through the QUILLMOOR_VERSION definition.
configure_file(${PROJECT_SOURCE_DIR}/src/identity/PluginVersion.h.in
    ${PROJECT_BINARY_DIR}/generated/identity/PluginVersion.h @ONLY)
add_library(quillmoor_version INTERFACE)
target_include_directories(quillmoor_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
target_compile_definitions(quillmoor_version INTERFACE QUILLMOOR_VERSION="${PROJECT_VERSION}")

# PluginInfo.json, which the framework reads beside the plug-in's library. Its
# MinApiVersion is the lowest framework version the plug-in asks for; 0 asks
# for none, which is right for the stand-in. Set it to the version of the
# framework a release is built against.
set(QUILLMOOR_MIN_API_VERSION 0 CACHE STRING "MinApiVersion written into PluginInfo.json (a JSON number)")
configure_file(${PROJECT_SOURCE_DIR}/src/identity/PluginInfo.json.in
    ${PROJECT_BINARY_DIR}/generated/PluginInfo.json @ONLY)

# The Windows version blocks of Quillmoor.dll and of quillmoor-check.exe,
# compiled by the resource compiler of the build (windres for MinGW, rc for
# MSVC): generated/<name>.rc from one template.
function(quillmoor_version_block name file type description)
    set(VERSION_BLOCK_NAME "${name}")
    set(VERSION_BLOCK_FILE "${file}")
    set(VERSION_BLOCK_TYPE "${type}")
    set(VERSION_BLOCK_DESCRIPTION "${description}")
    configure_file(${PROJECT_SOURCE_DIR}/src/identity/VersionBlock.rc.in ${PROJECT_BINARY_DIR}/generated/${name}.rc
                   @ONLY)
endfunction()
if(WIN32)
    enable_language(RC)
    quillmoor_version_block(Quillmoor Quillmoor.dll VFT_DLL "Quillmoor server plug-in")
    quillmoor_version_block(quillmoor-check quillmoor-check.exe VFT_APP "Quillmoor config.json checker")
endif()
