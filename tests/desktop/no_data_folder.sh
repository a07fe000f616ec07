#!/usr/bin/env bash
# The real window with neither HOME nor XDG_DATA_HOME set: it says on standard error that there is no
# data folder and plays on, and writes nothing into the directory it was started in.
# Usage: no_data_folder.sh PATH/TO/monkeystages  (exit status 77: skipped, no virtual display here)
set -u
BIN=${1:?usage: no_data_folder.sh MONKEYSTAGES}
command -v Xvfb >/dev/null || { echo "skipped: Xvfb is not installed"; exit 77; }
WORK=$(mktemp -d)
XVFB_PID=""
cleanup() {
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
[ -s "$WORK/display" ] || { echo "skipped: Xvfb did not start"; exit 77; }

mkdir "$WORK/cwd"
# The title plays for a few seconds; then the window is ended from outside (status 124).
(cd "$WORK/cwd" && env -u HOME -u XDG_DATA_HOME DISPLAY=":$(head -1 "$WORK/display")" SDL_AUDIODRIVER=dummy \
    timeout 4 "$BIN" 2>"$WORK/game.log")
rc=$?
sed 's/^/  game: /' "$WORK/game.log"
[ "$rc" -eq 124 ] || { echo "FAIL: the window ended by itself with status $rc"; exit 1; }
grep -q "no data folder (neither XDG_DATA_HOME nor HOME gives a full path); progress will not be saved" \
    "$WORK/game.log" || { echo "FAIL: the window did not say that there is no data folder"; exit 1; }
[ -z "$(ls -A "$WORK/cwd")" ] || { echo "FAIL: the window wrote into the current directory: $(ls -A "$WORK/cwd")"; exit 1; }
echo "no data folder: told, and nothing written where the window started"
