#!/usr/bin/env bash
# Makes the Debian package from a built tree and checks it as Debian would:
# the files it must hold, lintian without an error or a warning, the
# hardening of the program and its sound module, the metainfo and the desktop
# entry. Usage: scripts/check-package.sh [BUILD-DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

(cd "$build" && rm -f sorvelin_*.deb && cpack -G DEB)
deb=$(ls "$build"/sorvelin_*.deb)
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

# What a parent installs: the program and its files, the desktop's files,
# the manual pages and Debian's documents.
paths=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for f in ./usr/bin/sorvelin ./usr/lib/sorvelin/sorvelin ./usr/lib/sorvelin/libsorvelin-sound.so \
  ./usr/lib/sorvelin/libsorvelin-sound.so.sha256 \
  ./usr/lib/sorvelin/oto/charararan.wav \
  ./usr/lib/sorvelin/picture/tyu15.bmp ./usr/lib/sorvelin/help/index.html \
  ./usr/share/applications/sorvelin.desktop \
  ./usr/share/icons/hicolor/48x48/apps/sorvelin.png ./usr/share/icons/hicolor/64x64/apps/sorvelin.png \
  ./usr/share/icons/hicolor/128x128/apps/sorvelin.png \
  ./usr/share/icons/hicolor/256x256/apps/sorvelin.png \
  ./usr/share/icons/hicolor/scalable/apps/sorvelin.svg \
  ./usr/share/metainfo/org.sorvelin.sorvelin.metainfo.xml \
  ./usr/share/sorvelin/screenshots/lesson.png ./usr/share/sorvelin/screenshots/test.png \
  ./usr/share/sorvelin/screenshots/drill.png \
  ./usr/share/man/man6/sorvelin.6.gz ./usr/share/man/ja/man6/sorvelin.6.gz \
  ./usr/share/doc/sorvelin/changelog.gz ./usr/share/doc/sorvelin/copyright; do
  grep -qx -- "$f" <<<"$paths" || { echo "the package lacks $f"; exit 1; }
done
dpkg-deb --field "$deb" Depends | grep -q 'qt6-translations-l10n' ||
  { echo "the package does not depend on qt6-translations-l10n"; exit 1; }

# Debian's own checks, on the package's files as installed.
lintian --fail-on error,warning --display-info "$deb"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb --extract "$deb" "$root"
# Control-flow enforcement needs every linked part marked, and Debian 12's
# own start files are not, as in its own packages: that one is not asked for.
hardening-check --nocfprotection "$root/usr/lib/sorvelin/sorvelin" \
  "$root/usr/lib/sorvelin/libsorvelin-sound.so"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/org.sorvelin.sorvelin.metainfo.xml"
desktop-file-validate "$root/usr/share/applications/sorvelin.desktop"
for size in 48 64 128 256; do
  identify -format '%w×%h\n' "$root/usr/share/icons/hicolor/${size}x${size}/apps/sorvelin.png" |
    grep -qx "$size×$size" || { echo "the ${size}×${size} icon is not that size"; exit 1; }
done
echo "check-package: $deb is sound"
