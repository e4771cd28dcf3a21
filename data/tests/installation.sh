#!/usr/bin/env bash
# Installs the build into a scratch prefix the way a user would (cmake
# --install), then checks what the desktop sees: the program stripped and
# reached through its link in bin, the desktop entry and the AppStream
# description valid, the icon and manual page installed, and the installed
# program, started without PLMK_DATA_DIR, keeping its files in the user's
# data folder and writing the autostart entry for itself. A copy of the build
# (no installation mark) keeps its files beside itself.
#   installation.sh <build folder>
set -euo pipefail
build=$1
validator=$(command -v desktop-file-validate || true)
appstream=$(command -v appstreamcli || true)
if [ -z "$validator" ] || [ -z "$appstream" ]; then
  echo "desktop-file-validate or appstreamcli is missing (scripts/setup installs desktop-file-utils, appstream)"
  exit 77
fi
wurzel=$(mktemp -d)
pids=()
aufraeumen() {
  # Asked to end, the program still writes its files: the folder goes after it.
  for pid in "${pids[@]}"; do
    if kill "$pid" 2>/dev/null; then
      for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      kill -9 "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$wurzel"
}
trap aufraeumen EXIT
fehler() { echo "FAIL: $*"; exit 1; }

# A prefix the user owns, as ~/.local or an /opt folder of one's own.
ziel=$wurzel/prefix
cmake --install "$build" --prefix "$ziel" >/dev/null

link=$ziel/bin/pellmark-toolbox
[ -L "$link" ] || fehler "no link $link"
case "$(readlink "$link")" in /*) fehler "the link is not relative: $(readlink "$link")" ;; esac
programm=$(readlink -f "$link")
[ "$programm" = "$ziel/lib/pellmark-toolbox/pellmark-toolbox" ] || fehler "link points at $programm"
[ -x "$programm" ] || fehler "program not executable"
[ -d "$ziel/lib/pellmark-toolbox/plmkdata" ] || fehler "no shipped data beside the program"
[ -f "$ziel/lib/pellmark-toolbox/installiert" ] || fehler "no installation mark beside the program"
if readelf -S "$programm" | grep -q '\.debug_info'; then fehler "the installed program is not stripped"; fi
readelf -S "$build/pellmark-toolbox" | grep -q '\.debug_info' || fehler "the build lost its debug information"
[ -f "$ziel/share/man/man1/pellmark-toolbox.1.gz" ] || fehler "no manual page"

eintrag=$ziel/share/applications/org.pellmark.toolbox.desktop
"$validator" "$eintrag" || fehler "desktop entry does not validate"
grep -qx "TryExec=pellmark-toolbox" "$eintrag" || fehler "desktop entry has no TryExec"
symbol=$(sed -n 's/^Icon=//p' "$eintrag")
[ -f "$ziel/share/icons/hicolor/48x48/apps/$symbol.png" ] || fehler "icon $symbol not installed at 48x48"
[ -f "$ziel/share/icons/hicolor/scalable/apps/$symbol.svg" ] || fehler "icon $symbol has no scalable form"

metainfo=$ziel/share/metainfo/org.pellmark.toolbox.metainfo.xml
[ -f "$metainfo" ] || fehler "no AppStream description"
"$appstream" validate --no-net "$metainfo" || fehler "AppStream description does not validate"
grep -q '<id>org.pellmark.toolbox</id>' "$metainfo" || fehler "AppStream id is not the desktop entry's"
grep -q '<launchable type="desktop-id">org.pellmark.toolbox.desktop</launchable>' "$metainfo" ||
  fehler "AppStream description does not launch the desktop entry"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$link" --version | sed -n 's/^pellmark toolbox //p')
[ -n "$version" ] || fehler "the installed program prints no version"
grep -q "<release version=\"$version\"" "$metainfo" || fehler "AppStream releases lack version $version"

# The installed program, started through its link with the autostart on and
# no PLMK_DATA_DIR: its files go to the user's data folder, not the prefix.
bestand() { find "$ziel" -printf '%p %s %T@ %m\n' | sort; }
vorher=$(bestand)
zuhause=$wurzel/home
daten=$zuhause/share/pellmark-toolbox/plmkdata
mkdir -p "$daten" "$zuhause/run"
chmod 700 "$zuhause/run"
printf '[(%s) Programm]\r\nAutostart=An\r\n' "$(id -un)" >"$daten/plmk.cfg"
starten() {
  env -u PLMK_DATA_DIR HOME="$zuhause" XDG_CONFIG_HOME="$zuhause/config" XDG_DATA_HOME="$zuhause/share" \
    XDG_CACHE_HOME="$zuhause/cache" XDG_RUNTIME_DIR="$zuhause/run" PLMK_SIMULATED_CLOCK=1 \
    QT_QPA_PLATFORM=offscreen LANG=en_US.UTF-8 "$@" >>"$wurzel/ausgabe" 2>&1 &
  pids+=($!)
}
# Waits until the file holds the text, while the program runs.
warten_auf() {
  for _ in $(seq 200); do
    grep -qs "$2" "$1" && return 0
    kill -0 "${pids[-1]}" 2>/dev/null || { cat "$wurzel/ausgabe"; fehler "the program ended"; }
    sleep 0.1
  done
  fehler "$1 never held $2"
}
beenden() {
  kill "${pids[-1]}"
  for _ in $(seq 200); do kill -0 "${pids[-1]}" 2>/dev/null || break; sleep 0.1; done
  kill -0 "${pids[-1]}" 2>/dev/null && fehler "the program did not end"
  wait "${pids[-1]}" || true
}
starten "$link" /autorun
autostart=$zuhause/config/autostart/pellkit.desktop
warten_auf "$autostart" "^Exec="
"$validator" "$autostart" || fehler "autostart entry does not validate"
grep -qx "Exec=$programm /autorun" "$autostart" || fehler "autostart runs: $(grep ^Exec= "$autostart")"
grep -qx "Icon=$symbol" "$autostart" || fehler "autostart icon is not the installed one"
warten_auf "$daten/plmk.cfg" "^Skin="
[ -f "$daten/Help.html" ] || fehler "the user's data folder was not seeded with the shipped files"
beenden
[ "$(bestand)" = "$vorher" ] || { diff <(echo "$vorher") <(bestand) || true; fehler "the program wrote into the prefix"; }

# A build, or a copy of one, keeps its files in plmkdata beside the program.
[ ! -e "$build/installiert" ] || fehler "the build carries the installation mark"
kopie=$wurzel/kopie
mkdir -p "$kopie/plmkdata"
cp "$build/pellmark-toolbox" "$kopie/"
cp "$build"/plmkdata/*.html "$kopie/plmkdata/"
rm -rf "$zuhause/share"
starten "$kopie/pellmark-toolbox"
warten_auf "$kopie/plmkdata/plmk.cfg" "^Skin="
beenden
[ ! -e "$zuhause/share/pellmark-toolbox" ] || fehler "a copy of the build wrote to the user's data folder"
echo "installed: stripped program, link, desktop entry, AppStream, icon, manual page; user data in XDG_DATA_HOME"
