# `cpack` (or the `package` target) makes one ZIP of the plug-in's folder:
# Quillmoor/ at the top, ready to unpack into a server's ArkApi/Plugins/.
# The name says the version and what the build is for. Only a build with MSVC
# against a real framework's import library can load into a game server; every
# other build links the stand-in's framework, or imports names that a framework
# built with MSVC does not export, and says so: "-standin-only".
if(WIN32)
    set(QUILLMOOR_PACKAGE_PLATFORM windows)
else()
    string(TOLOWER "${CMAKE_SYSTEM_NAME}" QUILLMOOR_PACKAGE_PLATFORM)
endif()
if(MSVC AND QUILLMOOR_FRAMEWORK_LIBRARY)
    set(QUILLMOOR_PACKAGE_BUILD "${QUILLMOOR_PACKAGE_PLATFORM}")
else()
    set(QUILLMOOR_PACKAGE_BUILD "${QUILLMOOR_PACKAGE_PLATFORM}-standin-only")
endif()

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Quillmoor)
set(CPACK_PACKAGE_VENDOR "the Quillmoor developers")
# The name carries the build's version text, "-dev+<commit>" and all for a
# build that is no release. cpack works it out again when it runs
# (CPackVersion.cmake), since commits may have come since the configure.
set(CPACK_PACKAGE_VERSION "${QUILLMOOR_VERSION_TEXT}")
set(CPACK_PACKAGE_FILE_NAME "Quillmoor-${QUILLMOOR_VERSION_TEXT}-${QUILLMOOR_PACKAGE_BUILD}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/CPackVersion.cmake.in ${PROJECT_BINARY_DIR}/CPackVersion.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackVersion.cmake)
# The plug-in component alone, in one archive, with no folder above its own.
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL plugin)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_CUSTOM_INSTALL_VARIABLES "QUILLMOOR_PLUGIN_FOLDER=Quillmoor")
include(CPack)
