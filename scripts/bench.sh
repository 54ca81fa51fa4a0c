#!/usr/bin/env bash
# Builds and runs every benchmark (bench/), one after the other, and prints their figures.
# bench_ctl (bench/ctl) starts sorvexctl itself as a process: exports ÷ wire time, start to first command.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${SORVEX_BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORVEX_BUILD_BENCH=ON >/dev/null
cmake --build "$BUILD_DIR" --target sorvex_bench_all -j"$(nproc)"
status=0
while IFS= read -r exe; do
  [ -n "$exe" ] || continue
  echo "=== $(basename "$exe")"
  QT_QPA_PLATFORM=offscreen "$exe" || status=1
done < "$BUILD_DIR/bench/benches.txt"
exit $status
