#!/usr/bin/env bash
# Under QT_SCALE_FACTOR=2 the mallet pointers of "zuz" double with everything else: 64 x 64
# screen pixels with the hot spot where the picture's own hot spot lands.
source "$(dirname "$0")/lib.sh"

# A screen twice the usual size, so the program sees the usual 1024 x 768 at scale 2.
Xvfb -displayfd 3 -screen 0 2048x1536x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
PIDS+=($!)
wait_until 5 "[ -s '$WORK/display' ]" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$WORK/display")"
openbox --sm-disable >/dev/null 2>&1 &
PIDS+=($!)
wait_until 5 "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" ||
    fail "openbox did not start"

export QT_SCALE_FACTOR=2
start_melvogames
launcher=$(wait_window "$LAUNCHER_TITLE")
read -r x y w h < <(geometry "$launcher")
[ "$w $h" = "230 838" ] || fail "the strip is $w x $h screen pixels, not twice 115 x 419"

# "width height xhot yhot" of the pointer the X server shows now (XFixes); with a file name,
# also writes the pointer's picture there.
pointer_shape() {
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
print(image.width, image.height, image.xhot, image.yhot)
if sys.argv[1]:
    with open(sys.argv[1], "wb") as out:
        out.write(b"P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n"
                  % (image.width, image.height))
        for i in range(image.width * image.height):
            p = image.pixels[i]
            out.write(bytes(((p >> 16) & 255, (p >> 8) & 255, p & 255, (p >> 24) & 255)))
EOF
}

# wait_pointer SECONDS "w h xhot yhot" NAME: the pointer takes that shape in time; its
# picture is kept beside the screenshots.
wait_pointer() {
    wait_until "$1" "[ \"\$(pointer_shape)\" = '$2' ]" ||
        fail "the pointer is $(pointer_shape), not $2"
    pointer_shape "$WORK/$3.pam" >/dev/null
    convert "$WORK/$3.pam" -scale 400% "$SHOTS/$TEST_NAME-$3.png"
}

# The "zuz" button: x 27, y 169, 54 x 37 on the strip.
click_at $((x + 2 * (27 + 27))) $((y + 2 * (169 + 18)))
game=$(wait_window 'zuz')
read -r x y w h < <(geometry "$game")
[ "$w $h" = "490 704" ] || fail "the game is $w x $h screen pixels, not twice 245 x 352"

# The mallet (32 x 32, hot spot 9, 22) and the striking mallet (hot spot 14, 14), doubled.
point_at $((x + 120)) $((y + 300))
wait_pointer 5 '64 64 18 44' mallet
xdotool mousedown 1
wait_pointer 2 '64 64 28 28' striking
xdotool mouseup 1
wait_pointer 2 '64 64 18 44' mallet-again
shot game
echo "ok"
