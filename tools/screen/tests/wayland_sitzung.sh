#!/usr/bin/env bash
# Runs the screen tools' test program on a real, private, headless Wayland
# session and takes all of it down again:
#   - sway with its headless backend and the pixman renderer, a solid orange
#     background, XWayland (as an unprivileged user when run as root: sway
#     refuses root; root's clients may still use its sockets);
#   - PipeWire, WirePlumber and the desktop portal with its wlr backend, on a
#     session bus of its own (dbus-run-session), never the user's; the point
#     a colour is picked at is fixed (no one clicks).
# The program runs as a native Wayland client and twice through XWayland
# (with the session's environment, and with it cleared, where only the X
# server tells). Exits 77 (skipped) when the session cannot be started.
#
#   wayland_sitzung.sh <test program>
set -u
programm=$1
uebersprungen() { echo "SKIP: $*"; exit 77; }

if [ -z "${PLMK_WAYLAND_BUS:-}" ]; then
  for b in sway Xwayland dbus-run-session xhost pipewire wireplumber grim; do
    command -v "$b" >/dev/null || uebersprungen "$b is not installed (scripts/setup)"
  done
  for b in /usr/libexec/xdg-desktop-portal /usr/libexec/xdg-desktop-portal-wlr; do
    [ -x "$b" ] || uebersprungen "$b is not installed (scripts/setup)"
  done
  [ "$(id -u)" -ne 0 ] || command -v setpriv >/dev/null || uebersprungen "setpriv is not installed"
  # The bus lives as long as this script's second half.
  PLMK_WAYLAND_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

ordner=$(mktemp -d "${TMPDIR:-/tmp}/plmk-wayland.XXXXXX")
chmod 755 "$ordner"
laufzeit="$ordner/run"
mkdir -m 700 "$laufzeit"
pids=()
aufraeumen() {
  local i
  # Asked to end, the compositor takes its own helpers (XWayland, the
  # background) with it.
  for s in "$laufzeit"/sway-ipc.*.sock; do
    [ -S "$s" ] && SWAYSOCK="$s" timeout 5 swaymsg exit >/dev/null 2>&1
  done
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null; done
  # A document portal may have mounted its folder in the runtime folder.
  if grep -q " $laufzeit/" /proc/mounts 2>/dev/null; then
    grep " $laufzeit/" /proc/mounts | cut -d' ' -f2 | while read -r m; do fusermount -u "$m" 2>/dev/null || umount "$m"; done
  fi
  rm -rf "$ordner"
}
trap aufraeumen EXIT

als_benutzer=()
if [ "$(id -u)" -eq 0 ]; then
  chown 65534:65534 "$laufzeit"
  als_benutzer=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
mkdir -p "$ordner/home"
cat >"$ordner/sway.config" <<KONFIG
output * bg #ff8000 solid_color
output * resolution 1280x720
xwayland enable
exec sh -c 'xhost +si:localuser:root >/dev/null; echo "\$DISPLAY" > $ordner/display.tmp; mv $ordner/display.tmp $ordner/display'
KONFIG
chmod -R a+rwX "$ordner/home" && chmod a+r "$ordner/sway.config"
[ "$(id -u)" -ne 0 ] || chown 65534:65534 "$ordner"

"${als_benutzer[@]}" env -i PATH=/usr/bin:/bin HOME="$ordner/home" XDG_RUNTIME_DIR="$laufzeit" \
  WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
  sway -c "$ordner/sway.config" >"$ordner/sway.log" 2>&1 &
pids+=($!)
sockel=
for _ in $(seq 1 100); do
  sockel=$(cd "$laufzeit" 2>/dev/null && ls wayland-* 2>/dev/null | grep -v '\.lock$' | head -1)
  [ -n "$sockel" ] && [ -s "$ordner/display" ] && break
  sleep 0.1
done
if [ -z "$sockel" ] || [ ! -s "$ordner/display" ]; then
  tail -n 20 "$ordner/sway.log"
  uebersprungen "the headless compositor did not start"
fi
x_anzeige=$(cat "$ordner/display")

export XDG_RUNTIME_DIR="$laufzeit" WAYLAND_DISPLAY="$sockel" XDG_CURRENT_DESKTOP=sway XDG_SESSION_TYPE=wayland
dbus-update-activation-environment XDG_RUNTIME_DIR WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_TYPE
pipewire >"$ordner/pipewire.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 50); do [ -S "$laufzeit/pipewire-0" ] && break; sleep 0.1; done
wireplumber >"$ordner/wireplumber.log" 2>&1 &
pids+=($!)
# The wlr backend lets the user click a point with slurp before PickColor
# reads it; headless nobody clicks, so a stand-in answers with a point in the
# top-left corner, where no window of the tests lies.
mkdir -p "$ordner/bin"
printf '#!/bin/sh\necho "20,20 1x1"\n' >"$ordner/bin/slurp"
chmod +x "$ordner/bin/slurp"
PATH="$ordner/bin:$PATH" /usr/libexec/xdg-desktop-portal-wlr >"$ordner/portal-wlr.log" 2>&1 &
pids+=($!)
/usr/libexec/xdg-desktop-portal -r >"$ordner/portal.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do
  gdbus introspect --session --dest org.freedesktop.portal.Desktop --object-path /org/freedesktop/portal/desktop 2>/dev/null \
    | grep -q org.freedesktop.portal.Screenshot && break
  sleep 0.1
done

ergebnis=0
lauf() { # name, then env arguments
  local name=$1
  shift
  echo "=== $name"
  env "$@" "$programm" || ergebnis=1
}
if [ -n "$(find /usr/lib -path '*platforms/libqwayland-generic.so' 2>/dev/null | head -1)" ]; then
  lauf "native Wayland client" QT_QPA_PLATFORM=wayland
else
  echo "=== native Wayland client: the Qt Wayland plugin is not installed (qt6-wayland), not run"
fi
lauf "through XWayland" QT_QPA_PLATFORM=xcb DISPLAY="$x_anzeige"
lauf "through XWayland, session environment cleared" -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u XDG_CURRENT_DESKTOP \
  QT_QPA_PLATFORM=xcb DISPLAY="$x_anzeige"
if [ "$ergebnis" -ne 0 ]; then
  for l in sway portal portal-wlr; do echo "--- $l.log"; tail -n 15 "$ordner/$l.log"; done
fi
exit "$ergebnis"
