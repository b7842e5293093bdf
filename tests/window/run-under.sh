#!/bin/sh
# Runs a command on a display server of its own, then stops the server:
#   run-under.sh x11 COMMAND...       an X server without window manager (Xvfb)
#   run-under.sh wayland COMMAND...   a headless Wayland compositor (weston)
# Exit 77 (the test is skipped) when the server is not installed; otherwise the command's status.
set -u
kind=$1
shift
work=$(mktemp -d)
server_pid=
finish() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
# Waits up to 10 s for a file the server writes when it is ready.
await() {
    tries=0
    until [ -e "$1" ] && { [ "$2" != nonempty ] || [ -s "$1" ]; }; do
        tries=$((tries + 1))
        [ "$tries" -gt 100 ] && { echo "the $kind server did not start"; cat "$work/server.log"; exit 1; }
        sleep 0.1
    done
}

case $kind in
x11)
    command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb is not installed: skipped"; exit 77; }
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/server.log" &
    server_pid=$!
    await "$work/display" nonempty
    export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb
    ;;
wayland)
    command -v weston >/dev/null 2>&1 || { echo "weston is not installed: skipped"; exit 77; }
    export XDG_RUNTIME_DIR="$work"
    chmod 700 "$work"
    weston --backend=headless-backend.so --socket=quorvane-test --idle-time=0 --width=1920 --height=1080 \
        >"$work/server.log" 2>&1 &
    server_pid=$!
    await "$work/quorvane-test" any
    export WAYLAND_DISPLAY=quorvane-test QT_QPA_PLATFORM=wayland
    ;;
*)
    echo "usage: run-under.sh x11|wayland COMMAND..."
    exit 2
    ;;
esac
unset QT_SCALE_FACTOR
timeout 120 "$@"
