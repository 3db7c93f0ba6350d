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
# The studio window that melvogames starts would stand over every game window: the user
# here has chosen not to see it (a test of the companion itself removes this choice).
export XDG_CONFIG_HOME="$HOME/.config"
mkdir -p "$XDG_CONFIG_HOME/melvogames"
printf '[SET]\r\nShowGG=1\r\n' >"$XDG_CONFIG_HOME/melvogames/Orvane&Zizor.dll"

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

# A private session bus with the accessibility bus beside it, on which Qt publishes every
# control of the program: what lets a test read the text of a box. Call before starting
# melvogames. Needs dbus-daemon, gdbus and at-spi2-core.
start_accessibility() {
    command -v dbus-daemon >/dev/null && command -v gdbus >/dev/null ||
        fail "reading boxes needs dbus-daemon and gdbus (scripts/deps.sh test)"
    dbus-daemon --session --nofork --print-address=3 3>"$WORK/session-bus" >>"$WORK/dbus.log" 2>&1 &
    PIDS+=($!)
    wait_until 5 "[ -s '$WORK/session-bus' ]" || fail "the session bus did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$WORK/session-bus")
    export DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    A11Y_BUS=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.a11y.Bus.GetAddress | sed -n "s/^('\(.*\)',)\$/\1/p")
    [ -n "$A11Y_BUS" ] || fail "the accessibility bus did not start (at-spi2-core)"
    # The session bus started the launcher, the launcher the accessibility bus, and the first
    # call to the registry starts it: end them by id too.
    PIDS+=("$(bus_pid --session org.a11y.Bus)")
    PIDS+=("$(bus_pid --address "$A11Y_BUS" org.freedesktop.DBus)")
    a11y_name org.a11y.atspi.Registry /org/a11y/atspi/accessible/root >/dev/null ||
        fail "the accessibility registry did not start"
    PIDS+=("$(bus_pid --address "$A11Y_BUS" org.a11y.atspi.Registry)")
}

# bus_pid BUS-OPTION... NAME: the process id of the owner of NAME on that bus.
bus_pid() {
    local name=${*: -1}
    gdbus call "${@:1:$#-1}" --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.GetConnectionUnixProcessID "$name" | tr -dc 0-9
}

# "bus path" of each child of an accessible object.
a11y_children() {
    gdbus call --address "$A11Y_BUS" --dest "$1" --object-path "$2" \
        --method org.a11y.atspi.Accessible.GetChildren |
        grep -o "('[^']*', [a-z ]*'[^']*')" | sed "s/^('\([^']*\)', [a-z ]*'\([^']*\)')\$/\1 \2/"
}

a11y_name() {
    gdbus call --address "$A11Y_BUS" --dest "$1" --object-path "$2" \
        --method org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible Name |
        sed -n "s/^(<['\"]\(.*\)['\"]>,)\$/\1/p"
}

# Names of an accessible object's descendants, depth first, one a line.
a11y_descendant_names() {
    local bus path
    while read -r bus path; do
        a11y_name "$bus" "$path" || true
        a11y_descendant_names "$bus" "$path"
    done < <(a11y_children "$1" "$2")
}

# The texts shown in melvogames' window with exactly this title (a label's name is its
# text), one a line; nothing when there is no such window.
window_texts() {
    local app_bus app window_bus window
    while read -r app_bus app; do
        [ "$(a11y_name "$app_bus" "$app")" = melvogames ] || continue
        while read -r window_bus window; do
            [ "$(a11y_name "$window_bus" "$window")" = "$1" ] || continue
            a11y_descendant_names "$window_bus" "$window"
        done < <(a11y_children "$app_bus" "$app")
    done < <(a11y_children org.a11y.atspi.Registry /org/a11y/atspi/accessible/root)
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

# Moves the pointer and waits until it is there. xdotool's --sync waits 15 s for a motion
# that never comes when the pointer is already in place, so that case skips the move.
point_at() {
    local X Y SCREEN WINDOW
    eval "$(xdotool getmouselocation --shell)"
    [ "$X $Y" = "$1 $2" ] || xdotool mousemove --sync "$1" "$2"
}

click_at() {
    point_at "$1" "$2"
    xdotool click "${3:-1}"
}

# The tray icon's window: melvogames' small window that the task bar embeds in its tray.
tray_icon_window() {
    local panel id
    for panel in $(xdotool search --class '^tint2$' 2>/dev/null); do
        id=$(xwininfo -tree -id "$panel" | awk '/\("melvogames" "melvogames"\)/ {print $1; exit}')
        if [ -n "$id" ] && xwininfo -id "$id" | grep -q IsViewable; then
            printf '%d\n' "$id"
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

# Four card faces in the 24-point window whose client area starts at X Y: mostly white inside
# each picture box of the screenshot named.
expect_four_cards() {
    local left whites
    for left in 17 152 288 424; do
        whites=$(convert "$SHOTS/$TEST_NAME-$3.png" -crop "89x121+$(($1 + left))+$(($2 + 9))" \
            -fill black +opaque white -format '%[fx:mean]' info:)
        awk -v m="$whites" 'BEGIN { exit !(m > 0.3) }' || fail "no card face at $left ($whites)"
    done
}
