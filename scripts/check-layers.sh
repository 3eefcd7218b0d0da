#!/usr/bin/env bash
# Checks that includes run one way:
#  - between the folders of src/, with no circle;
#  - from src/ only to src/ itself and the framework's interface (AsaApi/...);
#  - from standin/ to nothing of the plug-in's but the framework's interface;
#  - from tools/ only to tools/ itself, src/ and the framework's interface,
#    and from src/ and standin/ never to tools/;
#  - from common/, the pieces below all of them, only to common/ itself; any
#    of the others may include common/.
# Usage: scripts/check-layers.sh [ROOT]   (ROOT defaults to the repository)
# Exit status: 0 when the includes run one way, 1 with one line per fault on
# standard error otherwise, 2 when ROOT has no src/ folder.
set -euo pipefail

root="${1:-$(dirname "$0")/..}"
if [ ! -d "$root/src" ]; then
    echo "check-layers: $root/src: no such folder; give the repository's root" >&2
    exit 2
fi

folders=$(find "$root/src" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort)
is_src_folder() { grep -qxF "$1" <<<"$folders"; }
tool_folders=""
if [ -d "$root/tools" ]; then
    tool_folders=$(find "$root/tools" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort)
fi
is_tool_folder() { [ -n "$tool_folders" ] && grep -qxF "$1" <<<"$tool_folders"; }
common_folders=""
if [ -d "$root/common" ]; then
    common_folders=$(find "$root/common" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort)
fi
is_common_folder() { [ -n "$common_folders" ] && grep -qxF "$1" <<<"$common_folders"; }

faults=0
edges=""
# Every quoted include as "file<TAB>included path".
quoted_includes() {
    find "$1" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
        xargs -0 -r grep -H -o '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*"' |
        sed -E 's/^([^:]*):.*"([^"]*)"$/\1\t\2/'
}

while IFS=$'\t' read -r file included; do
    [ -n "$file" ] || continue
    from=${file#"$root/src/"}
    from=${from%%/*}
    top=${included%%/*}
    if [ "$top" = "$included" ]; then
        echo "$file: includes \"$included\" without its folder; write it as \"folder/$included\"" >&2
        faults=$((faults + 1))
    elif [ "$top" = "AsaApi" ] || is_common_folder "$top"; then
        :
    elif is_src_folder "$top"; then
        [ "$top" = "$from" ] || edges+="$from $top"$'\n'
    elif is_tool_folder "$top"; then
        echo "$file: includes the tools' \"$included\"; the plug-in never includes tools/" >&2
        faults=$((faults + 1))
    else
        echo "$file: includes \"$included\", which is neither the plug-in's nor the framework's interface" >&2
        faults=$((faults + 1))
    fi
done < <(quoted_includes "$root/src")

if [ -n "$edges" ]; then
    if ! order=$(sort -u <<<"$edges" | tsort 2>&1 >/dev/null); then
        :
    fi
    if grep -q 'loop' <<<"$order"; then
        echo "src/: the folders include each other in a circle:" >&2
        grep -v 'input contains a loop' <<<"$order" | sed 's/^tsort: /  /' >&2
        faults=$((faults + 1))
    fi
fi

if [ -d "$root/standin" ]; then
    while IFS=$'\t' read -r file included; do
        [ -n "$file" ] || continue
        top=${included%%/*}
        if [ "$top" != "$included" ] && is_src_folder "$top"; then
            echo "$file: includes the plug-in's \"$included\"; the stand-in may use only the framework's interface (AsaApi/...)" >&2
            faults=$((faults + 1))
        elif [ "$top" != "$included" ] && is_tool_folder "$top"; then
            echo "$file: includes the tools' \"$included\"; the stand-in never includes tools/" >&2
            faults=$((faults + 1))
        fi
    done < <(quoted_includes "$root/standin")
fi

# The tools use the plug-in's own code and the framework's interface.
if [ -d "$root/tools" ]; then
    while IFS=$'\t' read -r file included; do
        [ -n "$file" ] || continue
        top=${included%%/*}
        if [ "$top" = "$included" ]; then
            echo "$file: includes \"$included\" without its folder; write it as \"folder/$included\"" >&2
            faults=$((faults + 1))
        elif [ "$top" != "AsaApi" ] && ! is_src_folder "$top" && ! is_tool_folder "$top" && ! is_common_folder "$top"; then
            echo "$file: includes \"$included\", which is neither the tools', the plug-in's, the common pieces nor the framework's interface" >&2
            faults=$((faults + 1))
        fi
    done < <(quoted_includes "$root/tools")
fi

# The common pieces stand below everything else.
if [ -d "$root/common" ]; then
    while IFS=$'\t' read -r file included; do
        [ -n "$file" ] || continue
        top=${included%%/*}
        if [ "$top" = "$included" ] || ! is_common_folder "$top"; then
            echo "$file: includes \"$included\"; common/ includes only common/ (as \"folder/file.h\")" >&2
            faults=$((faults + 1))
        fi
    done < <(quoted_includes "$root/common")
fi

if [ "$faults" -gt 0 ]; then
    exit 1
fi
echo "check-layers: includes run one way"
