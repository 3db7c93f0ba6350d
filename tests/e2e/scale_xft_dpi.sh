#!/usr/bin/env bash
# A desktop that sets Xft.dpi to 192 (as desktops do for a high-density screen, in the root
# window's resources) gets the program at scale 2 by itself, with the doubles.
source "$(dirname "$0")/lib.sh"
start_desktop --no-tray --screen 2048x1536
# What `xrdb -merge` would write.
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t192\n')"
xprop -root RESOURCE_MANAGER | grep -q 'Xft.dpi:.*192' || fail "the resources hold no Xft.dpi"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING
RATIO=2
source "$(dirname "$0")/scaled_desktop.bash"
check_scaled_program
