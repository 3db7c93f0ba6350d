# Shared set-up for the end-to-end tests: a private X server (1024 x 768) with a window
# manager and a task bar holding a tray, the program folder, and small helpers.
# Each test script sources this file with: <program folder> <screenshot folder>.
#
# Every process a test starts stays below it: the script runs as a child subreaper, so what a
# program starts detached (the companion, the D-Bus helpers) is handed to the script when its
# parent ends. At the end the started processes (PIDS) are ended by id, and a process still
# alive below the script fails the test, shown with its id and command line.
if [ "${MELVO_E2E_REAPER:-}" != "$$" ]; then
    mapfile -d '' -t command_line </proc/$$/cmdline
    MELVO_E2E_REAPER=$$ exec python3 -c '
import ctypes, os, sys
PR_SET_CHILD_SUBREAPER = 36
if ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
    sys.exit("cannot become a child subreaper: " + os.strerror(ctypes.get_errno()))
os.execvp(sys.argv[1], sys.argv[1:])' "${command_line[@]}"
fi

# A failing command stops the test, inside functions and command substitutions too, and the
# ERR trap says which and where; `cmd || true`, `if cmd` and wait_until conditions stay quiet.
set -eEuo pipefail
shopt -s inherit_errexit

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
# The tests read the Chinese texts, whatever the language of the machine that runs them; a
# test of another language sets LANGUAGE after this file.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
# The studio window that melvogames starts would stand over every game window: the user
# here has chosen not to see it (a test of the companion itself removes this choice).
export XDG_CONFIG_HOME="$HOME/.config"
mkdir -p "$XDG_CONFIG_HOME/melvogames"
printf '[SET]\r\nShowGG=1\r\n' >"$XDG_CONFIG_HOME/melvogames/Orvane&Zizor.dll"

# The processes the test started, ended by id at its end; the logs in $WORK shown on failure.
PIDS=()
LOGS=(melvogames.log)

