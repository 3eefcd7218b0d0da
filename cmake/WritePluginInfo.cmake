# Writes PluginInfo.json from its template at every build, with the version
# text the build shows (version/VersionText.h), only when its content changes:
# the framework's loader writes the description into its log as it loads the
# plug-in, so that log says which build it is, a release or not.
#   cmake -DTEMPLATE=... -DOUTPUT=... -DVERSION_TEXT_HEADER=... -DPROJECT_VERSION_MAJOR=N
#         -DPROJECT_VERSION_MINOR=N -DQUILLMOOR_MIN_API_VERSION=X -P WritePluginInfo.cmake
file(STRINGS "${VERSION_TEXT_HEADER}" line REGEX "^#define QUILLMOOR_VERSION_TEXT \"")
if(NOT line MATCHES "\"([^\"]*)\"")
    message(FATAL_ERROR "No QUILLMOOR_VERSION_TEXT in ${VERSION_TEXT_HEADER}")
endif()
set(QUILLMOOR_VERSION_TEXT "${CMAKE_MATCH_1}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
