# Makes the package of the build BUILD_DIR with cpack into a folder of its own,
# and checks that it is the ZIP named PACKAGE holding the plug-in's folder and
# nothing else, each file the one the build or the sources hold: the library,
# PluginInfo.json, config.example.json, LICENSE, the checker and the guide with
# its examples, and no config.json, so that unpacking it over a server keeps
# the operator's.
# Its name is Quillmoor-<the build's version text>-PACKAGE_BUILD.zip.
# cmake -DBUILD_DIR=... -DPACKAGE_BUILD=linux-standin-only -DPROJECT_VERSION=X.Y.Z -DLIBRARY=Quillmoor.so|dll
#       -DCHECKER=quillmoor-check[.exe] -DSOURCE_DIR=... -P CheckPackage.cmake
if(NOT EXISTS "${BUILD_DIR}/CPackConfig.cmake")
    message(FATAL_ERROR "No build at ${BUILD_DIR}: configure and build it first (scripts/test.sh builds both).")
endif()
include("${SOURCE_DIR}/common/version/VersionText.cmake")
quillmoor_version_text(versionText "${SOURCE_DIR}" "${PROJECT_VERSION}")
set(PACKAGE "Quillmoor-${versionText}-${PACKAGE_BUILD}.zip")
string(RANDOM LENGTH 12 suffix)
set(work "${BUILD_DIR}/package-check-${suffix}")
file(REMOVE_RECURSE "${work}")

execute_process(COMMAND ${CMAKE_CPACK_COMMAND} --config "${BUILD_DIR}/CPackConfig.cmake" -B "${work}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cpack failed (${status}):\n${output}")
endif()

file(GLOB packages RELATIVE "${work}" "${work}/*.zip")
if(NOT packages STREQUAL PACKAGE)
    file(REMOVE_RECURSE "${work}")
    message(FATAL_ERROR "Expected the one package ${PACKAGE}, cpack made: ${packages}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf "${work}/${PACKAGE}"
                RESULT_VARIABLE status OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" entries "${listing}")
list(SORT entries)
set(expected Quillmoor/ Quillmoor/LICENSE Quillmoor/PluginInfo.json Quillmoor/${LIBRARY} Quillmoor/${CHECKER}
             Quillmoor/config.example.json Quillmoor/docs/ Quillmoor/docs/operator-guide.md Quillmoor/examples/
             Quillmoor/examples/expected-check.txt Quillmoor/examples/guide/)
file(GLOB guideExamples RELATIVE "${SOURCE_DIR}/examples/guide" "${SOURCE_DIR}/examples/guide/*")
foreach(example ${guideExamples})
    list(APPEND expected Quillmoor/examples/guide/${example})
endforeach()
list(SORT expected)
if(NOT status EQUAL 0 OR NOT entries STREQUAL expected)
    file(REMOVE_RECURSE "${work}")
    message(FATAL_ERROR "${PACKAGE} holds\n  ${entries}\nexpected\n  ${expected}\n${errors}")
endif()

# The files are the ones they stand for, not merely named like them. They are
# unpacked over a plug-in folder that holds the operator's config.json, as an
# upgrade of a server does, which must keep it.
set(operatorsConfig "{\"Debug\": true, \"ReusableTools\": [\"Blueprint'/Game/Pick.Pick'\"]}")
file(WRITE "${work}/unpacked/Quillmoor/config.json" "${operatorsConfig}")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf "${work}/${PACKAGE}" WORKING_DIRECTORY "${work}/unpacked")
set(problems "")
file(READ "${work}/unpacked/Quillmoor/config.json" configAfter)
if(NOT configAfter STREQUAL operatorsConfig)
    string(APPEND problems "unpacking replaced the operator's config.json\n")
endif()
foreach(pair "LICENSE;${SOURCE_DIR}/LICENSE" "PluginInfo.json;${BUILD_DIR}/generated/PluginInfo.json"
             "config.example.json;${SOURCE_DIR}/examples/installed-config.json"
             "docs/operator-guide.md;${SOURCE_DIR}/docs/operator-guide.md"
             "${CHECKER};${BUILD_DIR}/tools/check/${CHECKER}")
    list(GET pair 0 name)
    list(GET pair 1 source)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${work}/unpacked/Quillmoor/${name}" "${source}"
                    RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
        string(APPEND problems "Quillmoor/${name} is not ${source}\n")
    endif()
endforeach()
# Every link of the packaged guide to another file leads to one the package
# holds: an operator reads it in the unpacked folder, not in the source.
file(READ "${work}/unpacked/Quillmoor/docs/operator-guide.md" guide)
# "](" marked first: a square bracket in a CMake list element keeps the list
# from splitting.
string(REPLACE "](" "<link>" guide "${guide}")
string(REGEX MATCHALL "<link>[^)#:]+[)#]" links "${guide}")
foreach(link ${links})
    string(REGEX REPLACE "^<link>([^)#]+)[)#]$" "\\1" target "${link}")
    if(NOT EXISTS "${work}/unpacked/Quillmoor/docs/${target}")
        string(APPEND problems "Quillmoor/docs/operator-guide.md links to ${target}, which the package does not hold\n")
    endif()
endforeach()
file(REMOVE_RECURSE "${work}")
if(problems)
    message(FATAL_ERROR "${problems}")
endif()
message(STATUS "${PACKAGE}: ${entries}")
