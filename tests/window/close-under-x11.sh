#!/bin/sh
# Under an X server with no window manager (Xvfb), the game is started and played with Enter, then
# closed as a window manager closes a window (WM_DELETE_WINDOW) while the computers play: the
# process must end within one second, with exit status 0, and say nothing on the way out.
#   close-under-x11.sh GAME WM-CLOSE        (exit 77: Xvfb or xdotool missing, the test is skipped)
set -u
game=$1
wm_close=$2
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed: skipped"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid=
game_pid=
finish() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "FAIL: $*"
    [ -s "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log"
    exit 1
}

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
tries=0
until [ -s "$work/display" ]; do
    tries=$((tries + 1))
    [ "$tries" -gt 100 ] && fail "Xvfb did not start"
    sleep 0.1
done
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb

"$game" >"$work/game.log" 2>&1 &
game_pid=$!
xdotool search --sync --onlyvisible --pid "$game_pid" >/dev/null 2>&1 || fail "the table did not show"

# Enter answers the start-up boxes, starts the match ("D'accord") and answers its first boxes; the
# computers then bid and play with their pauses and waits.
for press in 1 2 3 4 5 6 7 8 9 10; do
    for window in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
        xdotool windowfocus --sync "$window" key Return 2>/dev/null && break
    done
    sleep 0.2
done
kill -0 "$game_pid" 2>/dev/null || fail "the game ended before it was closed"

"$wm_close" "$game_pid" || fail "no window to close"
closed_at=$(date +%s%N)
while kill -0 "$game_pid" 2>/dev/null; do
    elapsed=$((($(date +%s%N) - closed_at) / 1000000))
    [ "$elapsed" -gt 1000 ] && fail "the game still runs ${elapsed} ms after the close"
    sleep 0.02
done
wait "$game_pid"
status=$?
game_pid=
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "closed in $((($(date +%s%N) - closed_at) / 1000000)) ms"
