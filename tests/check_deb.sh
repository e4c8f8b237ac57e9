#!/bin/sh
# Builds the Debian package from a build folder with CPack, unpacks it into a
# temporary folder and checks what it holds and that it names its
# dependencies.
#   check_deb.sh BUILD_DIR EXPECT_MAN_PAGE(0|1)
set -eu
build=$1
expect_man=$2
if ! command -v dpkg-deb >/dev/null 2>&1; then
    echo "dpkg-deb is missing"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    exit 1
}
deb=$(find "$work/out" -maxdepth 1 -name 'tessaly_*.deb' | head -n 1)
if [ -z "$deb" ]; then
    cat "$work/cpack.log"
    echo "no package was made"
    exit 1
fi
dpkg-deb -x "$deb" "$work/root"
failed=0
expect() {
    if [ -z "$(find "$work/root" -path "$work/root/$1" -type f | head -n 1)" ]; then
        echo "missing: $1"
        failed=1
    fi
}
expect usr/bin/tessaly
expect usr/share/applications/io.github.tessaly.Tessaly.desktop
expect usr/share/metainfo/io.github.tessaly.Tessaly.metainfo.xml
for size in 16 24 32 48 64 128 256; do
    expect "usr/share/icons/hicolor/${size}x${size}/apps/io.github.tessaly.Tessaly.png"
done
expect usr/share/doc/tessaly/copyright
expect usr/share/doc/tessaly/changelog.gz
if [ "$expect_man" = 1 ]; then
    expect 'usr/share/man/man1/tessaly.1*'
fi
gzip -t "$work/root/usr/share/doc/tessaly/changelog.gz" || failed=1

info=$(dpkg-deb --info "$deb")
printf '%s\n' "$info"
depends=$(printf '%s\n' "$info" | sed -n 's/^ Depends: //p')
for needed in libc6 libqt6widgets6 qt6-translations-l10n; do
    case "$depends" in
        *"$needed"*) ;;
        *) echo "Depends does not name $needed"; failed=1 ;;
    esac
done
recommends=$(printf '%s\n' "$info" | sed -n 's/^ Recommends: //p')
for wanted in qt6-image-formats-plugins fonts-ipafont-gothic; do
    case "$depends, $recommends" in
        *"$wanted"*) ;;
        *) echo "neither Depends nor Recommends names $wanted"; failed=1 ;;
    esac
done
printf '%s\n' "$info" | grep -q '^ Section: utils$' || { echo "section is not utils"; failed=1; }
exit "$failed"
