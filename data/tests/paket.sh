#!/usr/bin/env bash
# Builds the Debian package from the build folder with scripts/package, then
# checks its control fields (dependencies from the linked libraries), its
# contents (stripped program, desktop entry, AppStream description, icons,
# data files, manual page, copyright) with no path of the build or the
# sources in any file, and a lintian run without errors or warnings.
#   paket.sh <source folder> <build folder> <version>
set -euo pipefail
quelle=$1
build=$2
version=$3
for werkzeug in dpkg-deb dpkg-shlibdeps lintian readelf; do
  command -v "$werkzeug" >/dev/null || { echo "$werkzeug is missing (scripts/setup installs it)"; exit 77; }
done
wurzel=$(mktemp -d)
trap 'rm -rf "$wurzel"' EXIT
fehler() { echo "FAIL: $*"; exit 1; }

paket=$("$quelle/scripts/package" "$build" "$wurzel/paket" | tail -1)
[ -f "$paket" ] || fehler "no package made"
feld() { dpkg-deb -f "$paket" "$1"; }
[ "$(feld Package)" = pellmark-toolbox ] || fehler "Package: $(feld Package)"
[ "$(feld Version)" = "$version" ] || fehler "Version: $(feld Version)"
[ "$(feld Architecture)" = "$(dpkg --print-architecture)" ] || fehler "Architecture: $(feld Architecture)"
for name in Maintainer Section Priority Homepage Description Installed-Size; do
  [ -n "$(feld "$name")" ] || fehler "no $name field"
done
[ "$(feld Description | wc -l)" -gt 2 ] || fehler "no long description"
abh=$(feld Depends)
# The libraries the program links, as dpkg-shlibdeps names them, and Qt's
# platform plugins that nothing links.
for bibliothek in 'libc6 (>= ' libqt6widgets6 libqt6core6 libqt6dbus6 libpulse0 libsndfile1 libcdio libicu qt6-qpa-plugins; do
  grep -qF "$bibliothek" <<<"$abh" || fehler "Depends lacks $bibliothek: $abh"
done

inhalt=$wurzel/inhalt
dpkg-deb -x "$paket" "$inhalt"
liste=$(dpkg-deb -c "$paket")
for datei in usr/lib/pellmark-toolbox/pellmark-toolbox usr/lib/pellmark-toolbox/installiert \
  usr/lib/pellmark-toolbox/plmkdata/Hilfe.html usr/lib/pellmark-toolbox/plmkdata/Help.html \
  usr/lib/pellmark-toolbox/plmkdata/Ayuda.html usr/lib/pellmark-toolbox/plmkdata/notify.mp3 \
  usr/lib/pellmark-toolbox/plmkdata/ringin.wav usr/share/applications/org.pellmark.toolbox.desktop \
  usr/share/metainfo/org.pellmark.toolbox.metainfo.xml usr/share/icons/hicolor/48x48/apps/pellmark-toolbox.png \
  usr/share/icons/hicolor/scalable/apps/pellmark-toolbox.svg usr/share/man/man1/pellmark-toolbox.1.gz \
  usr/share/doc/pellmark-toolbox/copyright usr/share/doc/pellmark-toolbox/changelog.gz; do
  [ -f "$inhalt/$datei" ] || fehler "$datei is not in the package"
done
[ "$(readlink "$inhalt/usr/bin/pellmark-toolbox")" = ../lib/pellmark-toolbox/pellmark-toolbox ] ||
  fehler "usr/bin/pellmark-toolbox is not the relative link"
if readelf -S "$inhalt/usr/lib/pellmark-toolbox/pellmark-toolbox" | grep -q '\.debug_info\|\.symtab'; then
  fehler "the program in the package is not stripped"
fi
fremd=$(awk '$2 != "root/root"' <<<"$liste")
[ -z "$fremd" ] || fehler "files not owned by root: $fremd"
if grep -rlaF -e "$build" -e "$quelle" "$inhalt"; then
  fehler "a build or source path in the files above"
fi

lintian --fail-on error,warning "$paket" || fehler "lintian"
echo "package $(basename "$paket"): fields, contents and lintian fine"
