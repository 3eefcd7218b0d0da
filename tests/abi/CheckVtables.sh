#!/usr/bin/env bash
# Holds the virtual slots of our declarations of the framework's interface
# classes against the framework's (framework/abi/vtables.txt): clang in MSVC
# mode lays out and dumps the vtable of each class that tests/abi/VtableUse.cpp
# calls into, and each slot must hold, in the framework's order, the declaration
# that framework/abi/slots.txt names for it, with that signature, and nothing
# more.
#
#   CheckVtables.sh SOURCE_DIR WORK_DIR [INCLUDE_DIR]
#
# INCLUDE_DIR is the framework interface to compile (default
# SOURCE_DIR/framework/include). Exit status: 0 every slot agrees, 1 one does
# not (named on standard output), 2 bad arguments or a missing tool.
set -u
if [ "$#" -lt 2 ]; then
    echo "usage: CheckVtables.sh SOURCE_DIR WORK_DIR [INCLUDE_DIR]" >&2
    exit 2
fi
source_dir=$1 work=$2
include_dir=${3:-$source_dir/framework/include}
if ! command -v clang++ >/dev/null; then
    echo "CheckVtables.sh: clang++ is missing: run scripts/setup.sh (scripts/test.sh does)" >&2
    exit 2
fi
mkdir -p "$work"

# shellcheck source=MsvcClang.sh
source "$(dirname "$0")/MsvcClang.sh"
if ! msvc_clang "$source_dir" "$include_dir" -Xclang -fdump-vtable-layouts -c "$source_dir/tests/abi/VtableUse.cpp" \
    -o "$work/vtables.obj" >"$work/dump.txt" 2>"$work/compile.txt"; then
    echo "Our interface declarations do not compile in MSVC mode:"
    head -30 "$work/compile.txt"
    exit 1
fi

# "VFTable indices for 'CLASS' (N entries)." then "  INDEX | DECLARATION" lines:
# one "CLASS<TAB>INDEX<TAB>DECLARATION" line per slot, template annotations cut.
awk '
    /^VFTable indices for / { section = $0; sub(/^VFTable indices for \x27/, "", section); sub(/\x27.*/, "", section); next }
    /^VFTable/ || NF == 0 { section = ""; next }
    section != "" && $2 == "|" {
        text = $0; sub(/^ *[0-9]+ \| /, "", text); gsub(/ \[Mutex = [^]]*\]/, "", text)
        print section "\t" $1 "\t" text
    }' "$work/dump.txt" >"$work/slots.dumped.txt"

failed=0
declare -A ours declaration
while IFS= read -r line; do
    case "$line" in
    "#"* | "") ;;
    "class "*)
        spec=${line#class }
        ours[${spec%% = *}]=${spec#* = }
        ;;
    *)
        key=${line%% | *}
        declaration[$key]=${line#* | }
        ;;
    esac
done <"$source_dir/framework/abi/slots.txt"

declare -A slotCount
while read -r class index slot; do
    [ -n "$class" ] || continue
    section=${ours[$class]:-}
    expected=${declaration["$class $slot"]:-}
    if [ -z "$section" ] || [ -z "$expected" ]; then
        echo "$class slot $index ($slot): framework/abi/slots.txt names no declaration for it"
        failed=1
        continue
    fi
    slotCount[$section]=$((${slotCount[$section]:-0} + 1))
    actual=$(awk -F '\t' -v s="$section" -v i="$index" '$1 == s && $2 == i { print $3 }' "$work/slots.dumped.txt")
    if [ "$actual" != "$expected" ]; then
        echo "$class slot $index ($slot): the framework's is"
        echo "    $expected"
        echo "  ours is"
        echo "    ${actual:-(no slot $index)}"
        failed=1
    fi
done <"$source_dir/framework/abi/vtables.txt"

for section in "${!slotCount[@]}"; do
    ours_count=$(awk -F '\t' -v s="$section" '$1 == s' "$work/slots.dumped.txt" | wc -l)
    if [ "$ours_count" -ne "${slotCount[$section]}" ]; then
        echo "$section: the framework's has ${slotCount[$section]} slots, ours $ours_count"
        failed=1
    fi
done
if [ "$failed" -eq 0 ]; then
    echo "$(wc -l <"$source_dir/framework/abi/vtables.txt") slots of ${#slotCount[@]} classes agree with the framework's"
fi
exit "$failed"
