#!/usr/bin/env bash
# Sets everything up, builds and starts the program. Without arguments it runs in demo mode
# against the built-in simulated pump; pass your own arguments (e.g. "Service") to use the
# configured port instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
BUILD_DIR="${SORVEX_BUILD_DIR:-build}"
if [ -x "$BUILD_DIR/src/app/sorvex" ]; then
  if [ $# -eq 0 ]; then set -- --demo; fi
  exec "$BUILD_DIR/src/app/sorvex" "$@"
else
  echo "The main window is not built yet; starting the device simulator instead."
  exec "$BUILD_DIR/sim/sorvex-sim" "$@"
fi
