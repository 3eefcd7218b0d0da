#!/usr/bin/env bash
# Runs the Windows quillmoor-check.exe under Wine on a terminal, so that its
# standard streams are a console, and checks that text beyond ASCII reaches the
# terminal as the characters it is: a console reads bytes in its own code page
# (437 here), so UTF-8 written as bytes shows "TÃ¶nic" for "Tönic".
# Usage: ConsoleUnderWine.sh <windows build dir>
# Exit status: 0 when the console shows the text, 1 when not or when the .exe,
# Wine or script(1) is missing.
set -euo pipefail

build="$(realpath "${1:?usage: ConsoleUnderWine.sh <windows build dir>}")"
program="$build/tools/check/quillmoor-check.exe"
if [ ! -f "$program" ]; then
    echo "No quillmoor-check.exe at $program; build the windows preset first (scripts/test.sh does)." >&2
    exit 1
fi
if ! command -v script >/dev/null; then
    echo "script(1) is missing: it gives the program a terminal (Debian's bsdutils)." >&2
    exit 1
fi
# The one Wine runner runs it, in the build's own Wine prefix.
runner="$(realpath "$(dirname "$0")/../../windows/RunUnderWine.sh")"
export QUILLMOOR_WINDOWS_BUILD_DIR="$build"
export LANG=C.UTF-8

# A NAME the checker cannot read is quoted on standard error. Wine's console
# draws on the terminal with cursor controls, a step right for a blank among
# them; the step is read as a blank and the rest taken out.
# script(1) hands the command to $SHELL, which may be a plain POSIX shell: the
# name goes in as its own bytes, not as bash's $'...' quoting.
name=$'T\xc3\xb6nic'
shown=$(timeout 120 script -qec "\"$runner\" tools/check/quillmoor-check.exe --path '$name'" /dev/null |
    sed -e 's/\x1b\[1C/ /g' -e 's/\x1b\[[?0-9;]*[A-Za-z]//g' | tr -d '\r') || true
if [[ "$shown" != *$'cannot read NAME "T\xc3\xb6nic"'* ]]; then
    echo "The console does not show the NAME as written; it shows:" >&2
    printf '%s\n' "$shown" >&2
    exit 1
fi
