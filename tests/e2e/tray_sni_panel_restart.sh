#!/usr/bin/env bash
# A panel that restarts ends its StatusNotifier watcher and host and starts them again, the
# host a few seconds after the watcher or at once: each time the icon comes back, and a click
# on it puts the strip away and brings it back. While the panel is gone the strip is shown.
source "$(dirname "$0")/lib.sh"
start_desktop --no-tray
start_session_bus
start_sni_watcher
start_sni_host
start_melvogames
expect_strip shown
wait_sni_item 5

expect_icon_toggles() {
    click_sni_icon
    expect_strip away
    click_sni_icon
    expect_strip shown
}

# With the strip shown; the host registers 3 s after the watcher.
stop_sni_panel
start_sni_watcher
sleep 3
start_sni_host
wait_sni_item 10
shot after-restart
expect_icon_toggles

# With the strip away: it comes back while the panel is gone; watcher and host at once.
click_sni_icon
expect_strip away
stop_sni_panel
expect_strip shown
# Nothing can bring the strip back now, so a click on its background leaves it.
click_at $((909 + 10)) $((321 + 200))
sleep 0.5 # time for a wrong toggle to show: nothing is meant to change
[ "$(strip_geometry)" = "909 321 115 419" ] || fail "the strip went away with no tray: $(strip_geometry)"
start_sni_watcher
start_sni_host
wait_sni_item 10
expect_icon_toggles
echo "ok"
