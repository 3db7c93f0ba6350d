# Shared set-up for the end-to-end tests: a private X server (1024 x 768) with a window
# manager and a task bar holding a tray, the program folder, and small helpers.
# Each test script sources this file with: <program folder> <screenshot folder>.
set -euo pipefail

BIN_DIR=$(cd "$1" && pwd)
SHOTS=$2
mkdir -p "$SHOTS"
TEST_NAME=$(basename "$0" .sh)
WORK=$(mktemp -d "/tmp/melvo-e2e-$TEST_NAME.XXXXXX")
export XDG_RUNTIME_DIR="$WORK/runtime"
export HOME="$WORK/home"
mkdir -p -m 0700 "$XDG_RUNTIME_DIR" "$HOME"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
export SDL_AUDIODRIVER=dummy

PIDS=()
cleanup() {
    local status=$?
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$WORK"
    exit $status
}
trap cleanup EXIT

fail() {
    echo "FAIL [$TEST_NAME]: $*" >&2
    shot "failure" || true
    if [ -s "$WORK/melvogames.log" ]; then
        echo "--- melvogames said:" >&2
        tail -n 40 "$WORK/melvogames.log" >&2
    fi
    exit 1
}

start_desktop() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
    PIDS+=($!)
    for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.05; done
    [ -s "$WORK/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$WORK/display")"
    openbox --sm-disable >/dev/null 2>&1 &
    PIDS+=($!)
    wait_until 5 "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" ||
        fail "openbox did not start"
    tint2 >/dev/null 2>&1 &
    PIDS+=($!)
    wait_until 5 "xprop -root _NET_SYSTEM_TRAY_S0 >/dev/null 2>&1 || xdotool search --class tint2 >/dev/null" ||
        fail "tint2 did not start"
    sleep 0.5
}

# wait_until SECONDS COMMAND: polls the shell command every 50 ms.
wait_until() {
    local deadline=$((SECONDS + $1))
    while [ $SECONDS -lt $deadline ]; do
        if (eval "$2") >/dev/null 2>&1; then return 0; fi
        sleep 0.05
    done
    return 1
}

shot() {
    import -window root "$SHOTS/$TEST_NAME-$1.png" 2>/dev/null
}

# Starts melvogames from the given folder (default: the program folder) and remembers it.
start_melvogames() {
    local folder=${1:-$BIN_DIR}
    (cd "$folder" && exec ./melvogames) >"$WORK/melvogames.log" 2>&1 &
    MELVO_PID=$!
    PIDS+=($MELVO_PID)
}

# The id of the visible window with exactly this title, or nothing.
visible_window() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1
}

wait_window() {
    wait_until "${2:-10}" "[ -n \"\$(xdotool search --onlyvisible --name '^$1\$' 2>/dev/null)\" ]" ||
        fail "no visible window '$1'"
    visible_window "$1"
}

wait_no_window() {
    wait_until "${2:-10}" "[ -z \"\$(xdotool search --onlyvisible --name '^$1\$' 2>/dev/null)\" ]" ||
        fail "window '$1' is still visible"
}

# "X Y W H" of a window, from the X server.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^  Width/ {w=$NF} /^  Height/ {h=$NF} END {print x, y, w, h}'
}

click_at() {
    xdotool mousemove --sync "$1" "$2" click "${3:-1}"
}

# The tray icon's window: melvogames' small window embedded in the task bar's tray.
tray_icon_window() {
    local id
    for id in $(xdotool search --class melvogames 2>/dev/null); do
        read -r x y w h < <(geometry "$id")
        if [ "$w" -le 64 ] && [ "$h" -le 64 ] && [ "$y" -ge 700 ] && xwininfo -id "$id" | grep -q IsViewable; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

click_tray_icon() {
    local id
    id=$(tray_icon_window) || fail "no tray icon"
    read -r x y w h < <(geometry "$id")
    click_at $((x + w / 2)) $((y + h / 2)) "${1:-1}"
}

LAUNCHER_TITLE='Melvo游戏集V1.2'
# Centre of a launcher button by its top (all buttons are at x 27, 54 x 37).
click_launcher_button() {
    click_at $((909 + 27 + 27)) $((321 + $1 + 18))
}
