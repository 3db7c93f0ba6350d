#!/usr/bin/env bash
# Installed as a desktop game: the layout under a prefix, the menu entry, the icons and the
# AppStream data; the installed program started from the user's home as a menu starts it;
# the Debian package's contents, dependencies and lintian's verdict.
# Usage: install.sh <build folder> <screenshot folder>
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
# Packaging and lintian take long: the test's own limit stays under ctest's.
E2E_TIME_LIMIT=280
source "$root/tests/e2e/lib.sh" "$build/bin" "$2"
APP_ID=com.example.orvane.melvogames

# --- Layout under a prefix.
prefix="$WORK/prefix"
cmake --install "$build" --prefix "$prefix" >"$WORK/install.log" 2>&1 ||
    fail "cmake --install failed: $(tail -n 5 "$WORK/install.log")"
lib="$prefix/lib/melvogames"
for file in melvogames 'Orvane&Zizor'; do
    [ -f "$lib/$file" ] && [ -x "$lib/$file" ] || fail "no program lib/melvogames/$file"
done
cmp -s "$build/bin/Orvane&Zizor.dll" "$lib/Orvane&Zizor.dll" || fail "the settings file differs"
diff -r "$build/bin/DAT" "$lib/DAT" >/dev/null || fail "lib/melvogames/DAT differs from the build's"
cmp -s "$build/bin/translations/melvogames_en.qm" "$lib/translations/melvogames_en.qm" ||
    fail "the English catalogue is not installed beside the program"
# A relative link: it holds under any prefix and inside the package.
[ "$(readlink "$prefix/bin/melvogames")" = ../lib/melvogames/melvogames ] ||
    fail "bin/melvogames is not a link to the program: $(ls -l "$prefix/bin/melvogames" 2>&1)"

desktop="$prefix/share/applications/$APP_ID.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the menu entry"
for line in Icon=melvogames Exec=melvogames 'Categories=Game;LogicGame;' 'Name=melvogames'; do
    grep -qxF "$line" "$desktop" || fail "the menu entry lacks $line"
done
grep -q '^Name\[zh_CN\]=' "$desktop" && grep -q '^Keywords\[zh_CN\]=' "$desktop" ||
    fail "the menu entry has no Chinese name or keywords"

metainfo="$prefix/share/metainfo/$APP_ID.metainfo.xml"
appstreamcli validate --no-net "$metainfo" >"$WORK/appstream.log" 2>&1 ||
    fail "appstreamcli rejects the metainfo: $(cat "$WORK/appstream.log")"
