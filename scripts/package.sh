#!/usr/bin/env bash
# Builds the Debian package of the program with CPack from the normal build folder ./build (or
# $SORVEX_BUILD_DIR) and prints its path on the last line. Install it with
#   sudo apt install ./build/package/sorvex_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${SORVEX_BUILD_DIR:-build}"
bash scripts/build.sh >&2
rm -f "$BUILD_DIR"/package/*.deb
(cd "$BUILD_DIR" && cpack -G DEB >&2)
shopt -s nullglob
debs=("$BUILD_DIR"/package/*.deb)
if [ ${#debs[@]} -ne 1 ]; then
  echo "package.sh: expected one .deb in $BUILD_DIR/package, found ${#debs[@]}" >&2
  exit 1
fi
realpath "${debs[0]}"
