# Sourced by the scripts that run a Windows build's programs under Wine. Finds
# Wine, points it at the build's own prefix, and creates the prefix on first use.
# Expects $build, the Windows build directory; leaves $wine and $wineserver set.

# Debian's wine64 package alone puts its loader in /usr/lib/wine.
wine="$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)"
wineserver="$(command -v wineserver || echo /usr/lib/wine/wineserver)"
if [ ! -x "$wine" ]; then
    echo "Wine is not installed: scripts/setup.sh wine64 (scripts/test.sh does it)." >&2
    exit 1
fi

# A prefix of the build's own; no debug output, no Mono or Gecko installer
# dialogs, no display to open windows on.
export WINEPREFIX="$build/wine-prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

# The first start creates the prefix, bounded so it can never hang the run, and
# under a lock: ctest may start two programs under Wine at once, and the second
# must not use a prefix that is half made. The registry reaches the disk when
# the wineserver ends, so the lock is held until then.
(
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        timeout 300 "$wine" wineboot.exe --init
        timeout 60 "$wineserver" -w || true
    fi
) 9>"$build/wine-prefix.lock"
