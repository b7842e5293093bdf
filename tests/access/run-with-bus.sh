#!/bin/sh
# Runs a command with a session bus of its own, on which the desktop's accessibility bus starts when
# asked for, and with Qt's accessibility always on; under an X server of its own (run-under.sh).
# Exit 77 (the test is skipped) when the accessibility bus or the screen reader's library for
# Python is not installed.
set -u
here=$(dirname "$0")
command -v dbus-run-session >/dev/null 2>&1 || { echo "dbus-run-session is not installed: skipped"; exit 77; }
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || { echo "python3-pyatspi is not installed: skipped"; exit 77; }
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
exec "$here/../window/run-under.sh" x11 dbus-run-session -- "$@"
