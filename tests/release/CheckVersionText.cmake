# The version text of a build, from a small repository of its own: the project's
# version alone only for the commit tagged v<version> with nothing changed, and
# "-dev", with the commit where one is known, for everything else; a source
# archive made by git archive knows its commit and tags without git data.
# cmake -DSOURCE_DIR=<the repository> -DWORK_DIR=<a folder to use> -P CheckVersionText.cmake
find_program(GIT git REQUIRED)
set(version 1.1.0)
string(RANDOM LENGTH 12 suffix)
set(work "${WORK_DIR}/version-text-${suffix}")
set(tree "${work}/tree")
file(REMOVE_RECURSE "${work}")
foreach(file VersionText.cmake VersionText.h.in ArchivedCommit.txt)
    configure_file("${SOURCE_DIR}/common/version/${file}" "${tree}/common/version/${file}" COPYONLY)
endforeach()
configure_file("${SOURCE_DIR}/.gitattributes" "${tree}/.gitattributes" COPYONLY)
file(WRITE "${tree}/README" "first\n")

set(problems "")
# The text and the version block's flags that the script writes for `source`.
function(expect name source text flags)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${source} -DPROJECT_VERSION=${version}
                            -DOUTPUT_DIR=${work}/out-${name} -P ${source}/common/version/VersionText.cmake
                    RESULT_VARIABLE status ERROR_VARIABLE errors)
    file(STRINGS "${work}/out-${name}/VersionText.h" defines REGEX "^#define")
    set(expected "#define QUILLMOOR_VERSION_TEXT \"${text}\";#define QUILLMOOR_VERSION_BLOCK_FLAGS ${flags}")
    if(NOT status EQUAL 0 OR NOT defines STREQUAL expected)
        set(problems "${problems}${name}: wrote\n  ${defines}\nexpected\n  ${expected}\n${errors}\n" PARENT_SCOPE)
    endif()
endfunction()
function(git)
    execute_process(COMMAND ${GIT} -C ${tree} -c user.name=Test -c user.email=test@example.invalid
                            -c init.defaultBranch=main -c commit.gpgsign=false -c tag.gpgsign=false ${ARGN}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "git ${ARGN}: ${output}")
    endif()
endfunction()
function(commit_of out)
    execute_process(COMMAND ${GIT} -C ${tree} rev-parse --short=12 HEAD OUTPUT_VARIABLE commit
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(${out} "${commit}" PARENT_SCOPE)
endfunction()
# A source archive of `ref`, unpacked: no git data, only what git wrote into it.
function(archive ref folder)
    execute_process(COMMAND ${GIT} -C ${tree} archive --format=tar -o ${work}/${folder}.tar ${ref})
    file(MAKE_DIRECTORY ${work}/${folder})
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${work}/${folder}.tar WORKING_DIRECTORY ${work}/${folder})
endfunction()

expect(no-git "${tree}" "${version}-dev" VS_FF_PRERELEASE)

git(init -q)
git(add -A)
git(commit -q -m first)
commit_of(first)
expect(untagged "${tree}" "${version}-dev+${first}" VS_FF_PRERELEASE)
git(tag -a v1.0.0 -m "an older release")
expect(tagged-older "${tree}" "${version}-dev+${first}" VS_FF_PRERELEASE)
git(tag -a v${version} -m "the release")
expect(release "${tree}" "${version}" 0)
file(WRITE "${tree}/README" "changed\n")
expect(release-changed "${tree}" "${version}-dev+${first}.modified" VS_FF_PRERELEASE)
archive(v${version} release-archive)
expect(release-archive "${work}/release-archive" "${version}" 0)

git(commit -q -a -m second)
commit_of(second)
expect(after-release "${tree}" "${version}-dev+${second}" VS_FF_PRERELEASE)
archive(HEAD later-archive)
expect(later-archive "${work}/later-archive" "${version}-dev+${second}" VS_FF_PRERELEASE)

file(REMOVE_RECURSE "${work}")
if(problems)
    message(FATAL_ERROR "${problems}")
endif()
message(STATUS "Every build's version text is as expected")
