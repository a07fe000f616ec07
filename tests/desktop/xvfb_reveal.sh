#!/usr/bin/env bash
# The real window under Xvfb: a box too small for its words shows "…", and the mouse pointer resting on
# it shows them in full beside it. The box is a gingerbread man in stage 44's first room; the window is
# played there through the title's puzzle, the dress-up and the stage select, at the points the script
# runner aims at (its --trace), and captured with the pointer away from the box and resting on it.
# Usage: xvfb_reveal.sh PATH/TO/monkeystages  (exit status 77: skipped, no virtual display here)
set -u
BIN=${1:?usage: xvfb_reveal.sh MONKEYSTAGES}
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
for tool in Xvfb xdotool xwd python3; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

# The way there, as the runner plays it; `move` aims at the box to rest on.
cat >"$WORK/way.mks" <<'MKS'
tick 30
tap 180 450
tick 10
tap 690 585
tick 10
tap 345 565
tick 10
tap 480 210
tick 300
expect label root monkeychoice
click nextbuttonall2.mainmenubutton
tick 10
click nextbuttonall.mainmenubutton
tick 10
expect label root menu
click menubuttons.buttons.button044
tick 30
expect label root scene44
move scene.scene1.man1
MKS
"$BIN" --script "$WORK/way.mks" --strict --trace --data "$WORK/runner" --screenshot "$WORK/runner.png" \
    >"$WORK/trace.log" 2>&1 || { tail -5 "$WORK/trace.log"; fail "the runner cannot play the way to stage 44"; }
python3 - "$WORK/trace.log" >"$WORK/actions" <<'PY'
import re, sys
pending = None
for line in open(sys.argv[1]):
    m = re.match(r".*\.mks:\d+: (\w+) ?(.*)$", line.rstrip("\n"))
    if m:
        cmd, arg = m.group(1), m.group(2)
        if cmd == "tick":
            print("wait", arg or "1")
        elif cmd == "tap":
            print("tap", arg)
        elif cmd in ("click", "move"):
            pending = "tap" if cmd == "click" else "rest"
        continue
    m = re.match(r"  at (\S+) (\S+)$", line)
    if m and pending:
        print(pending, m.group(1), m.group(2))
        pending = None
PY
grep -q '^rest ' "$WORK/actions" || fail "no box to rest on"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
for _ in $(seq 50); do [ -s "$WORK/display" ] && break; sleep 0.2; done
[ -s "$WORK/display" ] || { echo "skipped: Xvfb cannot start"; exit 77; }
export DISPLAY=":$(head -1 "$WORK/display")"

SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "$BIN" --data "$WORK/data" >"$WORK/game.log" 2>&1 &
GAME_PID=$!
WID=""
for _ in $(seq 100); do
    WID=$(xdotool search --onlyvisible --name '^monkeystages$' 2>/dev/null | head -1)
    [ -n "$WID" ] && break
    sleep 0.1
done
[ -n "$WID" ] || fail "no window appeared"
# At the logical size, a window pixel is a logical one.
xdotool windowmove "$WID" 0 0 windowsize "$WID" 960 640
sleep 1
capture() {
    sleep 1
    xwd -silent -id "$WID" -out "$WORK/$1.xwd" || fail "cannot capture the window"
}
while read -r what a b; do
    case "$what" in
        wait) sleep "$(awk -v n="$a" 'BEGIN { printf "%.3f", n / 30 + 0.1 }')" ;;
        tap) xdotool mousemove --window "$WID" "$a" "$b" click 1; sleep 0.3 ;;
        rest)
            xdotool mousemove --window "$WID" 10 630
            capture away
            xdotool mousemove --window "$WID" "$a" "$b"
            capture resting
            REST="$a $b" ;;
    esac
done <"$WORK/actions"

# The note beside the box: its light ground with dark words, right of the pointer's box and as wide as
# the whole words; nothing of it while the pointer is away, nor in the runner's screen, which has no
# pointer.
python3 - "$HERE" "$WORK" $REST <<'PY' || fail "resting the pointer on the box did not show its words beside it"
import sys
sys.path.insert(0, sys.argv[1])
from screen_diff import read
work, rx, ry = sys.argv[2], float(sys.argv[3]), float(sys.argv[4])
NOTE = (255, 250, 215)
def note_in(path):
    w, h, at = read(path)
    xs, ys, ink = [], [], 0
    for y in range(max(0, int(ry) - 60), min(h, int(ry) + 60)):
        for x in range(int(rx) + 30, min(w, int(rx) + 330)):
            c = at(x, y)
            if all(abs(p - q) <= 8 for p, q in zip(c, NOTE)):
                xs.append(x), ys.append(y)
            elif sum(c) < 120:
                ink += 1
    return (max(xs) - min(xs) + 1 if xs else 0), len(xs), ink
for name in ("runner.png", "away.xwd"):
    width, area, _ = note_in(work + "/" + name)
    print("%s: note %d wide" % (name, width))
    if area:
        sys.exit("a note shows without the pointer on the box (%s)" % name)
width, area, ink = note_in(work + "/resting.xwd")
print("resting: note %d pixels wide, %d of its ground, %d of ink beside it" % (width, area, ink))
# The box is 60 wide; its words in full are wider than that.
sys.exit(0 if width > 80 and area > 500 and ink > 40 else "no note with the full words beside the box")
PY

kill -TERM "$GAME_PID"
for _ in $(seq 50); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
wait "$GAME_PID"
GAME_PID=""
echo "passed"
