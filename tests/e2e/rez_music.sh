#!/usr/bin/env bash
# "rez" plays its tune: "背景音乐" starts it, the item again stops it, and closing the window
# while it plays stops it too. SDL's disk driver records what the program plays.
source "$(dirname "$0")/lib.sh"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/music.raw"
start_desktop
start_melvogames
wait_window "$LAUNCHER_TITLE" >/dev/null

# The strip alone plays nothing and never loads the mixer's libraries; a game that plays loads
# them as it opens, ahead of its first sound.
mixer_loaded() { grep -q libSDL2_mixer "/proc/$MELVO_PID/maps"; }
sleep 2
! mixer_loaded || fail "the strip alone loaded the mixer"
game=$(open_game 23 rez '567 *')
wait_until 5 mixer_loaded || fail "rez opened without loading the mixer"
read -r x y _ h < <(geometry "$game")
menu=$((h - 382)) # the menu bar's height

# The loudest sample of the last SECONDS of the recording (signed 16-bit stereo at 44.1 kHz).
recent_peak() {
    python3 - "$SDL_DISKAUDIOFILE" "$1" <<'EOF'
import array, os, sys
path, seconds = sys.argv[1], float(sys.argv[2])
samples = array.array("h")
if os.path.exists(path):
    with open(path, "rb") as raw:
        size = os.fstat(raw.fileno()).st_size
        raw.seek(max(0, size - int(seconds * 44100) * 4) // 4 * 4)
        data = raw.read()
        samples.frombytes(data[: len(data) // 2 * 2])
print(max((abs(s) for s in samples), default=0))
EOF
}
sounding() { [ "$(recent_peak 0.3)" -gt 1000 ]; }
silent() { [ "$(recent_peak 0.3)" -lt 50 ]; }

# The first item of the first menu, "游戏选项", is "背景音乐".
toggle_music() {
    click_at $((x + 30)) $((y + menu / 2))
    sleep 0.3
    xdotool key Down Return
}

toggle_music
wait_until 8 sounding || fail "the tune does not sound (peak $(recent_peak 0.3))"
shot playing

toggle_music
wait_until 2 silent || fail "the tune goes on after the item stopped it"
sleep 0.5
silent || fail "the tune sounds again after it stopped"

toggle_music
wait_until 8 sounding || fail "the tune does not sound the second time"
xdotool key ctrl+q
wait_no_window 'rez' 5
wait_until 2 silent || fail "the tune goes on after the window closed"
wait_window "$LAUNCHER_TITLE" 5 >/dev/null
echo "ok"
