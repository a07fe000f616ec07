#!/usr/bin/env bash
# The real window under Xvfb: taps through the title's intro puzzle, the dress-up and stage 1 to its
# finale with synthetic pointer events in a letterboxed window, and checks at each step (the title, an
# item held, the monkey choice, a lock's pieces set, the item held in stage 1, the stage-complete
# overlay) that the window shows what the script runner says the game shows. The points tapped in
# stage 1 are those the runner aims at (its --trace). Also: without a display the window fails at once
# in one line; an idle screen costs next to no processor time; a quit event ends the process with
# status 0.
# Usage: xvfb_tap.sh PATH/TO/monkeystages  (exit status 77: skipped, no virtual display here)
set -u
BIN=${1:?usage: xvfb_tap.sh MONKEYSTAGES}
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d)
XVFB_PID="" GAME_PID=""
cleanup() {
    [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    [ -n "${KEEP:-}" ] || rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    [ -f "$WORK/game.log" ] && sed 's/^/  game: /' "$WORK/game.log"
    exit 1
}

# Without a display: one line, a non-zero status, no hang.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$BIN" --data "$WORK/nodisplay" 2>&1)
rc=$?
[ "$rc" -ne 0 ] && [ "$rc" -ne 124 ] || fail "without a display the window exited with status $rc"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "without a display it said more than one line: $out"
echo "no display: $out"

for tool in Xvfb xdotool xwd python3; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

# The runner's view of each step: the same taps at the same logical points, with its expectations.
TAPS_HELD='tap 180 450
tick
expect frame @titleintro.gopickup 2
tick 10
tap 690 585
expect frame @titleintro.inventoryg 2
tick 10
tap 345 565
expect member @titleintro goup true
expect frame @titleintro.inventoryg 3'
printf 'tick 30\nexpect frame root 2\n' >"$WORK/title.mks"
printf 'tick 30\n%s\ntick 30\n' "$TAPS_HELD" >"$WORK/held.mks"
printf 'tick 30\n%s\ntick 10\ntap 480 210\ntick\nexpect label @titleintro.logo unlock\ntick 250\nexpect label root monkeychoice\n' \
    "$TAPS_HELD" >"$WORK/choice.mks"
# Stage 1 from the monkey choice on: the walkthrough after its leading gotos, without its expectations
# (the walkthrough checks them itself), up to the finale; "# capture NAME" marks where the window is
# compared with the runner.
awk '/^(#|$)/ { next }
     /^goto/ { if (started) exit; next }
     { started = 1 }
     /^expect member root color06done false/ && !lock { print "# capture lock"; lock = 1 }
     /^expect member root floorkeyup true/ && !held { print "# capture stageheld"; held = 1 }
     /^(expect|mark)/ { next }
     { print }
     END { print "# capture finale" }' "$HERE/../walkthroughs/stage01.mks" >"$WORK/stage1.part"
cat "$WORK/choice.mks" "$WORK/stage1.part" >"$WORK/stage1.mks"
for step in lock stageheld finale; do
    sed "/^# capture $step\$/q" "$WORK/stage1.mks" >"$WORK/$step.mks"
done
for step in title held choice lock stageheld finale; do
    "$BIN" --script "$WORK/$step.mks" --strict --data "$WORK/runner-$step" --screenshot "$WORK/$step.png" \
        >"$WORK/runner.log" 2>&1 || { cat "$WORK/runner.log"; fail "the runner's $step script failed"; }
done
# What the window does in stage 1: the runner's trace gives the point of each tap; a tick is a thirtieth
# of a second.
"$BIN" --script "$WORK/stage1.mks" --trace --data "$WORK/runner-trace" >"$WORK/trace.log" 2>&1 ||
    { tail -5 "$WORK/trace.log"; fail "the runner cannot play stage 1 by its taps"; }
python3 - "$WORK/trace.log" "$WORK/stage1.mks" "$(wc -l <"$WORK/choice.mks")" >"$WORK/actions" <<'PY'
import re, sys
trace, script, skip = sys.argv[1], sys.argv[2], int(sys.argv[3])
captures = {}
for n, line in enumerate(open(script), 1):
    m = re.match(r"# capture (\w+)$", line.strip())
    if m:
        captures[n] = m.group(1)
pending = None
for line in open(trace):
    m = re.match(r".*\.mks:(\d+): (\w+) ?(.*)$", line.rstrip("\n"))
    if m:
        n, cmd, arg = int(m.group(1)), m.group(2), m.group(3)
        for c in [k for k in captures if k < n]:
            if c > skip:
                print("capture", captures.pop(c))
        if n <= skip:
            continue
        if cmd == "tick":
            print("wait", arg or "1")
        elif cmd in ("click", "press", "release"):
            pending = cmd
        continue
    m = re.match(r"  at (\S+) (\S+)$", line)
    if m and pending:
        print(pending, m.group(1), m.group(2))
        pending = None
for c in sorted(captures):
    print("capture", captures[c])
PY
[ -s "$WORK/actions" ] || fail "no taps for stage 1"

# A display of our own.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
for _ in $(seq 50); do [ -s "$WORK/display" ] && break; sleep 0.2; done
[ -s "$WORK/display" ] || { echo "skipped: Xvfb cannot start"; exit 77; }
export DISPLAY=":$(head -1 "$WORK/display")"

# The software renderer draws the window just as the screenshot is drawn (straight into the window's
# pixels, not through an emulated graphics card).
SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "$BIN" --data "$WORK/data" >"$WORK/game.log" 2>&1 &
GAME_PID=$!
WID=""
for _ in $(seq 100); do
    WID=$(xdotool search --onlyvisible --name '^monkeystages$' 2>/dev/null | head -1)
    [ -n "$WID" ] && break
    sleep 0.1
done
[ -n "$WID" ] || fail "no window appeared"

# Letterboxed: 1440x800 shows the 960x640 screen at 1.25 times, 120 pixels in from the left.
xdotool windowmove "$WID" 0 0 windowsize "$WID" 1440 800
sleep 1
# The pointer to a point of the logical screen, through the letterbox of the window's current size.
point() {
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$WID" | grep -E '^(WIDTH|HEIGHT)=')"
    read -r x y < <(awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$1" -v y="$2" 'BEGIN {
        s = w / 960 < h / 640 ? w / 960 : h / 640
        printf "%d %d\n", (w - 960 * s) / 2 + x * s, (h - 640 * s) / 2 + y * s }')
    xdotool mousemove --window "$WID" "$x" "$y"
}
# A tap there, and a pause (0.4 s unless given).
tap() {
    point "$1" "$2"
    xdotool click 1
    sleep "${3:-0.4}"
}
# Captured at the logical size, where the window's pixels must be the screenshot's, with the pointer
# off the window (no caption beside the box under it); then letterboxed again.
capture() {
    xdotool mousemove 1590 1190
    xdotool windowsize "$WID" 960 640
    sleep 0.5
    xwd -silent -id "$WID" -out "$WORK/$1.xwd" || fail "cannot capture the window"
    xdotool windowsize "$WID" 1440 800
    sleep 0.5
}
# The window shows the runner's screen; on a loaded machine the window may be a step behind, so a
# differing capture is taken again a few times, a second apart, before it counts.
same() {
    local d try
    for try in 1 2 3 4 5; do
        d=$(python3 "$HERE/screen_diff.py" "$WORK/$1.xwd" "$WORK/$1.png") || fail "cannot compare $1"
        echo "$1: window and runner differ at $d of the screen"
        python3 -c "import sys; sys.exit(0 if $d < 0.005 else 1)" && return 0
        [ "$try" -lt 5 ] && { sleep 1; capture "$1"; }
    done
    fail "the window does not show the runner's $1 screen"
}
changed() {
    local d
    d=$(python3 "$HERE/screen_diff.py" "$WORK/$1.xwd" "$WORK/$2.xwd") || fail "cannot compare $1 and $2"
    echo "$1 -> $2: the window changed at $d of the screen"
    python3 -c "import sys; sys.exit(0 if $d > 0.05 else 1)" || fail "the window did not change from $1 to $2"
}
cpu() { awk '{print $14 + $15}' "/proc/$GAME_PID/stat"; }

capture title
same title

tap 180 450
tap 690 585
tap 345 565
sleep 1
capture held
same held
changed title held

# The logo, in a window of another shape: 1000x1000 shows the screen at 1.04 times, 167 pixels down.
xdotool windowsize "$WID" 1000 1000
sleep 0.5
tap 480 210
sleep 8
capture choice
same choice
changed held choice

# The monkey choice waits for the player with nothing moving: ten seconds of it cost under 2% of one core.
hz=$(getconf CLK_TCK)
before=$(cpu)
sleep 10
used=$(($(cpu) - before))
echo "idle: $used of $((hz * 10)) clock ticks in ten seconds"
# The figure itself (under 2% of a core) is a measurement, printed above; on a shared machine, and in
# the sanitizer build, it varies, so the test only catches a loop that spins instead of waiting.
[ "$used" -lt $((hz * 10 * 30 / 100)) ] || fail "an idle screen used $used of $((hz * 10)) clock ticks: it does not wait"

# Stage 1 to its finale, tap by tap where the runner aims, compared with the runner at each capture.
while read -r what a b; do
    case "$what" in
        wait) sleep "$(awk -v n="$a" 'BEGIN { printf "%.3f", n / 30 + 0.05 }')" ;;
        click) tap "$a" "$b" 0.15 ;;
        press) point "$a" "$b"; xdotool mousedown 1; sleep 0.1 ;;
        release) point "$a" "$b"; xdotool mouseup 1; sleep 0.15 ;;
        capture) sleep 1.5; capture "$a"; same "$a" ;;
    esac
done <"$WORK/actions"
changed choice lock
changed lock stageheld
changed stageheld finale

# A quit event (SDL turns SIGTERM into one, as it does a closed window) ends the game with status 0.
kill -TERM "$GAME_PID"
for _ in $(seq 50); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
wait "$GAME_PID"
rc=$?
GAME_PID=""
[ "$rc" -eq 0 ] || fail "quit ended the game with status $rc"
echo "passed"
