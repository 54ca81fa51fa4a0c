#!/usr/bin/env bash
# Fault soak: runs the program offscreen against the simulated pump with faults on for the
# given minutes (30 unless told) and prints its figures. Exits non-zero on a crash, a reconnect
# slower than 3 s, a device message not shown, or memory growing by more than 5 MB.
#   scripts/soak.sh [minutes] [seed]
set -euo pipefail
cd "$(dirname "$0")/.."
MINUTES="${1:-30}"
SEED="${2:-1}"
BUILD_DIR="${SORVEX_BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" --target sorvex-soak -j"$(nproc)"
set +e
QT_QPA_PLATFORM=offscreen "$BUILD_DIR/soak/sorvex-soak" --minutes "$MINUTES" --seed "$SEED"
rc=$?
set -e
if [ $rc -gt 128 ]; then
  echo "soak: the program CRASHED (signal $((rc - 128)))"
elif [ $rc -ne 0 ]; then
  echo "soak: failed (exit code $rc)"
fi
exit $rc
