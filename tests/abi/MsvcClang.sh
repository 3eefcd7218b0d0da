# Sourced by the checks of the framework's binary interface, so that both
# compile our declarations as the framework is built: MSVC's target, the
# framework's toolset version, its character set; no exceptions, RTTI or
# thread-safe statics, whose runtime helpers are not the framework's. The small
# standard headers of tests/abi/msvc-std stand in for Microsoft's.
#   msvc_clang SOURCE_DIR INCLUDE_DIR CLANG_ARGUMENT...
# INCLUDE_DIR is the framework interface to compile.
msvc_clang() {
    local source_dir=$1 include_dir=$2
    shift 2
    clang++ --target=x86_64-pc-windows-msvc -fms-compatibility-version=19.39 -std=c++20 -nostdinc \
        -fno-exceptions -fno-rtti -fno-threadsafe-statics -DUNICODE -D_UNICODE -Wno-everything \
        -I "$source_dir/tests/abi/msvc-std" -I "$source_dir/tests/abi/spdlog-0.16.2" -I "$include_dir" "$@"
}
