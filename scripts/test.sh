#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh rcon g++-mingw-w64-x86-64-posix wine64 googletest clang-format clang llvm libclang-rt-14-dev
# The Windows DLLs and their test program, which ctest runs under Wine.
cmake --preset windows
cmake --build --preset windows -j"$(nproc)"
cmake --preset ci
cmake --build --preset ci -j"$(nproc)"
ctest --preset ci -j"$(nproc)"
# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the tests labelled "concurrency" under ThreadSanitizer: each in its own
# build folder, and a finding fails the test that made it.
cmake --preset asan-ubsan
cmake --build --preset asan-ubsan -j"$(nproc)"
ctest --preset asan-ubsan -j"$(nproc)"
cmake --preset tsan
cmake --build --preset tsan -j"$(nproc)"
ctest --preset tsan -j"$(nproc)"
# The fuzz targets under libFuzzer, ASan and UBSan, a fixed number of runs each.
cmake --preset fuzz
cmake --build --preset fuzz -j"$(nproc)"
ctest --preset fuzz -j"$(nproc)"
