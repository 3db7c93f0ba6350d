#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12, when it is missing.
# Usage: deps.sh [run|test]
set -euo pipefail

run_packages=(cmake g++ pkg-config qt6-base-dev libxcb1-dev libxcb-xinerama0-dev libsdl2-mixer-dev
    fonts-arphic-uming fonts-arphic-ukai fonts-wqy-zenhei fonts-dejavu-core
    qt6-translations-l10n qt6-wayland
    qt6-l10n-tools qt6-tools-dev)
# qt6-l10n-tools brings lupdate and lrelease, qt6-tools-dev CMake's qt_add_translations
# (the Qt6LinguistTools package) that builds the catalogues from translations/*.ts.
test_packages=(libgtest-dev libgmock-dev xvfb xauth xdotool x11-utils x11-xserver-utils
    xserver-xephyr imagemagick openbox tint2
    dbus-daemon libglib2.0-bin at-spi2-core python3-pyatspi
    haskell-status-notifier-item-utils haskell-gtk-sni-tray-utils weston
    clang clang-format libclang-rt-14-dev
    desktop-file-utils appstream lintian dpkg-dev file sox python3)

packages=("${run_packages[@]}")
[ "${1:-run}" = test ] && packages+=("${test_packages[@]}")

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
