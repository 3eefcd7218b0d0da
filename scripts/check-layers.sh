#!/usr/bin/env bash
# Checks that includes run one way, down the layers written here.
#
# The trees of the repository, from the top; each includes its own files and
# those of the trees named after it, never those of a tree above:
#   tests/    src/, tools/, standin/, common/, the framework's interface (AsaApi/),
#             and its own folders
#   bench/    src/, tools/, standin/, common/, AsaApi/, and of tests/ only what it
#             shares with the tests: the step-by-step reference (reference/) and
#             the operator-new seam (seams/)
#   fuzz/     src/, standin/, common/, AsaApi/, and the step-by-step reference
#   tools/    src/, common/, AsaApi/
#   src/      common/, AsaApi/, and within src/ the layers below (next list)
#   standin/  common/, AsaApi/
#   common/   only itself
# The folders of src/, from the top; a folder includes its own files and those
# of the folders on the lines below its own:
#   entry
#   commands hooks
#   config items
#   logging identity host
#   reading
#   base
# The files of src/, tools/ and common/ name every include with its folder
# ("config/ConfigStore.h"); those of tests/, bench/, fuzz/ and standin/ name a
# file of their own folder or of the stand-in without one.
# Usage: scripts/check-layers.sh [ROOT]   (ROOT defaults to the repository)
# Exit status: 0 when the includes run one way, 1 with one line per fault on
# standard error otherwise, 2 when ROOT has no src/ folder.
set -euo pipefail

root="${1:-$(dirname "$0")/..}"
if [ ! -d "$root/src" ]; then
    echo "check-layers: $root/src: no such folder; give the repository's root" >&2
    exit 2
fi

# The layers of src/, as above: the higher the number, the higher the layer.
src_layers="entry 6
commands 5
hooks 5
config 4
items 4
logging 3
identity 3
host 3
reading 2
base 1"
src_order="entry; commands, hooks; config, items; logging, identity, host; reading; base"
layer_of() { awk -v folder="$1" '$1 == folder { print $2 }' <<<"$src_layers"; }


subfolders() {
    if [ -d "$1" ]; then
        find "$1" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort
    fi
}
src_folders=$(subfolders "$root/src")
tool_folders=$(subfolders "$root/tools")
common_folders=$(subfolders "$root/common")
is_in() { [ -n "$2" ] && grep -qxF "$1" <<<"$2"; }
is_src_folder() { is_in "$1" "$src_folders"; }
is_tool_folder() { is_in "$1" "$tool_folders"; }
is_common_folder() { is_in "$1" "$common_folders"; }
# A header of the stand-in, named without its folder.
standin_headers=""
if [ -d "$root/standin" ]; then
    standin_headers=$(find "$root/standin" -mindepth 2 -maxdepth 2 -name '*.h' -printf '%f\n' | sort -u)
fi
is_standin_header() { is_in "$1" "$standin_headers"; }

faults=0
fault() {
    echo "$1" >&2
    faults=$((faults + 1))
}

# Every quoted include of a tree as "file<TAB>included path"; the layer check's
# own fixtures are no part of the repository's tests.
quoted_includes() {
    if [ -d "$1" ]; then
        find "$1" -path "$root/tests/layers" -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
            xargs -0 -r grep -H -o '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*"' |
            sed -E 's/^([^:]*):.*"([^"]*)"$/\1\t\2/'
    fi
}

for folder in $src_folders; do
    if [ -z "$(layer_of "$folder")" ]; then
        fault "src/$folder/: a folder in no layer; add it to the layers of src/ in scripts/check-layers.sh and docs/design.md"
    fi
done

