#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh, reusing the normal build folder), unpacks it into
# a temporary root and checks what a desktop gets from it: both programs, the menu entry, the
# icon, the AppStream metainfo and the README; the menu entry and the metainfo pass their
# validators, and the unpacked programs print the project's version.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${SORVEX_BUILD_DIR:-build}"
APP_ID=org.sorvex.Sorvex

fail() { echo "check-package: $*" >&2; exit 1; }
for tool in dpkg-deb desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done

deb=$(bash scripts/package.sh | tail -n 1)
[ -f "$deb" ] || fail "no package built"
version=$(sed -n 's/^project(Sorvex VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || fail "no version in CMakeLists.txt"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version $(dpkg-deb -f "$deb" Version), project $version"
for field in Maintainer Description Depends; do
  [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "the package has no $field"
done
dpkg-deb -f "$deb" Depends | grep -q 'libqt6' || fail "Depends lists no Qt library: $(dpkg-deb -f "$deb" Depends)"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
for f in usr/bin/sorvex usr/bin/sorvexctl \
         "usr/share/applications/$APP_ID.desktop" \
         "usr/share/icons/hicolor/scalable/apps/$APP_ID.svg" \
         "usr/share/metainfo/$APP_ID.metainfo.xml" \
         usr/share/doc/sorvex/README.md; do
  [ -s "$root/$f" ] || fail "$f is not in the package"
done
[ -x "$root/usr/bin/sorvex" ] && [ -x "$root/usr/bin/sorvexctl" ] || fail "the programs are not executable"

desktop-file-validate "$root/usr/share/applications/$APP_ID.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$APP_ID.metainfo.xml"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$APP_ID.metainfo.xml" \
  || fail "the metainfo lists no release $version"

# The unpacked programs, without a display: --version answers on the terminal.
for prog in sorvex sorvexctl; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
        LD_LIBRARY_PATH="$root/usr/lib:$root/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || echo x86_64-linux-gnu)${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" \
        "$root/usr/bin/$prog" --version) || fail "$prog --version failed"
  echo "$out" | grep -qF "$version" || fail "$prog --version printed \"$out\", not $version"
  echo "$prog --version: $out"
done
echo "check-package: $deb passed"