# "file:line < file:line ...": where the function N levels up was called, innermost first.
call_stack() {
    local i stack="${BASH_SOURCE[$1 + 1]##*/}:${BASH_LINENO[$1]}"
    for ((i = $1 + 1; i < ${#FUNCNAME[@]} - 1; i++)); do
        stack+=" < ${BASH_SOURCE[i + 1]##*/}:${BASH_LINENO[i]}"
    done
    echo "$stack"
}

on_error() { # status line command
    local where="${BASH_SOURCE[1]##*/}:$2" i
    for ((i = 1; i < ${#FUNCNAME[@]} - 1; i++)); do
        where+=" < ${BASH_SOURCE[i + 1]##*/}:${BASH_LINENO[i]}"
    done
    [ "$BASHPID" = "$$" ] || where+=" (in a subshell)"
    echo "ERROR [$TEST_NAME] at $where: \`$3\` ended with $1" >&2
}
trap 'on_error $? $LINENO "$BASH_COMMAND"' ERR
trap 'on_error 143 $LINENO "$BASH_COMMAND"; exit 143' TERM

fail() {
    echo "FAIL [$TEST_NAME] at $(call_stack 1): $*" >&2
    exit 1
}

# Whether the process lives (a zombie does not).
alive() {
    local line
    read -r line 2>/dev/null <"/proc/$1/stat" || return 1
    line=${line##*) }
    [ "${line%% *}" != Z ]
}

# The living processes below this script, one id a line.
descendants() {
    local -A parent=()
    local stat line pid state ppid up depth
    for stat in /proc/[0-9]*/stat; do
        read -r line 2>/dev/null <"$stat" || continue
        pid=${line%% *}
        read -r state ppid _ <<<"${line##*) }"
        [ "$state" = Z ] || parent[$pid]=$ppid
    done
    # This shell's own subshells (it may run in one) are not counted.
    local -A own=()
    for ((up = BASHPID; up != $$ && ${#own[@]} < 64; up = ${parent[$up]:-$$})); do own[$up]=1; done
    for pid in "${!parent[@]}"; do
        [ -z "${own[$pid]:-}" ] || continue
        up=${parent[$pid]}
        for ((depth = 0; depth < 64; depth++)); do
            if [ "$up" = "$$" ]; then
                echo "$pid"
                break
            fi
            [ -n "${parent[$up]:-}" ] || break
            up=${parent[$up]}
        done
    done
}

# Whether none of the given processes lives.
all_ended() {
    local pid
    for pid in "$@"; do ! alive "$pid" || return 1; done
}

# After E2E_TIME_LIMIT seconds (default 150) a test that still runs shows what runs below
# it, and its processes and itself are ended: the script stops where it stands and says where.
watchdog() {
    trap - ERR TERM
    local pid line children=()
    mkfifo "$WORK/watchdog"
    read -r -t "${E2E_TIME_LIMIT:-150}" <>"$WORK/watchdog" || true
    echo "FAIL [$TEST_NAME]: still running after ${E2E_TIME_LIMIT:-150} s; below it run:" >&2
    for pid in $(descendants); do
        read -r line 2>/dev/null <"/proc/$pid/stat" || continue
        line=${line##*) }
        read -r _ line _ <<<"$line"
        echo "  $pid (parent $line): $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)" >&2
        [ "$line" != "$$" ] || children+=("$pid")
    done
    kill -TERM "${children[@]}" $$ 2>/dev/null
}

cleanup() {
    local status=$? pid log left=() ended=()
    trap - ERR TERM
    set +e
    kill "$WATCHDOG" 2>/dev/null
    if [ $status -ne 0 ]; then
        [ -z "${DISPLAY:-}" ] || shot failure 2>/dev/null
        for log in "${LOGS[@]}"; do
            [ -s "$WORK/$log" ] || continue
            echo "--- $log:" >&2
            tail -n 40 "$WORK/$log" >&2
        done
    fi
    # Only ids still below the script: an id that ended early may name another's process now.
    mapfile -t left < <(descendants)
    for pid in "${PIDS[@]}"; do
        [[ " ${left[*]} " == *" $pid "* ]] && kill "$pid" 2>/dev/null && ended+=("$pid")
    done
    wait_until 5 'all_ended "${ended[@]}"' ||
        echo "note [$TEST_NAME]: still alive 5 s after SIGTERM: ${ended[*]}" >&2
    # What the programs started themselves ends with them, or fails the test.
    wait_until 3 '[ -z "$(descendants)" ]'
    mapfile -t left < <(descendants)
    if [ ${#left[@]} -gt 0 ]; then
        echo "FAIL [$TEST_NAME]: processes outlived the test (now killed):" >&2
        for pid in "${left[@]}"; do
            echo "  $pid: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)" >&2
            kill -KILL "$pid" 2>/dev/null
        done
        status=1
    fi
    wait 2>/dev/null
    rm -rf "$WORK"
    exit $status
}
trap cleanup EXIT
watchdog &
WATCHDOG=$!

# wait_until SECONDS COMMAND: polls the shell command every 50 ms, and once more when the
# time is up (on a loaded machine a poll can take long).
wait_until() {
    local deadline
    deadline=$(deadline_after "$1")
    while :; do
        if (eval "$2") >/dev/null 2>&1; then return 0; fi
        [ "${EPOCHREALTIME/[.,]/}" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# The clock (microseconds, as ${EPOCHREALTIME/./}) SECONDS from now.
deadline_after() {
    awk -v now="${EPOCHREALTIME/[.,]/}" -v s="$1" 'BEGIN { printf "%.0f\n", now + s * 1000000 }'
}

# The id of the owner of an X selection (as the tray's _NET_SYSTEM_TRAY_S0), 0 for none.
selection_owner() {
    python3 - "$1" <<'EOF'
import ctypes, sys
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XGetSelectionOwner.restype = ctypes.c_ulong
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
print(x11.XGetSelectionOwner(display, x11.XInternAtom(display, sys.argv[1].encode(), 0)))
EOF
}

# start_desktop [--no-tray] [--screen WxH] [--randr 'XRANDR-ARGUMENTS']... [--xinerama WxH,WxH]
# Xvfb (1024x768 unless told), openbox and, unless told not to, tint2 with its tray. Each
# --randr runs xrandr with those arguments before the window manager starts (monitors, the
# primary output). --xinerama gives an X server without RandR whose screen is made of two
# Xinerama heads side by side (Xephyr, inside an Xvfb that holds its windows).
start_desktop() {
    local tray=1 screen=1024x768 randr=() heads=
    while [ $# -gt 0 ]; do
        case $1 in
        --no-tray) tray= ;;
        --screen) screen=$2 && shift ;;
        --randr) randr+=("$2") && shift ;;
        --xinerama) heads=$2 && shift ;;
        *) fail "start_desktop: unknown option $1" ;;
        esac
        shift
    done
    if [ -n "$heads" ]; then
        start_xinerama "${heads%,*}" "${heads#*,}"
    else
        # The server keeps the monitors set here when their client leaves.
        Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp ${randr[0]:+-noreset} \
            3>"$WORK/display" 2>"$WORK/xvfb.log" &
        PIDS+=($!)
        LOGS+=(xvfb.log)
        wait_until 10 "[ -s '$WORK/display' ]" || fail "Xvfb did not start"
        export DISPLAY=":$(head -n1 "$WORK/display")"
    fi
    local arguments
    for arguments in "${randr[@]}"; do
        # shellcheck disable=SC2086 # the arguments are words
        xrandr $arguments >/dev/null
    done
    openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
    PIDS+=($!)
    LOGS+=(openbox.log)
    # Openbox owns the manager selection and names its check window once it manages the screen.
    wait_until 10 '[ "$(selection_owner WM_S0)" != 0 ] &&
        xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        fail "openbox did not start"
    [ -n "$tray" ] || return 0
    tint2 >"$WORK/tint2.log" 2>&1 &
    PIDS+=($!)
    LOGS+=(tint2.log)
    # The tray is up once it owns the tray selection, the panel once it is on screen.
    wait_until 10 '[ "$(selection_owner _NET_SYSTEM_TRAY_S0)" != 0 ] &&
        [ -n "$(search_windows --onlyvisible --class "^tint2\$")" ]' ||
        fail "tint2 did not start (tray selection owner: $(selection_owner _NET_SYSTEM_TRAY_S0))"
}

# start_xinerama WxH WxH: Xephyr with two screens joined by Xinerama, left and right, and no
# RandR, shown in an Xvfb of their joint size.
start_xinerama() {
    local left=$1 right=$2
    local width=$((${left%x*} + ${right%x*}))
    local height=$((${left#*x} > ${right#*x} ? ${left#*x} : ${right#*x}))
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$WORK/host-display" \
        2>"$WORK/xvfb.log" &
    PIDS+=($!)
    LOGS+=(xvfb.log)
    wait_until 10 "[ -s '$WORK/host-display' ]" || fail "Xvfb did not start"
    DISPLAY=":$(head -n1 "$WORK/host-display")" Xephyr -displayfd 3 -nolisten tcp -extension RANDR \
        +xinerama -screen "${left}+0+0" -origin "${left%x*},0" -screen "${right}+${left%x*}+0" \
        3>"$WORK/display" >"$WORK/xephyr.log" 2>&1 &
    PIDS+=($!)
    LOGS+=(xephyr.log)
    wait_until 10 "[ -s '$WORK/display' ]" || fail "Xephyr did not start"
    export DISPLAY=":$(head -n1 "$WORK/display")"
}

# pointer_image [FILE]: "width height xhot yhot visible|hidden" of the pointer the X server
# shows now (XFixes); with a file name, also writes the pointer's picture there (PAM).
pointer_image() {
    python3 - "${1:-}" <<'EOF'
import ctypes, ctypes.util, sys
class Image(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]
x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
fixes = ctypes.CDLL(ctypes.util.find_library("Xfixes") or "libXfixes.so.3")
x11.XOpenDisplay.restype = ctypes.c_void_p
fixes.XFixesGetCursorImage.restype = ctypes.POINTER(Image)
fixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
image = fixes.XFixesGetCursorImage(x11.XOpenDisplay(None)).contents
pixels = [image.pixels[i] for i in range(image.width * image.height)]
print(image.width, image.height, image.xhot, image.yhot,
      "visible" if any(p >> 24 for p in pixels) else "hidden")
if sys.argv[1]:
    with open(sys.argv[1], "wb") as out:
        out.write(b"P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n"
                  % (image.width, image.height))
        for p in pixels:
            out.write(bytes(((p >> 16) & 255, (p >> 8) & 255, p & 255, (p >> 24) & 255)))
EOF
}

# "width height xhot yhot" of the pointer the X server shows now.
pointer_shape() {
    pointer_image | cut -d' ' -f1-4
}

# Whether the pointer the X server shows now is wholly transparent.
pointer_hidden() {
    [ "$(pointer_image | cut -d' ' -f5)" = hidden ]
}

# wait_pointer SECONDS "w h xhot yhot" [NAME]: the pointer takes that shape in time; with a
# name, its picture is kept beside the screenshots.
wait_pointer() {
    wait_until "$1" "[ \"\$(pointer_shape)\" = '$2' ]" ||
        fail "the pointer is $(pointer_shape), not $2"
    [ -n "${3:-}" ] || return 0
    pointer_image "$WORK/$3.pam" >/dev/null
    convert "$WORK/$3.pam" -scale 400% "$SHOTS/$TEST_NAME-$3.png"
}

# A private session bus for the programs started after it. Needs dbus-daemon and gdbus.
start_session_bus() {
    command -v dbus-daemon >/dev/null && command -v gdbus >/dev/null ||
        fail "a session bus needs dbus-daemon and gdbus (scripts/deps.sh test)"
    dbus-daemon --session --nofork --print-address=3 3>"$WORK/session-bus" >>"$WORK/dbus.log" 2>&1 &
    SESSION_BUS_PID=$!
    PIDS+=($SESSION_BUS_PID)
    LOGS+=(dbus.log)
    wait_until 5 "[ -s '$WORK/session-bus' ]" || fail "the session bus did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$WORK/session-bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# A private session bus with the accessibility bus beside it, on which Qt publishes every
# control of the program: what lets a test read the text of a box. Call before starting
# melvogames. Needs at-spi2-core besides.
start_accessibility() {
    start_session_bus
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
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
    local reply
    reply=$(gdbus call "${@:1:$#-1}" --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.GetConnectionUnixProcessID "$name")
    # gdbus prints "(uint32 28425,)".
    [[ "$reply" =~ ^\(uint32\ ([0-9]+),\)$ ]] || fail "no process id for $name: $reply"
    echo "${BASH_REMATCH[1]}"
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

# search_windows XDOTOOL-SEARCH-ARGUMENTS...: the ids of the windows found, one a line,
# nothing when none is. xdotool stops a search with an X error, and without a word on its
# output, when a window goes away while it reads it (as windows do while a program starts or
# opens a game): such a search is made again, never taken for "no window".
search_windows() {
    local found errors="$WORK/search-errors.$BASHPID" tries
    for ((tries = 0; tries < 50; tries++)); do
        if found=$(xdotool search "$@" 2>"$errors"); then
            echo "$found"
            return 0
        fi
        [ -s "$errors" ] || return 0
    done
    fail "xdotool search $* fails: $(head -n 3 "$errors")"
}

# The id of the visible window with exactly this title (a regular expression), or nothing.
visible_window() {
    search_windows --onlyvisible --name "^$1\$" | head -n1
}

# wait_window TITLE [SECONDS]: waits for a visible window with this title and prints its id.
wait_window() {
    local deadline window
    deadline=$(deadline_after "${2:-10}")
    while :; do
        window=$(visible_window "$1")
        if [ -n "$window" ]; then
            echo "$window"
            return 0
        fi
        [ "${EPOCHREALTIME/[.,]/}" -lt "$deadline" ] || fail "no visible window '$1'"
        sleep 0.05
    done
}

wait_no_window() {
    wait_until "${2:-10}" "[ -z \"\$(visible_window '$1')\" ]" ||
        fail "window '$1' is still visible"
}

# "X Y W H" of a window, from the X server.
geometry() {
    # Without an id xwininfo would wait for a click on a window.
    [ -n "$1" ] || fail "geometry of no window"
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^  Width/ {w=$NF} /^  Height/ {h=$NF} END {print x, y, w, h}'
}

# geometry_is WINDOW "W H" | "X Y W H": whether the window has that size (and place); each
# number may be a shell pattern, as "567 *".
geometry_is() {
    local x y w h
    read -r x y w h < <(geometry "$1")
    # shellcheck disable=SC2053 # the right side is a pattern
    case $(wc -w <<<"$2") in
    2) [[ "$w $h" == $2 ]] ;;
    *) [[ "$x $y $w $h" == $2 ]] ;;
    esac
}

# open_game BUTTON-TOP TITLE [SIZE]: clicks the launcher button, waits for the window with
# this title (a regular expression) and, when given, for its size or place as geometry_is
# takes it, and prints the window's id.
open_game() {
    local window
    click_launcher_button "$1"
    window=$(wait_window "$2")
    if [ -n "${3:-}" ]; then
        wait_until 5 "geometry_is $window '$3'" ||
            fail "window '$2' is at $(geometry "$window"), not $3"
    fi
    echo "$window"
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
    for panel in $(search_windows --class '^tint2$'); do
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
# Where the strip stands: the corner of a 1024 x 768 primary monitor unless a test says other.
LAUNCHER_X=909
LAUNCHER_Y=321
# Centre of a launcher button by its top (all buttons are at x 27, 54 x 37).
click_launcher_button() {
    click_at $((LAUNCHER_X + 27 + 27)) $((LAUNCHER_Y + $1 + 18))
}

# expect_covered_toggle COMMAND...: while a window of the program runs (the about window),
# a tray click (the command) hides the whole program and the next brings the window back;
# the strip stays hidden until that window closes, then comes back to its corner.
expect_covered_toggle() {
    local about x y w h
    click_launcher_button 316
    about=$(wait_window '关于Zirel')
    "$@"
    wait_no_window '关于Zirel' 5
    "$@"
    wait_window '关于Zirel' 5 >/dev/null
    sleep 0.5 # time for a wrong strip to show: nothing is meant to change
    [ -z "$(visible_window "$LAUNCHER_TITLE")" ] || fail "the strip came back while the window runs"
    read -r x y w h < <(geometry "$about")
    click_at $((x + 2 + 126)) $((y + 2 + 348 + 12))
    wait_no_window '关于Zirel' 5
    wait_until 5 '[ "$(geometry "$(visible_window "$LAUNCHER_TITLE")")" = \
            "$LAUNCHER_X $LAUNCHER_Y 115 419" ]' ||
        fail "the strip is not back in its corner: $(geometry "$(visible_window "$LAUNCHER_TITLE")")"
}

# The share of navy pixels in cell (COLUMN, ROW) of 华容道's board, inside its edges, in the
# screenshot named SHOT; the puzzle window's corner is at $x $y. share_is SHARE high|low
# tells whether a cell is empty (high) or holds a piece (low).
navy_share() { # SHOT COLUMN ROW
    convert "$SHOTS/$TEST_NAME-$1.png" \
        -crop "64x61+$((x + 2 + 6 + 74 * $2 + 5))+$((y + 2 + 6 + 71 * $3 + 5))" \
        -fill white -opaque '#000080' -fill black +opaque white -format '%[fx:mean]' info:
}
share_is() { awk -v m="$1" -v op="$2" 'BEGIN { exit !(op == "high" ? m > 0.9 : m < 0.2) }'; }

# Four card faces in the 24-point window whose client area starts at X Y: mostly white inside
# each picture box of the screenshot named. four_cards tells, expect_four_cards fails.
card_whites() {
    local left
    for left in 17 152 288 424; do
        echo "$left $(convert "$SHOTS/$TEST_NAME-$3.png" -crop "89x121+$(($1 + left))+$(($2 + 9))" \
            -fill black +opaque white -format '%[fx:mean]' info:)"
    done
}

four_cards() {
    card_whites "$@" | awk '!($2 > 0.3) { exit 1 }'
}

expect_four_cards() {
    local left whites
    while read -r left whites; do
        awk -v m="$whites" 'BEGIN { exit !(m > 0.3) }' || fail "no card face at $left ($whites)"
    done < <(card_whites "$@")
}

# A StatusNotifier watcher and host (a panel that shows such items, in a bar of its own at the
# bottom of the screen), on the session bus of start_session_bus. Each start replaces the ids
# in WATCHER_PID and HOST_PID, so that a test can end them and start them again.
sni_watcher_property() {
    gdbus call --session --dest org.kde.StatusNotifierWatcher --object-path /StatusNotifierWatcher \
        --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher "$1"
}

start_sni_watcher() {
    command -v status-notifier-watcher >/dev/null ||
        fail "needs status-notifier-watcher (scripts/deps.sh test)"
    status-notifier-watcher >>"$WORK/watcher.log" 2>&1 &
    WATCHER_PID=$!
    PIDS+=($WATCHER_PID)
    [[ " ${LOGS[*]} " == *" watcher.log "* ]] || LOGS+=(watcher.log)
    wait_until 10 'sni_watcher_property IsStatusNotifierHostRegistered' || fail "the watcher did not start"
}

start_sni_host() {
    command -v gtk-sni-tray-standalone >/dev/null ||
        fail "needs gtk-sni-tray-standalone (scripts/deps.sh test)"
    # The host is a GTK program: without the bridge it starts no accessibility bus of its own.
    NO_AT_BRIDGE=1 gtk-sni-tray-standalone --bottom >>"$WORK/host.log" 2>&1 &
    HOST_PID=$!
    PIDS+=($HOST_PID)
    [[ " ${LOGS[*]} " == *" host.log "* ]] || LOGS+=(host.log)
    wait_until 10 'sni_watcher_property IsStatusNotifierHostRegistered | grep -q true' ||
        fail "the host did not register"
    SNI_BAR=$(wait_window gtk-sni-tray-standalone)
}

# Ends the watcher and the host, as a panel that restarts does.
stop_sni_panel() {
    kill "$HOST_PID" "$WATCHER_PID"
    wait_until 5 'all_ended "$HOST_PID" "$WATCHER_PID"' || fail "the watcher or the host did not end"
}

# The bus name of melvogames' registered item; fails when there is none. The watcher lists
# an item by the name it was given, perhaps followed by its object's path.
sni_item() {
    local item
    for item in $(sni_watcher_property RegisteredStatusNotifierItems | grep -o "'[^']*'" |
        tr -d "'" | cut -d/ -f1); do
        [ "$(bus_pid --session "$item")" != "$MELVO_PID" ] || {
            echo "$item"
            return 0
        }
    done
    return 1
}

# wait_sni_item SECONDS: melvogames' item is registered with the watcher and drawn in the bar.
wait_sni_item() {
    wait_until "$1" sni_item ||
        fail "no item of melvogames registered: $(sni_watcher_property RegisteredStatusNotifierItems)"
    wait_until 5 sni_icon_drawn || fail "the bar shows no icon"
}

# Whether the bar shows an icon in its first cell: not one flat colour there.
sni_icon_drawn() {
    local x y w h
    read -r x y w h < <(geometry "$SNI_BAR")
    import -window root -crop "${h}x${h}+${x}+${y}" "$WORK/icon-cell.png" &&
        convert "$WORK/icon-cell.png" -format '%[fx:standard_deviation > 0.05]' info: | grep -qx 1
}

# Clicks the first icon of the host's bar (melvogames' is the only one there).
click_sni_icon() {
    local x y w h
    read -r x y w h < <(geometry "$SNI_BAR")
    click_at $((x + h / 2)) $((y + h / 2)) "${1:-1}"
}

# "X Y W H" of the strip, or "not shown".
strip_geometry() {
    local strip
    strip=$(visible_window "$LAUNCHER_TITLE")
    if [ -n "$strip" ]; then geometry "$strip"; else echo "not shown"; fi
}

# expect_strip shown|away: the strip comes back to its corner, or goes away.
expect_strip() {
    if [ "$1" = shown ]; then
        wait_until 5 '[ "$(strip_geometry)" = "909 321 115 419" ]' ||
            fail "the strip is not shown in its corner: $(strip_geometry)"
    else
        wait_no_window "$LAUNCHER_TITLE" 5
    fi
}
