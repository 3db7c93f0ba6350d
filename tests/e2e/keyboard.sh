#!/usr/bin/env bash
# The strip and 华容道 from the keyboard alone: the focus starts on "rez" with no ring, the
# Down arrow rings "华容道", Enter opens it; from "重新开始", which has the focus, two Tabs
# reach 张飞, two Downs the bottom-left soldier, Shift and Right slide it into the exit cell;
# Tab three times reaches "退出游戏", Enter closes.
source "$(dirname "$0")/lib.sh"
start_desktop
start_melvogames
launcher=$(wait_window "$LAUNCHER_TITLE")
xdotool windowactivate --sync "$launcher"

# The strip's 华容道 button, in a screenshot.
slider_button() {
    convert "$SHOTS/$TEST_NAME-$1.png" -crop "54x37+$((LAUNCHER_X + 27))+$((LAUNCHER_Y + 71))" \
        +repage -format '%#' info:
}
wait_until 5 'shot strip-before' || fail "no screenshot"
before=$(slider_button strip-before)
xdotool key Down
wait_until 5 'shot strip-ring && [ "$(slider_button strip-ring)" != "$before" ]' ||
    fail "the Down arrow shows no focus ring on 华容道"
xdotool key Return

game=$(wait_window '华容道')
wait_no_window "$LAUNCHER_TITLE" 5
read -r x y _ _ < <(geometry "$game")
wait_until 5 'shot before && share_is "$(navy_share before 1 4)" high' ||
    fail "the exit cell is not empty at the start"

# Past 退出游戏 to 张飞, Down to 马超, Down to the soldier below him, then slide it right.
xdotool key --delay 100 Tab Tab Down Down shift+Right
wait_until 5 'shot after && share_is "$(navy_share after 0 4)" high' ||
    fail "the bottom-left cell is not empty after Shift+Right"
share_is "$(navy_share after 1 4)" low || fail "the soldier did not arrive in the exit cell"
share_is "$(navy_share after 2 4)" low && fail "the soldier moved more than one cell"

xdotool key --delay 100 Tab Tab Tab Return # 兵四, 重新开始, 退出游戏
wait_no_window '华容道' 5
wait_window "$LAUNCHER_TITLE" 5 >/dev/null
kill -0 "$MELVO_PID" || fail "melvogames ended"
echo "ok"
