#!/usr/bin/env bash
# At QT_SCALE_FACTOR=2 every window is twice its size in pixels and lies on the screen, and
# pictures, text and the mallet are drawn from their doubles, not from single pixels doubled.
source "$(dirname "$0")/lib.sh"
# A screen twice the usual size, so the program sees the usual 1024 x 768.
start_desktop --no-tray --screen 2048x1536
export QT_SCALE_FACTOR=2
RATIO=2
source "$(dirname "$0")/scaled_desktop.bash"
check_scaled_program
