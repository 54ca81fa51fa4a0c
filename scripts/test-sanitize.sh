#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer into ./build-asan (or
# $SORVEX_ASAN_BUILD_DIR) and runs every test there. Any report ends the test that made it.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${SORVEX_ASAN_BUILD_DIR:-build-asan}"
start=$(date +%s)
# -O1 with line tables: readable reports, and a build and a run that fit the CI's time.
SORVEX_BUILD_DIR="$BUILD_DIR" bash scripts/build.sh -DSORVEX_SANITIZE=ON -DSORVEX_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Sanitize -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -g1"
built=$(date +%s)
# halt_on_error: the first report fails the test; the suppression file holds only faults of
# system libraries, each with its reason.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
cd "$BUILD_DIR"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 --timeout 1200
echo "sanitizer suite: build $((built - start)) s, tests $(( $(date +%s) - built )) s"
