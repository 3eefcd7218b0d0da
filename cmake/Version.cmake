# The project's version lives only in project() above. Everything that shows a
# version takes it from here: the plug-in and its tools through the generated
# header, other programs through the QUILLMOOR_VERSION definition.
configure_file(${PROJECT_SOURCE_DIR}/src/identity/PluginVersion.h.in
    ${PROJECT_BINARY_DIR}/generated/identity/PluginVersion.h @ONLY)
add_library(quillmoor_version INTERFACE)
target_include_directories(quillmoor_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
target_compile_definitions(quillmoor_version INTERFACE QUILLMOOR_VERSION="${PROJECT_VERSION}")
