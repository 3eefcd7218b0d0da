#!/usr/bin/env bash
# Runs every quillmoor-check example that a document shows, an indented line
# "$ quillmoor-check ARGUMENTS" followed by the indented lines it prints, from
# the repository's root, and compares what the checker prints (standard error,
# then standard output) with what the document shows.
# Usage: DocumentedRuns.sh CHECKER DOCUMENT...
# Exit status: 0 when every example prints what its document shows, 1 with
# each difference on standard error otherwise, 2 for a bad command line.
set -euo pipefail

if [ "$#" -lt 2 ]; then
    echo "usage: DocumentedRuns.sh CHECKER DOCUMENT..." >&2
    exit 2
fi
checker=$(realpath "$1")
shift
cd "$(dirname "$0")/../../.."

examples=0
failures=0
check() {
    local document=$1 line=$2 arguments=$3 expected=$4 actual
    eval "set -- $arguments"
    actual=$("$checker" "$@" 2>&1) || true
    examples=$((examples + 1))
    if [ "$actual" != "$expected" ]; then
        echo "$document:$line: quillmoor-check $arguments prints" >&2
        printf '%s\n' "$actual" | sed 's/^/    /' >&2
        echo "  where the document shows" >&2
        printf '%s\n' "$expected" | sed 's/^/    /' >&2
        failures=$((failures + 1))
    fi
}

for document in "$@"; do
    number=0 start=0 arguments="" expected="" open=false
    while IFS= read -r text || [ -n "$text" ]; do
        number=$((number + 1))
        if [[ "$text" =~ ^"    \$ quillmoor-check "(.*)$ ]]; then
            if $open; then check "$document" "$start" "$arguments" "$expected"; fi
            open=true start=$number arguments=${BASH_REMATCH[1]} expected=""
        elif $open && [[ "$text" == "    "* ]]; then
            expected+="${expected:+$'\n'}${text#    }"
        elif $open; then
            check "$document" "$start" "$arguments" "$expected"
            open=false
        fi
    done <"$document"
    if $open; then check "$document" "$start" "$arguments" "$expected"; fi
done

if [ "$failures" -gt 0 ]; then
    echo "DocumentedRuns: $failures of $examples examples print something else than their document shows" >&2
    exit 1
fi
echo "DocumentedRuns: $examples examples print what their documents show"
