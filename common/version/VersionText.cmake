# The version text of a build: the project's version alone for a release, and
# "<version>-dev+<commit>" for any other build, so that a build from main can
# never be taken for a release.
#
# A release is a build of the commit tagged v<version> (see the README's
# "Cutting a release") with no tracked file changed. The commit comes from git;
# in a source archive made by `git archive`, which has no git data, from
# ArchivedCommit.txt beside this file, which git fills in with the commit and
# its tags as it writes the archive (export-subst, .gitattributes). A copy with
# neither builds as "<version>-dev". A tagged commit with changed files gets
# ".modified" after the commit.
#
# Included, it defines quillmoor_version_text() and
# quillmoor_write_version_text(). Run as a script, it writes
# OUTPUT_DIR/VersionText.h, only when its text changed, so that a build
# recompiles what shows the version only after a new commit:
#   cmake -DSOURCE_DIR=... -DPROJECT_VERSION=X.Y.Z -DOUTPUT_DIR=... -P VersionText.cmake

set(QUILLMOOR_VERSION_TEXT_DIR "${CMAKE_CURRENT_LIST_DIR}")

function(quillmoor_version_text outVar sourceDir version)
    set(commit "")
    set(tagged FALSE)
    set(modified FALSE)
    find_program(QUILLMOOR_GIT git)
    set(gitCommit 1)
    if(QUILLMOOR_GIT AND EXISTS "${sourceDir}/.git")
        execute_process(COMMAND "${QUILLMOOR_GIT}" -C "${sourceDir}" rev-parse --short=12 HEAD
                        RESULT_VARIABLE gitCommit OUTPUT_VARIABLE commit ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    endif()
    if(gitCommit EQUAL 0)
        execute_process(COMMAND "${QUILLMOOR_GIT}" -C "${sourceDir}" tag --points-at HEAD --list "v${version}"
                        OUTPUT_VARIABLE tag ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(tag STREQUAL "v${version}")
            set(tagged TRUE)
        endif()
        execute_process(COMMAND "${QUILLMOOR_GIT}" -C "${sourceDir}" status --porcelain --untracked-files=no
                        OUTPUT_VARIABLE changes ERROR_QUIET)
        if(NOT changes STREQUAL "")
            set(modified TRUE)
        endif()
    else()
        set(commit "")
        # "<commit> <ref names>" as git archive wrote it; "$Format:...$" in a checkout.
        file(STRINGS "${QUILLMOOR_VERSION_TEXT_DIR}/ArchivedCommit.txt" archived LIMIT_COUNT 1)
        if(archived MATCHES "^([0-9a-f]+)( (.*))?$")
            string(SUBSTRING "${CMAKE_MATCH_1}" 0 12 commit)
            if(CMAKE_MATCH_3 MATCHES "(^|, )tag: v${version}(,|$)")
                set(tagged TRUE)
            endif()
        endif()
    endif()

    if(tagged AND NOT modified)
        set(text "${version}")
    elseif(commit STREQUAL "")
        set(text "${version}-dev")
    elseif(modified)
        set(text "${version}-dev+${commit}.modified")
    else()
        set(text "${version}-dev+${commit}")
    endif()
    set(${outVar} "${text}" PARENT_SCOPE)
endfunction()

# Writes the header `file` for the version text of `sourceDir`, only when it
# would change.
function(quillmoor_write_version_text sourceDir version file)
    quillmoor_version_text(QUILLMOOR_VERSION_TEXT "${sourceDir}" "${version}")
    if(QUILLMOOR_VERSION_TEXT STREQUAL version)
        set(QUILLMOOR_VERSION_BLOCK_FLAGS 0)
    else()
        set(QUILLMOOR_VERSION_BLOCK_FLAGS VS_FF_PRERELEASE)
    endif()
    configure_file("${QUILLMOOR_VERSION_TEXT_DIR}/VersionText.h.in" "${file}" @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE AND DEFINED OUTPUT_DIR)
    quillmoor_write_version_text("${SOURCE_DIR}" "${PROJECT_VERSION}" "${OUTPUT_DIR}/VersionText.h")
endif()