while IFS=$'\t' read -r file included; do
    [ -n "$file" ] || continue
    from=${file#"$root/src/"}
    from=${from%%/*}
    top=${included%%/*}
    if [ "$top" = "$included" ]; then
        fault "$file: includes \"$included\" without its folder; write it as \"folder/$included\""
    elif [ "$top" = "AsaApi" ] || is_common_folder "$top" || [ "$top" = "$from" ]; then
        :
    elif is_src_folder "$top"; then
        own=$(layer_of "$from")
        theirs=$(layer_of "$top")
        if [ -n "$own" ] && [ -n "$theirs" ] && [ "$theirs" -ge "$own" ]; then
            fault "$file: includes \"$included\" of src/$top/, which is not below src/$from/ (the layers of src/, from the top: $src_order)"
        fi
    elif is_tool_folder "$top"; then
        fault "$file: includes the tools' \"$included\"; the plug-in never includes tools/"
    else
        fault "$file: includes \"$included\", which is neither the plug-in's nor the framework's interface"
    fi
done < <(quoted_includes "$root/src")

while IFS=$'\t' read -r file included; do
    [ -n "$file" ] || continue
    top=${included%%/*}
    if [ "$top" != "$included" ] && is_src_folder "$top"; then
        fault "$file: includes the plug-in's \"$included\"; the stand-in may use only the framework's interface (AsaApi/...)"
    elif [ "$top" != "$included" ] && is_tool_folder "$top"; then
        fault "$file: includes the tools' \"$included\"; the stand-in never includes tools/"
    fi
done < <(quoted_includes "$root/standin")

# The tools use the plug-in's own code and the framework's interface.
while IFS=$'\t' read -r file included; do
    [ -n "$file" ] || continue
    top=${included%%/*}
    if [ "$top" = "$included" ]; then
        fault "$file: includes \"$included\" without its folder; write it as \"folder/$included\""
    elif [ "$top" != "AsaApi" ] && ! is_src_folder "$top" && ! is_tool_folder "$top" && ! is_common_folder "$top"; then
        fault "$file: includes \"$included\", which is neither the tools', the plug-in's, the common pieces nor the framework's interface"
    fi
done < <(quoted_includes "$root/tools")

# The common pieces stand below everything else.
while IFS=$'\t' read -r file included; do
    [ -n "$file" ] || continue
    top=${included%%/*}
    if [ "$top" = "$included" ] || ! is_common_folder "$top"; then
        fault "$file: includes \"$included\"; common/ includes only common/ (as \"folder/file.h\")"
    fi
done < <(quoted_includes "$root/common")

# Whether `included` is a file of the tree itself, below a folder that holds
# `file` (a copy of another project's headers, say, included by their own paths).
own_file() {
    local folder
    folder=$(dirname "$1")
    while [ "${#folder}" -gt "${#3}" ]; do
        [ -f "$folder/$2" ] && return 0
        folder=$(dirname "$folder")
    done
    return 1
}

# The tests, the benchmark and the fuzz targets stand above everything else,
# and none of them above another: the benchmark and the fuzz targets take of
# the tests only what they share with them.
for tree in tests bench fuzz; do
    while IFS=$'\t' read -r file included; do
        [ -n "$file" ] || continue
        top=${included%%/*}
        if [ "$top" = "$included" ]; then
            if [ ! -f "$(dirname "$file")/$included" ] && ! is_standin_header "$included"; then
                fault "$file: includes \"$included\", which is neither beside it nor a header of the stand-in"
            fi
        elif own_file "$file" "$included" "$root/$tree"; then
            :
        elif [ "$top" = "AsaApi" ] || is_src_folder "$top" || is_common_folder "$top"; then
            :
        elif [ "$top" = "reference" ] || { [ "$top" = "seams" ] && [ "$tree" != "fuzz" ]; }; then
            :
        elif [ -d "$root/tests/$top" ] && [ "$tree" = "tests" ]; then
            :
        elif [ -d "$root/tests/$top" ]; then
            fault "$file: includes the tests' \"$included\"; $tree/ takes of tests/ only what it shares with them (see the layers in scripts/check-layers.sh)"
        elif is_tool_folder "$top" && [ "$tree" != "fuzz" ]; then
            :
        else
            fault "$file: includes \"$included\", which $tree/ may not (see the layers in scripts/check-layers.sh)"
        fi
    done < <(quoted_includes "$root/$tree")
done

if [ "$faults" -gt 0 ]; then
    exit 1
fi
echo "check-layers: includes run one way"
