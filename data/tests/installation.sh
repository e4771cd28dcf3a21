#!/usr/bin/env bash
# Installs the build into a scratch root the way a user would (cmake --install),
# then checks what the desktop sees: the program through its link in bin, the
# desktop entry valid and its icon installed, and the autostart entry that the
# installed program writes valid and pointing at the installed program.
#   installation.sh <build folder>
set -euo pipefail
build=$1
validator=$(command -v desktop-file-validate || true)
if [ -z "$validator" ]; then
  echo "desktop-file-validate is missing (scripts/setup installs desktop-file-utils)"
  exit 77
fi
wurzel=$(mktemp -d)
aufraeumen() {
  # Asked to end, the program still writes its files: the folder goes after it.
  if [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; then
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$wurzel"
}
trap aufraeumen EXIT
prefix=/opt/plmk-test
DESTDIR="$wurzel" cmake --install "$build" --prefix "$prefix" >/dev/null
ziel=$wurzel$prefix

fehler() { echo "FAIL: $*"; exit 1; }
link=$ziel/bin/pellmark-toolbox
[ -L "$link" ] || fehler "no link $link"
programm=$(readlink -f "$link")
[ "$programm" = "$ziel/lib/pellmark-toolbox/pellmark-toolbox" ] || fehler "link points at $programm"
[ -x "$programm" ] || fehler "program not executable"
[ -d "$ziel/lib/pellmark-toolbox/plmkdata" ] || fehler "no data folder beside the program"

eintrag=$ziel/share/applications/pellmark-toolbox.desktop
"$validator" "$eintrag" || fehler "desktop entry does not validate"
symbol=$(sed -n 's/^Icon=//p' "$eintrag")
[ -f "$ziel/share/icons/hicolor/48x48/apps/$symbol.png" ] || fehler "icon $symbol not installed at 48x48"
[ -f "$ziel/share/icons/hicolor/scalable/apps/$symbol.svg" ] || fehler "icon $symbol has no scalable form"

# The installed program, started through its link, with the autostart on.
zuhause=$wurzel/home
daten=$zuhause/daten
mkdir -p "$daten" "$zuhause/run"
chmod 700 "$zuhause/run"
printf '[(%s) Programm]\r\nAutostart=An\r\n' "$(id -un)" >"$daten/plmk.cfg"
HOME=$zuhause XDG_CONFIG_HOME=$zuhause/config XDG_DATA_HOME=$zuhause/share XDG_RUNTIME_DIR=$zuhause/run \
  PLMK_DATA_DIR=$daten PLMK_SIMULATED_CLOCK=1 QT_QPA_PLATFORM=offscreen LANG=en_US.UTF-8 \
  "$link" /autorun >"$wurzel/ausgabe" 2>&1 &
pid=$!
autostart=$zuhause/config/autostart/pellkit.desktop
for _ in $(seq 200); do
  [ -f "$autostart" ] && break
  kill -0 "$pid" 2>/dev/null || { cat "$wurzel/ausgabe"; fehler "the installed program ended"; }
  sleep 0.1
done
[ -f "$autostart" ] || fehler "no autostart entry written"
"$validator" "$autostart" || fehler "autostart entry does not validate"
grep -qx "Exec=$programm /autorun" "$autostart" || fehler "autostart runs: $(grep ^Exec= "$autostart")"
grep -qx "Icon=$symbol" "$autostart" || fehler "autostart icon is not the installed one"
echo "installed under $prefix: link, data, desktop entry, icon and autostart entry fine"
