#!/usr/bin/env bash
# Without any display the program says in one line what it needs; where only a Wayland
# compositor runs (weston, headless), it runs on it, says that the strip cannot keep its
# corner there, and draws the strip.
source "$(dirname "$0")/lib.sh"
command -v weston >/dev/null && command -v weston-screenshooter >/dev/null ||
    fail "needs weston (scripts/deps.sh test)"
unset DISPLAY QT_QPA_PLATFORM

status=0
(cd "$BIN_DIR" && exec ./melvogames) >"$WORK/no-display.out" 2>&1 || status=$?
[ "$status" = 1 ] || fail "without a display the program ended with $status, not 1"
[ "$(wc -l <"$WORK/no-display.out")" = 1 ] && grep -q '^melvogames: no display to open' "$WORK/no-display.out" ||
    fail "without a display it said: $(cat "$WORK/no-display.out")"

export WAYLAND_DISPLAY=melvo-e2e
# The screenshooter needs --debug; the pixman renderer needs no GPU.
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --idle-time=0 \
    --debug --socket="$WAYLAND_DISPLAY" >"$WORK/weston.log" 2>&1 </dev/null &
PIDS+=($!)
LOGS+=(weston.log)
wait_until 10 "[ -S '$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY' ]" || fail "weston did not start"

# wayland_shot NAME: the compositor's whole output, kept beside the screenshots.
wayland_shot() {
    rm -f "$WORK"/wayland-screenshot-*.png
    (cd "$WORK" && timeout 10 weston-screenshooter) || fail "weston-screenshooter failed"
    mv "$WORK"/wayland-screenshot-*.png "$SHOTS/$TEST_NAME-$1.png"
}
black_pixels() {
    convert "$SHOTS/$TEST_NAME-$1.png" -fill white +opaque black -fill '#010101' -opaque black \
        -format '%[fx:round((1 - mean) * w * h * 255 / 254)]' info:
}
# Black until the shell has drawn its desktop.
wait_until 10 'wayland_shot desktop && [ "$(black_pixels desktop)" -lt 1000 ]' ||
    fail "the empty desktop holds $(black_pixels desktop) black pixels"

start_melvogames
wait_until 10 "grep -q '^melvogames: on Wayland no window can place itself' '$WORK/melvogames.log'" ||
    fail "no word that the strip cannot place itself"
# The strip's black ground (115 x 419, the balls and their hatching aside) once it is drawn.
wait_until 10 'wayland_shot strip && [ "$(black_pixels strip)" -gt 10000 ]' ||
    fail "no strip drawn: $(black_pixels strip) black pixels"
alive "$MELVO_PID" || fail "melvogames ended"
echo "ok"
