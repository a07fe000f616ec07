#!/usr/bin/env bash
# The real window under Xvfb: taps through the title's intro puzzle, the dress-up and stage 1 to its
# finale with synthetic pointer events in a letterboxed window, and checks at each step (the title, an
# item held, the monkey choice, a lock's pieces set, the item held in stage 1, the stage-complete
# overlay) that the window shows what the script runner says the game shows. The points tapped in
# stage 1 are those the runner aims at (its --trace). Also: without a display the window fails at once
# in one line; without a graphics card it draws with the software renderer; a screen left alone (the
# title, the monkey choice, the hat choice, the stage select, stage 1's first room) costs next to no
# processor time; resting the mouse pointer on a box too small for its words shows them in full beside
# it; a quit event ends the process with status 0.
# It waits on what the window says it has done (its test log, app/desktop/test_log.h), never for a
# while: a tap handled, N ticks run, a frame presented with the runner's picture.
# Usage: xvfb_tap.sh PATH/TO/monkeystages  (exit status 77: skipped, no virtual display here)
set -u
BIN=${1:?usage: xvfb_tap.sh MONKEYSTAGES}
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d)
LOG=$WORK/window.log
XVFB_PID="" GAME_PID="" XDO_PID=""
cleanup() {
    [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null
    [ -n "$XDO_PID" ] && kill "$XDO_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    [ -n "${KEEP:-}" ] || rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    [ -f "$WORK/game.log" ] && sed 's/^/  game: /' "$WORK/game.log"
    [ -f "$LOG" ] && tail -5 "$LOG" | sed 's/^/  window log: /'
    [ -s "$WORK/xdotool.log" ] && sed 's/^/  xdotool: /' "$WORK/xdotool.log"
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
# compared with the runner, "# idle SCREEN" where the window is left alone a while.
awk '/^(#|$)/ { next }
     /^goto/ { if (started) exit; next }
     { started = 1 }
     /^expect member root color06done false/ && !lock { print "# capture lock"; lock = 1 }
     /^expect member root floorkeyup true/ && !held { print "# capture stageheld"; held = 1 }
     /^click nextbuttonall\.mainmenubutton/ && !hats { print "# idle the hat choice"; hats = 1 }
     /^click menubuttons\.buttons\.button001/ && !menu { print "# idle the stage select"; menu = room = 1; print; next }
     /^click/ && room { print "# idle stage 1'"'"'s first room"; room = 0 }
     /^(expect|mark)/ { next }
     { print }
     END { print "# capture finale" }' "$HERE/../walkthroughs/stage01.mks" >"$WORK/stage1.part"
# Then back to the stage select by the overlay's button, and into stage 44, where the pointer comes to
# rest on a gingerbread man too small for his words ("# rest": the next `move` aims at him).
cat "$WORK/choice.mks" "$WORK/stage1.part" - >"$WORK/stage1.mks" <<'MKS'
tap 480 455
tick 10
expect label root menu
click menubuttons.buttons.button044
tick 30
expect label root scene44
move scene.scene1.man1
MKS
for step in lock stageheld finale; do
    sed "/^# capture $step\$/q" "$WORK/stage1.mks" >"$WORK/$step.mks"
done
# Each screenshot, and the fingerprint of its picture in the runner's test log; and what the window
# does in stage 1: the runner's trace gives the point of each tap. The runs go side by side.
runs=()
for step in title held choice lock stageheld finale; do
    MONKEYSTAGES_TEST_LOG="$WORK/runner-$step.log" "$BIN" --script "$WORK/$step.mks" --strict \
        --data "$WORK/runner-$step" --screenshot "$WORK/$step.png" >"$WORK/runner-$step.out" 2>&1 &
    runs+=("$!:$step")
done
"$BIN" --script "$WORK/stage1.mks" --trace --data "$WORK/runner-trace" >"$WORK/trace.log" 2>&1 ||
    { tail -5 "$WORK/trace.log"; fail "the runner cannot play stage 1 by its taps"; }
for run in "${runs[@]}"; do
    wait "${run%%:*}" || { cat "$WORK/runner-${run#*:}.out"; fail "the runner's ${run#*:} script failed"; }
done
python3 - "$WORK/trace.log" "$WORK/stage1.mks" "$(wc -l <"$WORK/choice.mks")" >"$WORK/actions" <<'PY'
import re, sys
trace, script, skip = sys.argv[1], sys.argv[2], int(sys.argv[3])
marks = {}
for n, line in enumerate(open(script), 1):
    m = re.match(r"# (capture|idle) (.+)$", line.strip())
    if m:
        marks[n] = m.group(1) + " " + m.group(2)
pending = None
for line in open(trace):
    m = re.match(r".*\.mks:(\d+): (\w+) ?(.*)$", line.rstrip("\n"))
    if m:
        n, cmd, arg = int(m.group(1)), m.group(2), m.group(3)
        for k in sorted(k for k in marks if k < n):
            if k > skip:
                print(marks[k])
            del marks[k]
        if n <= skip:
            continue
        if cmd == "tick":
            print("wait", arg or "1")
        elif cmd == "tap":
            print("click", arg)
        elif cmd in ("click", "press", "release"):
            pending = cmd
        elif cmd == "move":
            pending = "rest"
        continue
    m = re.match(r"  at (\S+) (\S+)$", line)
    if m and pending:
        print(pending, m.group(1), m.group(2))
        pending = None
for k in sorted(marks):
    print(marks[k])
PY
[ -s "$WORK/actions" ] || fail "no taps for stage 1"

# A display of our own.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
[ -s "$WORK/display" ] || { echo "skipped: Xvfb cannot start"; exit 77; }
export DISPLAY=":$(head -1 "$WORK/display")"

: >"$LOG"
env -u SDL_RENDER_DRIVER -u SDL_FRAMEBUFFER_ACCELERATION SDL_AUDIODRIVER=dummy MONKEYSTAGES_TEST_LOG="$LOG" \
    "$BIN" --data "$WORK/data" >"$WORK/game.log" 2>&1 &
GAME_PID=$!

# The window's log, followed line by line as it grows, for as long as the game runs: LINE is the line
# read last, TICK the ticks the window had run by then.
exec {WINDOW}< <(exec tail -n +1 --pid="$GAME_PID" -f "$LOG")
LINE="" TICK=0
nextLine() {
    IFS= read -r -t "$1" -u "$WINDOW" LINE || return 1
    if [[ $LINE =~ ^tick\ ([0-9]+)$ ]]; then TICK=${BASH_REMATCH[1]}; fi
    return 0
}
# Reads what the window has told so far, before an action whose answer must come after it.
catchUp() { while nextLine 0.01; do :; done; }
# Waits for a line that matches the pattern $1, for $2 seconds at most; false if none came.
seek() {
    local until=$((SECONDS + $2))
    while [ "$SECONDS" -lt "$until" ] && nextLine $((until - SECONDS)); do
        [[ $LINE =~ $1 ]] && return 0
    done
    return 1
}
# The same, failing, saying it waited for $2, if none comes within $3 seconds (30 unless given).
await() { seek "$1" "${3:-30}" || fail "the window did not tell of $2"; }
# Waits for the window to have run $1 ticks (it tells of every tick, one a line).
awaitTick() { [ "$TICK" -ge "$1" ] || await "^tick $1\$" "tick $1"; }

await "^frame " "its first frame"
grep -q '^renderer software' "$LOG" || fail "without a graphics card it does not draw with the software renderer: $(head -1 "$LOG")"
grep -m1 '^renderer' "$LOG"
WID=""
for _ in $(seq 100); do
    WID=$(xdotool search --onlyvisible --name '^monkeystages$' 2>/dev/null | head -1)
    [ -n "$WID" ] && break
    sleep 0.1
done
[ -n "$WID" ] || fail "no window appeared"
# One xdotool for the whole test, reading commands line by line: they take effect as they come.
coproc XDO { exec xdotool - >"$WORK/xdotool.log" 2>&1; }
xdo() { echo "$*" >&"${XDO[1]}"; }

# Resizes the window and waits until it has presented a frame of the new size.
WIN_W=0 WIN_H=0
resize() {
    catchUp
    xdo windowsize "$WID" "$1" "$2"
    await "^frame $1 $2 " "a frame of $1x$2"
    WIN_W=$1 WIN_H=$2
}
# Letterboxed: 1440x800 shows the 960x640 screen at 1.25 times, 120 pixels in from the left.
xdo windowmove "$WID" 0 0
resize 1440 800
# The pointer to the point ($1, $2) of the logical screen, through the letterbox of the window's size,
# then the xdotool commands that follow.
point() {
    local x y
    if [ $((WIN_W * 640)) -le $((WIN_H * 960)) ]; then  # as wide as the window, bars above and below
        x=$(($1 * WIN_W / 960)) y=$(((WIN_H * 960 - 640 * WIN_W + 2 * $2 * WIN_W) / 1920))
    else  # as high as the window, bars left and right
        x=$(((WIN_W * 640 - 960 * WIN_H + 2 * $1 * WIN_H) / 1280)) y=$(($2 * WIN_H / 640))
    fi
    xdo mousemove --window "$WID" "$x" "$y" "${@:3}"
}
# Waits until the window has handed the game a $1 ("down" or "up") at the logical point ($2, $3), and
# sets AT to the ticks it had run then. (The pointer acts only here, so no other press or release
# can come first.)
AT=0
handed() {
    local what x y
    await "^$1 " "a $1 at $2 $3"
    read -r what x y <<<"$LINE"
    [ $((x - $2)) -ge -2 ] && [ $((x - $2)) -le 2 ] && [ $((y - $3)) -ge -2 ] && [ $((y - $3)) -le 2 ] ||
        fail "a $1 at $2 $3 reached the game at $x $y"
    AT=$TICK
}
# The button pressed ($1 "down") or released ("up") at a logical point.
button() {
    point "$2" "$3" "mouse$1" 1
    handed "$@"
}
# A press and a release at a logical point, handed to the game one after the other.
tap() {
    point "$1" "$2" click 1
    handed up "$1" "$2"
}
# A tap, then as many ticks as the runner runs after it.
tapThenWait() {
    tap "$1" "$2"
    AT=$((AT + $3))
    awaitTick "$AT"
}
# Captured at the logical size, where the window's pixels must be the screenshot's, with the pointer
# off the window (no caption beside the box under it), once the window says it presents the picture
# the runner drew; then letterboxed again. $2: how long the screen may take to come (seconds).
capture() {
    local picture
    picture=$(awk '$1 == "frame" { print $4 }' "$WORK/runner-$1.log")
    xdo mousemove 1590 1190
    resize 960 640
    # Not the runner's picture in time: the capture shows how far the window is from it.
    [[ $LINE == "frame 960 640 $picture" ]] || seek "^frame 960 640 $picture" "${2:-30}" ||
        echo "$1: the window did not tell of the runner's picture $picture"
    xwd -silent -id "$WID" -out "$WORK/$1.xwd" || fail "cannot capture the window"
    same "$1"
    resize 1440 800
}
# The window shows the runner's screen; a capture that differs is taken again (a few times, half a
# second apart) before it counts.
same() {
    local d try
    for try in 1 2 3; do
        d=$(python3 "$HERE/screen_diff.py" "$WORK/$1.xwd" "$WORK/$1.png") || fail "cannot compare $1"
        echo "$1: window and runner differ at $d of the screen"
        awk -v d="$d" 'BEGIN { exit !(d < 0.005) }' && return 0
        [ "$try" -lt 3 ] && { sleep 0.5; xwd -silent -id "$WID" -out "$WORK/$1.xwd"; }
    done
    fail "the window does not show the runner's $1 screen"
}
# The pointer resting on the box at the logical point ($1, $2), whose words do not fit in it: beside it
# a note (its light ground, dark words, wider than the box) shows them in full, and nothing of it shows
# with the pointer off the window. Captured at the logical size, like the screens.
reveal() {
    local try
    xdo mousemove 1590 1190
    resize 960 640
    xwd -silent -id "$WID" -out "$WORK/away.xwd" || fail "cannot capture the window"
    catchUp
    point "$1" "$2"
    for try in 1 2 3; do
        seek "^frame 960 640 " 10 || [ "$try" -gt 1 ] || fail "the window did not redraw with the pointer on the box"
        xwd -silent -id "$WID" -out "$WORK/resting.xwd" || fail "cannot capture the window"
        python3 - "$HERE" "$WORK" "$1" "$2" <<'PY' && return 0
import sys
sys.path.insert(0, sys.argv[1])
from screen_diff import read
work, rx, ry = sys.argv[2], float(sys.argv[3]), float(sys.argv[4])
NOTE = (255, 250, 215)
def note_in(path):
    w, h, at = read(path)
    xs, ink = [], 0
    for y in range(max(0, int(ry) - 60), min(h, int(ry) + 60)):
        for x in range(int(rx) + 30, min(w, int(rx) + 330)):
            c = at(x, y)
            if all(abs(p - q) <= 8 for p, q in zip(c, NOTE)):
                xs.append(x)
            elif sum(c) < 120:
                ink += 1
    return (max(xs) - min(xs) + 1 if xs else 0), len(xs), ink
width, area, _ = note_in(work + "/away.xwd")
if area:
    sys.exit("a note shows with the pointer off the window")
width, area, ink = note_in(work + "/resting.xwd")
print("resting on the box: a note %d pixels wide, %d of its ground, %d of ink beside it" % (width, area, ink))
# The box is 60 wide; its words in full are wider than that.
sys.exit(0 if width > 80 and area > 500 and ink > 40 else 1)
PY
        sleep 0.5
    done
    fail "resting the pointer on a box that shows an ellipsis did not show its words beside it"
}
changed() {
    local d
    d=$(python3 "$HERE/screen_diff.py" "$WORK/$1.xwd" "$WORK/$2.xwd") || fail "cannot compare $1 and $2"
    echo "$1 -> $2: the window changed at $d of the screen"
    awk -v d="$d" 'BEGIN { exit !(d > 0.05) }' || fail "the window did not change from $1 to $2"
}
# A screen left alone for two seconds: the share of a core the game used, every thread counted. The
# figure is printed; on a shared machine, and in the sanitizer build, it varies, so only a loop that
# spins instead of waiting fails.
cpuNs() { cat /proc/"$GAME_PID"/task/*/schedstat 2>/dev/null | awk '{ t += $1 } END { print t + 0 }'; }
idle() {
    local c0 c1 t0 t1 share
    c0=$(cpuNs) t0=$(date +%s%N)
    sleep 2
    c1=$(cpuNs) t1=$(date +%s%N)
    share=$(awk -v c=$((c1 - c0)) -v t=$((t1 - t0)) 'BEGIN { printf "%.1f", 100 * c / t }')
    echo "idle on $*: $share% of a core"
    awk -v s="$share" 'BEGIN { exit !(s < 30) }' || fail "$* left alone used $share% of a core: the window does not wait"
}

capture title
idle the title

tapThenWait 180 450 11
tapThenWait 690 585 10
tap 345 565
capture held
changed title held

# The logo, in a window of another shape: 1000x1000 shows the screen at 1.04 times, 167 pixels down.
resize 1000 1000
tap 480 210
capture choice 60  # after the splash
changed held choice
idle the monkey choice

# Stage 1 to its finale, tap by tap where the runner aims, compared with the runner at each capture.
while read -r what rest; do
    set -- $rest
    case "$what" in
        wait) AT=$((AT + $1)); awaitTick "$AT" ;;
        click) tap "$1" "$2" ;;
        press) button down "$1" "$2" ;;
        release) button up "$1" "$2" ;;
        capture) capture "$1" ;;
        idle) idle "$rest" ;;
        rest) reveal "$1" "$2" ;;
    esac
done <"$WORK/actions"
changed choice lock
changed lock stageheld
changed stageheld finale
grep -q '^rest ' "$WORK/actions" || fail "no box to rest the pointer on in stage 44"

# A quit event (SDL turns SIGTERM into one, as it does a closed window) ends the game with status 0.
kill -TERM "$GAME_PID"
wait "$GAME_PID"
rc=$?
GAME_PID=""
[ "$rc" -eq 0 ] || fail "quit ended the game with status $rc"
echo "passed"
