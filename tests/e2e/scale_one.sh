#!/usr/bin/env bash
# At scale 1 the windows keep their sizes, the pictures are the pictures themselves pixel for
# pixel and the mallet is 32 x 32: the doubles are left alone.
source "$(dirname "$0")/lib.sh"
start_desktop --no-tray
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
RATIO=1
source "$(dirname "$0")/scaled_desktop.bash"
check_scaled_program
