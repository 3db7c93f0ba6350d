#!/usr/bin/env bash
# What a screen reader finds through AT-SPI: the strip's buttons named for their games and
# pressed through their action, 华容道's named pieces with their places, the clock, 快速算's
# cards with their values and its named text box, rez's playing field with its state, the
# about window's close bar as a button.
source "$(dirname "$0")/lib.sh"
A11Y="$(dirname "$0")/a11y.py"
# python3-pyatspi is the system Python's package, whatever python3 comes first on the path.
a11y() { /usr/bin/python3 "$A11Y" "$@"; }
start_accessibility
start_desktop
start_melvogames
wait_window "$LAUNCHER_TITLE" >/dev/null

# in_tree TITLE ROLE NAME [DESCRIPTION [ACTION]]: whether the last reading of the tree has,
# in the shown window with that title, such an object (a name matching the regular
# expression NAME whole; with that description and action when they are given, not empty).
in_tree() {
    awk -F'\t' -v t="$1" -v r="$2" -v n="$3" -v d="${4-}" -v a="${5-}" '
        $1 == t && $3 == r && $4 ~ ("^" n "$") && (d == "" || $5 == d) &&
        (a == "" || index("," $6 ",", "," a ",")) { found = 1 }
        END { exit !found }' "$WORK/tree"
}
read_tree() { a11y tree >"$WORK/tree"; }
# expect ARGUMENTS-OF-in_tree: the tree is read again until it has the object, for 5 s.
expect() {
    in_tree "$@" && return 0
    wait_until 5 "read_tree && in_tree $(printf '%q ' "$@")" ||
        fail "no $2 '$3' ${4:+($4) }in window '$1'; it shows:
$(awk -F'\t' -v t="$1" '$1 == t' "$WORK/tree" | head -n 60)"
}
press() { a11y press "$1" "$2"; }

read_tree
expect "$LAUNCHER_TITLE" frame "$LAUNCHER_TITLE"
for name in 'rez，方块下落游戏' '华容道，滑块游戏' '救神族，救援游戏' 'zuz，打小狗游戏' \
    '快速算，24点纸牌游戏' '说明' '关于' '退出'; do
    expect "$LAUNCHER_TITLE" 'push button' "$name" '' Press
done

# 华容道, opened through the button's action.
press "$LAUNCHER_TITLE" '华容道，滑块游戏'
wait_window '华容道' >/dev/null
expect '华容道' frame '华容道'
expect '华容道' panel '华容道棋盘'
expect '华容道' 'push button' '曹操' '第1行，第2列'
expect '华容道' 'push button' '兵三' '第5行，第1列'
expect '华容道' label '已过时间：[0-9]+秒' 时钟
press '华容道' '退出游戏'
wait_no_window '华容道' 5
wait_window "$LAUNCHER_TITLE" 5 >/dev/null

# 快速算: the cards tell their values once dealt.
press "$LAUNCHER_TITLE" '快速算，24点纸牌游戏'
wait_window '快速算' >/dev/null
expect '快速算' text '数学表达式'
expect '快速算' label '使用时间：' 时钟
press '快速算' '开始'
card_values() {
    awk -F'\t' '$1 == "快速算" && $3 == "image" && $4 ~ /^第[1-4]张牌$/ &&
        $5 ~ /^([1-9]|1[0-3])点$/ { n++ } END { exit n != 4 }' "$WORK/tree"
}
wait_until 5 'read_tree && card_values' ||
    fail "the cards tell no values: $(grep 张牌 "$WORK/tree" | tr '\t\n' ' |' || true)"
press '快速算' '退出'
wait_no_window '快速算' 5
wait_window "$LAUNCHER_TITLE" 5 >/dev/null

# rez: the playing field says what it is and how to start.
press "$LAUNCHER_TITLE" 'rez，方块下落游戏'
rez=$(wait_window 'rez')
expect rez canvas 'rez游戏区，方块井' '按回车键开始'
xdotool windowactivate --sync "$rez" key alt+F4
wait_window "$LAUNCHER_TITLE" 5 >/dev/null

# The about window's close bar is a button that closes it.
press "$LAUNCHER_TITLE" '关于'
wait_window '关于Zirel' >/dev/null
expect '关于Zirel' 'push button' '关闭' '' Press
press '关于Zirel' '关闭'
wait_no_window '关于Zirel' 5
wait_window "$LAUNCHER_TITLE" 5 >/dev/null
kill -0 "$MELVO_PID" || fail "melvogames ended"
echo "ok"
