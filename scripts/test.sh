#!/usr/bin/env bash
# Sets everything up, builds and runs every test; then builds a second time with
# AddressSanitizer and UndefinedBehaviorSanitizer (./build-asan) and runs every test there too.
# Between the two, the Debian package is built and checked (scripts/check-package.sh).
# SORVEX_SKIP_SANITIZE=1 runs the normal suite only.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
(cd "${SORVEX_BUILD_DIR:-build}" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 --timeout 600)
# the Debian package from the same build: built, unpacked, validated, its programs started
bash scripts/check-package.sh
if [ "${SORVEX_SKIP_SANITIZE:-0}" != "1" ]; then
  bash scripts/test-sanitize.sh
fi
