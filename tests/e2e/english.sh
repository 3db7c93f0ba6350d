#!/usr/bin/env bash
# With LANGUAGE=en the program reads English: the strip's instructions box, rez's menu, and
# 快速算's texts and the box its card check answers with.
source "$(dirname "$0")/lib.sh"
export LANGUAGE=en
start_accessibility
start_desktop
start_melvogames
LAUNCHER_TITLE='Melvo Games V1.2'
wait_window "$LAUNCHER_TITLE" >/dev/null

# shows TITLE whole|line TEXT...: whether the window with this title shows each text whole,
# or as a line of a text of several lines (the accessibility bus writes its line breaks as
# "\n"). The window's texts are read once, into $WORK/texts.
shows() {
    local title=$1 how=$2 text
    shift 2
    window_texts "$title" >"$WORK/texts"
    for text in "$@"; do
        if [ "$how" = whole ]; then
            grep -qxF -- "$text" "$WORK/texts" || return 1
        else
            grep -qF -- "\\n$text\\n" "$WORK/texts" || return 1
        fi
    done
}

# expect_texts TITLE whole|line TEXT...: waits until the window shows them all.
expect_texts() {
    wait_until 5 "shows $(printf '%q ' "$@")" ||
        fail "the window '$1' does not show all of: ${*:3}; it shows: $(tr '\n' '|' <"$WORK/texts")"
}

# The instructions box (说明).
click_launcher_button 267
title='Melvo Games V1.21 Notice'
box=$(wait_window "$title" 5)
expect_texts "$title" line 'Runs on Windows 9x/Me, NT, 2000 and XP!' 'Orvane Software Laboratory'
expect_texts "$title" whole OK
import -window "$box" "$SHOTS/$TEST_NAME-instructions.png"
xdotool windowactivate --sync "$box" key --clearmodifiers Return
wait_no_window "$title" 5

# rez's menu.
game=$(open_game 23 rez '567 *')
expect_texts rez whole Options Start Pause 'End Game' Exit
xdotool windowactivate --sync "$game" key Return
sleep 1.5 # the first brick falls a second after the start
import -window "$game" "$SHOTS/$TEST_NAME-rez.png"
xdotool windowactivate --sync "$game" key ctrl+q
wait_no_window rez 5
wait_window "$LAUNCHER_TITLE" 5 >/dev/null

# 快速算: its texts, and the card check's answer, a model text with a number in it.
game=$(open_game 218 'Quick 24' '528 326')
read -r x y w h < <(geometry "$game")
expect_texts 'Quick 24' whole Start Check Hints Exit 'Type the expression below:' \
    '1. Click "Start": four cards are dealt.'
click_at $((x + 436 + 37)) $((y + 138 + 12)) # Start
wait_until 5 "shot dealt && four_cards $x $y dealt" || expect_four_cards "$x" "$y" dealt
import -window "$game" "$SHOTS/$TEST_NAME-points24.png"
xdotool type --delay 40 '99+1+2+3'
xdotool key Return
title='Input error:'
box=$(wait_window "$title" 5)
expect_texts "$title" whole 'At least one of your numbers is not one of the 4 cards dealt' OK
xdotool windowactivate --sync "$box" key --clearmodifiers Return
wait_no_window "$title" 5
expect_texts 'Quick 24' whole Restart
click_at $((x + 436 + 37)) $((y + 241 + 12)) # Exit
wait_no_window 'Quick 24' 5
wait_window "$LAUNCHER_TITLE" 5 >/dev/null
echo "ok"
