# What `cmake --install` lays out under its prefix, which is a server's (or the
# stand-in's) framework directory:
#   <prefix>/ArkApi/Plugins/Quillmoor/   the plug-in library, PluginInfo.json,
#                                        config.example.json, LICENSE,
#                                        quillmoor-check (when it is built), and
#                                        the operator's guide with its examples
#                                        (docs/, examples/guide/)
#                                        config.json, only where there is none
# Component "plugin" is the plug-in's folder as a package carries it, with no
# config.json: unpacking a release over a server must never replace the
# operator's. Component "config" makes config.json from the example where
# there is none; only an install runs it, never a package.
#
# The plug-in's folder is named when the install runs, not here: the package
# (cmake/Package.cmake) installs the same files with the folder at its top.

# Where the framework looks for its plug-ins, as its interface says.
file(STRINGS ${PROJECT_SOURCE_DIR}/framework/include/AsaApi/PluginFolders.h pluginsFolderLine
     REGEX "kPluginsFolder = \"[^\"]+\"")
string(REGEX REPLACE ".*kPluginsFolder = \"([^\"]+)\".*" "\\1" AsaApi_PLUGINS_FOLDER "${pluginsFolderLine}")
if(NOT AsaApi_PLUGINS_FOLDER MATCHES "^[A-Za-z]")
    message(FATAL_ERROR "No kPluginsFolder found in framework/include/AsaApi/PluginFolders.h")
endif()
set(defaultPluginFolder "
    if(NOT DEFINED QUILLMOOR_PLUGIN_FOLDER)
        set(QUILLMOOR_PLUGIN_FOLDER \"${AsaApi_PLUGINS_FOLDER}/Quillmoor\")
    endif()
")
install(CODE "${defaultPluginFolder}" COMPONENT plugin)
set(pluginFolder "\${QUILLMOOR_PLUGIN_FOLDER}")

# The import library of a Windows build is for linking against the plug-in,
# which nothing does: it is never installed.
install(TARGETS Quillmoor
    RUNTIME DESTINATION "${pluginFolder}" COMPONENT plugin
    LIBRARY DESTINATION "${pluginFolder}" COMPONENT plugin
    ARCHIVE DESTINATION lib COMPONENT development EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_BINARY_DIR}/generated/PluginInfo.json ${PROJECT_SOURCE_DIR}/LICENSE
    DESTINATION "${pluginFolder}" COMPONENT plugin)
install(FILES ${PROJECT_SOURCE_DIR}/examples/installed-config.json
    DESTINATION "${pluginFolder}" RENAME config.example.json COMPONENT plugin)
if(TARGET quillmoor-check)
    install(TARGETS quillmoor-check RUNTIME DESTINATION "${pluginFolder}" COMPONENT plugin)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/docs/operator-guide.md DESTINATION "${pluginFolder}/docs" COMPONENT plugin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/guide DESTINATION "${pluginFolder}/examples" COMPONENT plugin)
# What the checker says of each of those examples, which the guide links to.
install(FILES ${PROJECT_SOURCE_DIR}/examples/expected-check.txt DESTINATION "${pluginFolder}/examples"
        COMPONENT plugin)

# config.json goes in only where there is none yet: installing a new version
# over a server must not undo the operator's lists.
install(CODE "${defaultPluginFolder}
    set(config \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${QUILLMOOR_PLUGIN_FOLDER}/config.json\")
    if(EXISTS \"\${config}\")
        message(STATUS \"Kept the config.json in place: \${config}\")
    else()
        file(INSTALL \"${PROJECT_SOURCE_DIR}/examples/installed-config.json\"
             DESTINATION \"\${CMAKE_INSTALL_PREFIX}/\${QUILLMOOR_PLUGIN_FOLDER}\" RENAME config.json)
    endif()
" COMPONENT config)
