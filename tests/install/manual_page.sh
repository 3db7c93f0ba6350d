#!/usr/bin/env bash
# The manual page tells where the program folder lies (both programs, the companion's
# settings file, DAT/): under the prefix the installation went to, as a user's own prefix
# and as the Debian package installs it (staged, then under /usr).
source "$(dirname "$0")/../e2e/lib.sh"
build=$(cd "$BIN_DIR/.." && pwd)
[ -f "$build/cmake_install.cmake" ] || fail "no build folder above $BIN_DIR"

manual_folder() { # the FILES entry of the installed page, as man shows it
    zcat "$1/share/man/man6/melvogames.6.gz" | sed -n '/^\.SH FILES/,/^\.SH/p' |
        sed -n 's/^\.I "\{0,1\}\([^"]*\)"\{0,1\}$/\1/p' | head -n1 | sed 's/\\-/-/g'
}

prefix="$WORK/my prefix-1"
cmake --install "$build" --prefix "$prefix" >"$WORK/install.log" 2>&1 ||
    fail "cmake --install failed: $(tail -n 5 "$WORK/install.log")"
[ "$(manual_folder "$prefix")" = "$prefix/lib/melvogames/" ] ||
    fail "the page installed under $prefix names $(manual_folder "$prefix")"
[ -x "$prefix/lib/melvogames/Orvane&Zizor" ] || fail "the page names a folder without the companion"

# As cpack stages the Debian package: DESTDIR, prefix /usr.
DESTDIR="$WORK/stage" cmake --install "$build" --prefix /usr >"$WORK/install.log" 2>&1 ||
    fail "staged install failed: $(tail -n 5 "$WORK/install.log")"
[ "$(manual_folder "$WORK/stage/usr")" = /usr/lib/melvogames/ ] ||
    fail "the staged page names $(manual_folder "$WORK/stage/usr")"
echo "ok"