grep -qF "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch the installed menu entry"
version=$(sed -n 's/^project(melvogames VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
grep -qF "<release version=\"$version\"" "$metainfo" || fail "no release $version in the metainfo"
screenshots=$(sed -n 's|.*<image>.*/\([^/]*\)</image>.*|\1|p' "$metainfo")
[ "$(echo "$screenshots" | wc -l)" -ge 2 ] || fail "fewer than two screenshots"
for picture in $screenshots; do
    [ -f "$root/docs/$picture" ] || fail "screenshot $picture is not in docs/"
done

# Every icon size, each a tile with see-through corners around an opaque middle.
for n in 16 24 32 48 64 96 128 256; do
    icon="$prefix/share/icons/hicolor/${n}x${n}/apps/melvogames.png"
    [ "$(identify -format '%w %h' "$icon" 2>/dev/null)" = "$n $n" ] || fail "no ${n}x$n icon"
    alpha=$(convert "$icon" -alpha extract -format '%[fx:p{0,0}] %[fx:p{w/2,h/2}]' info:)
    awk -v a="$alpha" 'BEGIN { split(a, v, " "); exit !(v[1] < 0.5 && v[2] == 1) }' ||
        fail "the ${n}x$n icon's corner and middle alpha are $alpha"
done
# The small icons are drawn for their size, not the large one shrunk: compared with it
# they differ clearly (a shrunk copy of a copy stays within a few per cent).
icons="$prefix/share/icons/hicolor"
for n in 16 24; do
    convert "$icons/256x256/apps/melvogames.png" -resize "${n}x$n" "$WORK/shrunk.png"
    difference=$(compare -metric RMSE "$icons/${n}x$n/apps/melvogames.png" "$WORK/shrunk.png" \
        null: 2>&1 || true)
    difference=$(echo "$difference" | sed 's/.*(\(.*\))/\1/')
    awk -v d="$difference" 'BEGIN { exit !(d > 0.08) }' ||
        fail "the ${n}x$n icon is the large one shrunk (difference $difference)"
done

# --- Started as a menu starts it: through the link, from the user's home.
rm -f "$XDG_CONFIG_HOME/melvogames/Orvane&Zizor.dll" # the companion shows its window
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/audio.raw"
start_desktop
# The menu entry promises start-up notification: the program ends the launch sequence.
xev -root -event property >"$WORK/root-events.log" 2>&1 &
PIDS+=($!)
# xev listens once it reports a property set on the root window.
wait_until 10 'xprop -root -f _MELVO_PROBE 8s -set _MELVO_PROBE 1 &&
    grep -q _MELVO_PROBE "$WORK/root-events.log"' || fail "xev does not report root properties"
(cd "$HOME" && DESKTOP_STARTUP_ID=install-test_TIME0 exec "$prefix/bin/melvogames") \
    >"$WORK/melvogames.log" 2>&1 &
MELVO_PID=$!
PIDS+=($MELVO_PID)
strip=$(wait_window "$LAUNCHER_TITLE")
grep -qx 'StartupNotify=true' "$desktop" || fail "the menu entry does not ask for start-up notification"
wait_until 5 "grep -q _NET_STARTUP_INFO_BEGIN '$WORK/root-events.log'" ||
    fail "melvogames sent no start-up notification"
wait_until 5 "[ \"\$(geometry $strip)\" = '909 321 115 419' ]" ||
    fail "the strip is at $(geometry "$strip"), not in the corner"

companion=$(wait_window 'Orvane软件&战略伙伴')
companion_pid=$(xdotool getwindowpid "$companion")
PIDS+=("$companion_pid")
[ "$(readlink "/proc/$companion_pid/exe")" = "$lib/Orvane&Zizor" ] ||
    fail "the companion came from $(readlink "/proc/$companion_pid/exe")"
read -r x y w h < <(geometry "$companion")
click_at $((x + 35 + 24 + 2 + 38)) $((y + 15 + 349 + 4 + 2 + 12)) # its close button
wait_until 5 "! kill -0 $companion_pid" || fail "the companion did not close"

game=$(open_game 218 '快速算' '528 326')
read -r x y w h < <(geometry "$game")
click_at $((x + 436 + 37)) $((y + 138 + 12)) # 开始
wait_until 5 "shot dealt && four_cards $x $y dealt" || expect_four_cards "$x" "$y" dealt
click_at $((x + 436 + 37)) $((y + 241 + 12)) # 退出
wait_no_window '快速算' 5
wait_window "$LAUNCHER_TITLE" 5 >/dev/null

# 救神族 plays its sound when the story box is answered, then loses the arbiter, asks and
# goes back to the launcher on Cancel.
point_at 60 400
story=$(open_game 120 '=Zirel=询问:拯救\[仲裁者\]\?')
audio_before=$(stat -c %s "$WORK/audio.raw" 2>/dev/null || echo 0)
xdotool windowactivate --sync "$story" key --clearmodifiers Return
wait_window '救神族' >/dev/null
# Seconds of sound (from the first sound to the last) written since the story box.
sounding() {
    tail -c +$((audio_before + 1)) "$WORK/audio.raw" |
        sox -t raw -r 44100 -e signed -b 16 -c 2 - -n silence 1 0.005 1% reverse \
            silence 1 0.005 1% reverse stat 2>&1 | awk '/Length \(seconds\)/ {print $3}'
}
# Half a second of sound: the game's own WAV1.wav, not the short default beep that stands in
# for a missing file.
wait_until 5 'awk -v s="$(sounding)" "BEGIN { exit !(s > 0.3) }"' ||
    fail "the story was not followed by DAT/WAV1.wav ($(sounding) seconds of sound)"
shot rescue
sky=$(convert "$SHOTS/$TEST_NAME-rescue.png" -crop 1024x600+0+0 -colorspace Gray -format '%[fx:mean]' info:)
awk -v m="$sky" 'BEGIN { exit !(m > 0.03) }' || fail "no background picture ($sky)"
question=$(wait_window '=Zirel=询问:你还有信心拯救\[仲裁者\],拯救神族吗\?' 8)
xdotool windowactivate --sync "$question" key --clearmodifiers Escape
wait_no_window '救神族' 5
wait_window "$LAUNCHER_TITLE" 5 >/dev/null

click_launcher_button 365 # 退出
wait_until 5 "! kill -0 $MELVO_PID" || fail "退出 did not end melvogames"
wait "$MELVO_PID" && code=0 || code=$?
[ "$code" -eq 0 ] || fail "melvogames ended with $code"

# --- The Debian package, from the same build.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$WORK/package" >"$WORK/cpack.log" 2>&1 ||
    fail "cpack failed: $(tail -n 20 "$WORK/cpack.log")"
deb=$(ls "$WORK/package"/*.deb)
dpkg-deb --contents "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' \
    >"$WORK/contents"
for entry in ./usr/lib/melvogames/melvogames './usr/lib/melvogames/Orvane&Zizor' \
    './usr/lib/melvogames/Orvane&Zizor.dll' ./usr/lib/melvogames/DAT/1.bmp \
    ./usr/lib/melvogames/DAT/vrn1.mid './usr/games/melvogames -> ../lib/melvogames/melvogames' \
    "./usr/share/applications/$APP_ID.desktop" "./usr/share/metainfo/$APP_ID.metainfo.xml" \
    ./usr/share/icons/hicolor/16x16/apps/melvogames.png \
    ./usr/share/icons/hicolor/256x256/apps/melvogames.png \
    ./usr/share/doc/melvogames/copyright ./usr/share/doc/melvogames/changelog.gz \
    ./usr/share/man/man6/melvogames.6.gz; do
    grep -qxF "$entry" "$WORK/contents" || fail "the package lacks $entry"
done
# Debian keeps games in /usr/games: the command is there, and the menu entry names it.
grep -q '^\./usr/bin/' "$WORK/contents" && fail "the package has /usr/bin besides /usr/games"
dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/applications/$APP_ID.desktop" |
    grep -x 'Exec=/usr/games/melvogames' >/dev/null || fail "the packaged menu entry does not start /usr/games/melvogames"
[ "$(grep -c '^\./usr/lib/melvogames/DAT/[^/][^/]*$' "$WORK/contents")" = \
    "$(find "$build/bin/DAT" -type f | wc -l)" ] || fail "the package's DAT/ is not the build's"
# Free software: the package says so in its copyright file and in its AppStream data.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/melvogames/copyright >"$WORK/copyright"
grep -qx 'License: GPL-3.0+' "$WORK/copyright" && ! grep -q 'all-rights-reserved' "$WORK/copyright" ||
    fail "the packaged copyright file is not GPL-3.0+: $(grep '^License:' "$WORK/copyright")"
dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/metainfo/$APP_ID.metainfo.xml" >"$WORK/metainfo"
grep -qF '<project_license>GPL-3.0-or-later</project_license>' "$WORK/metainfo" ||
    fail "the packaged AppStream data names no GPL-3.0-or-later project licence"
depends=$(dpkg-deb --field "$deb" Depends)
for package in libqt6widgets6 libsdl2-mixer-2.0-0 libxcb-xinerama0 libc6 fonts-arphic-uming \
    fonts-arphic-ukai fonts-wqy-zenhei; do
    [[ ", $depends," == *", $package"[\ ,]* ]] || fail "the package does not depend on $package: $depends"
done
lintian --fail-on error,warning "$deb" >"$WORK/lintian.log" 2>&1 ||
    fail "lintian reports errors or warnings: $(cat "$WORK/lintian.log")"
grep '^[WE]:' "$WORK/lintian.log" | sed 's/^/lintian: /' || true
echo "ok"
