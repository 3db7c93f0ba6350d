#!/usr/bin/env bash
# Under a StatusNotifier host (no X tray), the icon is a StatusNotifier item: it registers
# with its tooltip, a click puts the strip away and brings it back, a double click leaves it
# as it was, its menu's one item does what a click does, a click while a window runs hides
# the whole program and the next brings it back, and the strip comes back when the tray goes.
source "$(dirname "$0")/lib.sh"
start_desktop --no-tray
start_session_bus
start_sni_watcher
start_sni_host
bar=$SNI_BAR

start_melvogames
wait_window "$LAUNCHER_TITLE" >/dev/null
wait_sni_item 5
item=$(sni_item)
item_property() {
    gdbus call --session --dest "$item" --object-path /StatusNotifierItem \
        --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem "$1"
}
item_property ToolTip | grep -qF "'Melvo游戏集v1.21*-*'" || fail "tooltip: $(item_property ToolTip)"
menu=$(item_property Menu | grep -o "objectpath '[^']*'" | cut -d"'" -f2)
gdbus call --session --dest "$item" --object-path "$menu" --method com.canonical.dbusmenu.GetLayout -- \
    0 -1 '[]' | grep -qF "'打开或关闭主菜单'" || fail "the menu has no item to show or put away the strip"

# The icon is the first in the bar.
read -r bx by _ bh < <(geometry "$bar")
icon_x=$((bx + bh / 2))
icon_y=$((by + bh / 2))

click_at "$icon_x" "$icon_y"
expect_strip away
shot away
click_at "$icon_x" "$icon_y"
expect_strip shown

# A double click: two presses 120 ms apart, toggling twice.
xdotool click 1 sleep 0.12 click 1
sleep 1 # time for a wrong toggle to show: nothing is meant to change
[ -n "$(visible_window "$LAUNCHER_TITLE")" ] || fail "a double click left the strip away"

# The host opens the item's menu on a right click; its one item acts as a click.
menu_item() {
    local window
    click_at "$icon_x" "$icon_y" 3
    wait_until 5 '[ "$(search_windows --onlyvisible --class "^gtk-sni-tray-standalone$" | wc -l)" -gt 1 ]' ||
        fail "the host opened no menu"
    window=$(search_windows --onlyvisible --class '^gtk-sni-tray-standalone$' | grep -vx "$bar" | head -n1)
    [ -z "${1:-}" ] || shot "$1"
    read -r x y w h < <(geometry "$window")
    click_at $((x + w / 2)) $((y + h / 2))
}
menu_item menu
expect_strip away
menu_item
expect_strip shown

# While a window of the program runs, a click hides the whole program and the next brings
# the window back; the strip stays hidden until that window closes.
expect_covered_toggle click_at "$icon_x" "$icon_y"

# With the strip away, the tray goes: the strip comes back.
click_at "$icon_x" "$icon_y"
expect_strip away
stop_sni_panel
expect_strip shown
echo "ok"
