#!/usr/bin/env bash
# Installs every Debian package the project needs. Idempotent and non-interactive.
set -euo pipefail
PKGS=(cmake g++ make pkg-config
      qt6-base-dev qt6-base-dev-tools qt6-serialport-dev
      qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
      qt6-translations-l10n   # Qt's own texts (standard buttons, file dialogs) in German
      libquazip1-qt6-dev libgl-dev
      xvfb xauth imagemagick fonts-dejavu-core
      python3
      libreoffice-calc-nogui   # tests open saved workbooks the way an operator's spreadsheet program does
      poppler-utils   # tests read the PDF sampling report back with pdftotext
      libxlsxwriter-dev   # benchmark reference only (bench/bench_workbook)
      clang libclang-rt-14-dev   # fuzzing only (scripts/fuzz.sh): clang with libFuzzer and its sanitizers
      dpkg-dev file desktop-file-utils appstream)   # the Debian package and its check (scripts/check-package.sh)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
