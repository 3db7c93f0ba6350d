#!/usr/bin/env bash
# "救神族" without a picture it needs (DAT/ee.ico missing, then DAT/bj11.jpg damaged): after
# the story the player is told which picture could not be read, and is back at the launcher
# with the pointer, instead of before a black screen with no way out.
source "$(dirname "$0")/lib.sh"

program="$WORK/program"
cp -r "$BIN_DIR/." "$program"
cp "$program/DAT/ee.ico" "$program/DAT/bj11.jpg" "$WORK/"

start_accessibility
start_desktop

ERROR_TITLE='Melvo游戏集v1.21'
story_title='=Zirel=询问:拯救\[仲裁者\]\?'

# without CASE TEXT: opens the game from a fresh melvogames and expects TEXT in the error box.
without() {
    start_melvogames "$program"
    wait_window "$LAUNCHER_TITLE" >/dev/null
    click_launcher_button 120
    local story box launcher x y w
    story=$(wait_window "$story_title" 10)
    xdotool windowactivate --sync "$story" key --clearmodifiers Return
    box=$(wait_window "$ERROR_TITLE" 10)
    wait_until 5 "window_texts '$ERROR_TITLE' | grep -xF '$2'" ||
        fail "$1: the box says: $(window_texts "$ERROR_TITLE" | tr '\n' '|')"
    shot "$1-told"
    wait_until 3 "! pointer_hidden" || fail "$1: the pointer is hidden while the box is up"
    xdotool windowactivate --sync "$box" key --clearmodifiers Return
    wait_no_window "$ERROR_TITLE" 5
    wait_no_window '救神族' 5
    wait_window "$LAUNCHER_TITLE" 5 >/dev/null
    launcher=$(visible_window "$LAUNCHER_TITLE")
    read -r x y w _ < <(geometry "$launcher")
    point_at $((x + w / 2)) $((y + 5))
    sleep 0.3
    pointer_hidden && fail "$1: the pointer stays hidden at the launcher"
    [ -z "$(visible_window "$ERROR_TITLE")" ] || fail "$1: the error was told again"
    shot "$1-back"
    kill -0 "$MELVO_PID" || fail "$1: melvogames ended"
    # This instance is done; the next case needs a fresh one.
    kill "$MELVO_PID"
    wait "$MELVO_PID" 2>/dev/null || true
}

rm "$program/DAT/ee.ico"
without missing-arbiter 'Cannot open file DAT/ee.ico'
cp "$WORK/ee.ico" "$program/DAT/ee.ico"

printf '\377\330\377 this is no picture' >"$program/DAT/bj11.jpg"
without damaged-background 'Bitmap image is not valid'
echo "ok"
