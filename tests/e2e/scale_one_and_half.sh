#!/usr/bin/env bash
# At QT_SCALE_FACTOR=1.5 every window is one and a half times its size in pixels and lies on
# the screen, and pictures, text and the mallet are the doubles scaled down, not single pixels
# enlarged (two of them into three).
source "$(dirname "$0")/lib.sh"
start_desktop --no-tray --screen 1536x1152
export QT_SCALE_FACTOR=1.5
RATIO=1.5
source "$(dirname "$0")/scaled_desktop.bash"
check_scaled_program
