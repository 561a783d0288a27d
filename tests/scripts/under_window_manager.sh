#!/usr/bin/env bash
# Runs a test program the way a candidate's desktop runs the program: on an X server (a virtual
# one of its own, Xvfb through xvfb-run) whose windows openbox manages, and on Qt's X11 platform.
# What only a window manager does, placing a window as it is mapped and moving one for the
# candidate, happens there and on no offscreen platform. Xvfb, xauth and openbox are installed by
# scripts/deps.sh; where one is missing the test fails and names it.
set -euo pipefail
if [ "${1:-}" != "--on-display" ]; then
  missing=()
  for tool in xvfb-run Xvfb xauth openbox; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "not installed: ${missing[*]} (bash scripts/deps.sh installs them)" >&2
    exit 1
  fi
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --on-display "$@"
fi
shift
# The window manager's own settings, not the user's: a test sees the same manager everywhere.
config=$(mktemp -d)
XDG_CONFIG_HOME="$config" openbox --sm-disable --startup "touch $config/started" &
manager=$!
trap 'kill "$manager" 2>/dev/null; wait "$manager" 2>/dev/null; rm -rf "$config"' EXIT
# The program starts once the manager has started, as on a desktop. Openbox announces itself on the
# root window early in its start, and a window mapped before the start is over may wait unmanaged
# until some later event wakes the manager; it runs its --startup command when it is ready.
for _ in $(seq 600); do
  [ -e "$config/started" ] && break
  kill -0 "$manager" 2>/dev/null || { echo "openbox did not start" >&2; exit 1; }
  sleep 0.1
done
[ -e "$config/started" ] || { echo "openbox did not finish starting in 60 seconds" >&2; exit 1; }
QT_QPA_PLATFORM=xcb "$@"
