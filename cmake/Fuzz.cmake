# The fuzz build (preset `fuzz`) instruments every target it compiles: libFuzzer
# steers by the coverage counters of the code under test, which lives in the
# plug-in's libraries and the reference, not in the targets' own files. Each
# target links libFuzzer itself (fuzz/CMakeLists.txt). Undefined behaviour
# aborts, as a crash, so the fuzzer keeps the input that shows it, and the JSON
# library's own assertions stay on whatever the build type.
if(NOT QUILLMOOR_FUZZ)
    return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QUILLMOOR_FUZZ needs clang++ with libFuzzer (Debian: clang libclang-rt-14-dev); "
                        "configure with -DCMAKE_CXX_COMPILER=clang++ or the preset fuzz")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                    -UNDEBUG)
add_link_options(-fsanitize=address,undefined)
# The targets' fixed runs are tests, whether or not the build has the others.
enable_testing()
