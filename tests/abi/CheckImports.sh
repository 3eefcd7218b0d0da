#!/usr/bin/env bash
# Holds what the plug-in imports from the framework against what a real
# framework exports. Reads the import table of the Windows build's plug-in (the
# MinGW DLL), so that nothing the plug-in calls is missed; compiles one use of
# each imported function from our declarations with clang in MSVC mode, with the
# small standard headers of tests/abi/msvc-std in place of Microsoft's; and
# requires every decorated name that results to be one the framework exports
# (framework/abi/imports.msvc.txt).
#
#   CheckImports.sh SOURCE_DIR PLUGIN_DLL IMPORT_CALLS WORK_DIR [INCLUDE_DIR]
#
# INCLUDE_DIR is the framework interface to compile (default
# SOURCE_DIR/framework/include). Exit status: 0 every import is exported by the
# framework, 1 one is not (named on standard output), 2 bad arguments or a
# missing tool.
set -u
if [ "$#" -lt 4 ]; then
    echo "usage: CheckImports.sh SOURCE_DIR PLUGIN_DLL IMPORT_CALLS WORK_DIR [INCLUDE_DIR]" >&2
    exit 2
fi
source_dir=$1 dll=$2 import_calls=$3 work=$4
include_dir=${5:-$source_dir/framework/include}
exports=$source_dir/framework/abi/imports.msvc.txt
for tool in clang++ llvm-nm llvm-undname x86_64-w64-mingw32-objdump c++filt; do
    if ! command -v "$tool" >/dev/null; then
        echo "CheckImports.sh: $tool is missing: run scripts/setup.sh (scripts/test.sh does)" >&2
        exit 2
    fi
done
if [ ! -f "$dll" ]; then
    echo "CheckImports.sh: no $dll: build the windows preset first (scripts/test.sh does)" >&2
    exit 2
fi
mkdir -p "$work"

# The names listed under AsaApi.dll in the import table.
x86_64-w64-mingw32-objdump -p "$dll" | awk '
    /DLL Name:/ { inside = ($3 == "AsaApi.dll"); next }
    inside && NF == 0 { inside = 0 }
    inside && $2 ~ /^[0-9]+$/ && NF == 3 { print $3 }' | sort -u >"$work/imports.mingw.txt"
if [ ! -s "$work/imports.mingw.txt" ]; then
    echo "CheckImports.sh: $dll imports nothing from AsaApi.dll: is it the plug-in?" >&2
    exit 2
fi
c++filt <"$work/imports.mingw.txt" | sort -u >"$work/imports.demangled.txt"
if ! "$import_calls" <"$work/imports.demangled.txt" >"$work/uses.cpp"; then
    exit 1
fi

# shellcheck source=MsvcClang.sh
source "$(dirname "$0")/MsvcClang.sh"
if ! msvc_clang "$source_dir" "$include_dir" -c "$work/uses.cpp" -o "$work/uses.obj" 2>"$work/compile.txt"; then
    echo "Our declarations do not compile in MSVC mode for the plug-in's imports ($work/uses.cpp):"
    head -30 "$work/compile.txt"
    exit 1
fi

failed=0
count=0
while read -r symbol; do
    name=${symbol#__imp_}
    # The C runtime's own helpers (atexit for the interface's static texts)
    # are neither imported nor C++ names.
    if [ "$name" = "$symbol" ] && [ "${symbol#\?}" = "$symbol" ]; then
        continue
    fi
    count=$((count + 1))
    if ! grep -qxF -- "$name" "$exports"; then
        echo "not exported by the framework: $name"
        echo "  which is: $(llvm-undname "$name" 2>/dev/null | sed -n 2p)"
        failed=1
    fi
done < <(llvm-nm -u "$work/uses.obj" | awk '{print $NF}' | sort -u)
if [ "$failed" -eq 0 ]; then
    echo "$count decorated names, for the $(wc -l <"$work/imports.demangled.txt") functions the plug-in imports," \
        "are all exported by the framework"
fi
exit "$failed"
