#!/usr/bin/env bash
# "华容道" from the launcher: drag the bottom-left soldier one cell right, the clock runs,
# "退出游戏" brings the launcher back.
source "$(dirname "$0")/lib.sh"
start_accessibility
start_desktop
start_melvogames
wait_window "$LAUNCHER_TITLE" >/dev/null

# 535 x 366 inside a two-pixel border.
game=$(open_game 71 '华容道' '539 370')
wait_no_window "$LAUNCHER_TITLE" 5
read -r x y w h < <(geometry "$game")
# Its frame is centred: the title bar pushes the client area down a little.
[ $((x - (1024 - w) / 2)) -ge 0 ] && [ $((x - (1024 - w) / 2)) -le 2 ] &&
    [ $((y - (768 - h) / 2)) -ge 0 ] && [ $((y - (768 - h) / 2)) -le 30 ] ||
    fail "the puzzle window is at $x $y, not in the middle of the screen"

# The board drawn: a piece in the bottom-left cell.
wait_until 5 'shot before && share_is "$(navy_share before 0 4)" low' ||
    fail "no piece in the bottom-left cell"
# The exit cell beside it is empty but for the red exit text.
share_is "$(navy_share before 1 4)" low && fail "the exit cell is not empty"

# Piece 8 stands in cell (0, 4): drag it 30 pixels right.
px=$((x + 2 + 6 + 37))
py=$((y + 2 + 290 + 35))
point_at "$px" "$py"
xdotool mousedown 1
xdotool mousemove --sync $((px + 15)) "$py"
xdotool mousemove --sync $((px + 30)) "$py"
xdotool mouseup 1
wait_until 5 'shot after && share_is "$(navy_share after 0 4)" high' ||
    fail "the bottom-left cell is not empty after the drag"
share_is "$(navy_share after 1 4)" low || fail "the piece did not arrive in the exit cell"
share_is "$(navy_share after 2 4)" low && fail "the piece moved more than one cell"

wait_until 5 "window_texts '华容道' | grep -x '已过时间：[0-9]*秒'" ||
    fail "the clock shows: $(window_texts '华容道' | grep 时间 || true)"

click_at $((x + 2 + 310 + 126 + 37)) $((y + 2 + 296 + 12)) # 退出游戏
wait_no_window '华容道' 5
wait_window "$LAUNCHER_TITLE" 5 >/dev/null
kill -0 "$MELVO_PID" || fail "melvogames ended"
echo "ok"
