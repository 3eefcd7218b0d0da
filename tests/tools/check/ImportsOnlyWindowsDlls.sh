#!/usr/bin/env bash
# Passes when a Windows program imports only DLLs that every Windows has: no
# AsaApi.dll and no MinGW runtime (libstdc++, libgcc, winpthread), so the one
# .exe runs on a server as it is copied there.
# Usage: ImportsOnlyWindowsDlls.sh PROGRAM.exe
# Exit status: 0 when it does, 1 with the DLLs it should not import otherwise.
set -euo pipefail

program="${1:?usage: ImportsOnlyWindowsDlls.sh PROGRAM.exe}"
if [ ! -f "$program" ]; then
    echo "No program at $program; build the windows preset first (scripts/test.sh does)." >&2
    exit 1
fi
objdump="$(command -v x86_64-w64-mingw32-objdump || echo objdump)"
imports="$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p')"
foreign="$(grep -v -i -x -E 'kernel32\.dll|msvcrt\.dll|shell32\.dll|user32\.dll|advapi32\.dll|api-ms-win-[a-z0-9-]+\.dll' <<<"$imports" || true)"
if [ -n "$foreign" ]; then
    echo "$program imports DLLs a server may not have:" >&2
    echo "$foreign" | sed 's/^/  /' >&2
    exit 1
fi
echo "$program imports only Windows' own DLLs:" $imports
