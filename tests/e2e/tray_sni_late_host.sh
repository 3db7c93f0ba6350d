#!/usr/bin/env bash
# A StatusNotifier host that comes up after the program (a login where the panel is slower
# than the autostarted program): until then the strip cannot be put away; then the icon shows
# and a click on it puts the strip away and brings it back.
source "$(dirname "$0")/lib.sh"
start_desktop --no-tray
start_session_bus
start_melvogames
expect_strip shown
click_at $((909 + 10)) $((321 + 200))
sleep 0.5 # time for a wrong toggle to show: nothing is meant to change
[ "$(strip_geometry)" = "909 321 115 419" ] || fail "the strip went away with no tray: $(strip_geometry)"

start_sni_watcher
sleep 3
start_sni_host
wait_sni_item 10
shot icon
click_sni_icon
expect_strip away
click_sni_icon
expect_strip shown
# A click on the strip's background puts it away now.
click_at $((909 + 10)) $((321 + 200))
expect_strip away
echo "ok"
