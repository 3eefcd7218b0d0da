#!/usr/bin/env bash
# Runs a check against a copy of the framework's interface with one declaration
# changed, to show that the check finds the change: the test that runs this
# expects the check's output to name it.
#
#   WithChangedDeclaration.sh SOURCE_DIR WORK_DIR HEADER SED_EXPRESSION -- CHECK [ARGUMENT...]
#
# HEADER is relative to framework/include; the copy's folder is passed to CHECK
# as its last argument. Exit status: CHECK's, or 2 when the expression changes
# nothing (the declaration it meant to change has moved or changed already).
set -u
if [ "$#" -lt 6 ] || [ "$5" != "--" ]; then
    echo "usage: WithChangedDeclaration.sh SOURCE_DIR WORK_DIR HEADER SED_EXPRESSION -- CHECK [ARGUMENT...]" >&2
    exit 2
fi
source_dir=$1 work=$2 header=$3 expression=$4
shift 5
rm -rf "$work"
mkdir -p "$work"
cp -R "$source_dir/framework/include" "$work/include"
sed -i -e "$expression" "$work/include/$header"
if cmp -s "$source_dir/framework/include/$header" "$work/include/$header"; then
    echo "WithChangedDeclaration.sh: '$expression' changes nothing in $header" >&2
    exit 2
fi
"$@" "$work/include"
