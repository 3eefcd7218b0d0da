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

# The Windows version resource of Quillmoor.dll, compiled by the resource
# compiler of the build (windres for MinGW, rc for MSVC).
if(WIN32)
    enable_language(RC)
    configure_file(${PROJECT_SOURCE_DIR}/src/identity/Quillmoor.rc.in
        ${PROJECT_BINARY_DIR}/generated/Quillmoor.rc @ONLY)
endif()
