#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the benchmarks need.
# Quick when everything is there: apt-get runs only for what is missing.
set -euo pipefail
# The fonts the suite draws with (platform/qt/schriften.cpp) and, with fonts-urw-base35, fonts
# that would stand in for missing signs if the suite let them, so that every run shows that
# text measures the same whatever else is installed.
pakete=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev
        libfontconfig-dev fonts-liberation2 fonts-liberation fonts-dejavu-core
        fonts-dejavu-extra fonts-urw-base35 poppler-utils locales desktop-file-utils
        shared-mime-info qt6-translations-l10n)
fehlend=()
for p in "${pakete[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        fehlend+=("$p")
    fi
done
if [ ${#fehlend[@]} -gt 0 ]; then
    echo "Installiere: ${fehlend[*]}"
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${fehlend[@]}"
fi
# The number formatter's tests also run under a German locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    if [ -f /etc/locale.gen ]; then
        $sudo_cmd sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
        grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo_cmd tee -a /etc/locale.gen >/dev/null
        $sudo_cmd locale-gen >/dev/null
    fi
fi
