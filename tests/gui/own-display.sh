#!/bin/bash
# Runs a GUI test program on an X server and in a home folder of its own, so that many run at
# once: Xvfb picks a free display itself (-displayfd), which two runs starting together
# cannot both take; the home goes when the program ends. Listing the tests needs neither. The screen is
# 1280 × 1024 unless MONTAK_GUI_SCREEN names another (800x600x24).
set -euo pipefail

for argument in "$@"; do
  [ "$argument" = "--gtest_list_tests" ] && exec "$@"
done

home=$(mktemp -d "${TMPDIR:-/tmp}/montak-gui-home.XXXXXXXX")
xvfb=""
finish() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  # A helper of the toolkit may still write into the home as it goes.
  rm -rf "$home" 2>/dev/null || rm -rf "$home" 2>/dev/null || true
}
trap finish EXIT

mkfifo "$home/display"
Xvfb -displayfd 3 -screen 0 "${MONTAK_GUI_SCREEN:-1280x1024x24}" -nolisten tcp -noreset 3>"$home/display" 2>"$home/xvfb.log" &
xvfb=$!
read -r display <"$home/display" || true
if [ -z "${display:-}" ]; then
  echo "Xvfb did not start:" >&2
  cat "$home/xvfb.log" >&2
  exit 1
fi

status=0
env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
    XDG_DATA_HOME="$home/.local/share" DISPLAY=":$display" "$@" || status=$?
exit "$status"
