"""Stage 7: the witch's forest. Leaves for the cauldron, the fork for the tree dude, the circles' code for
the witch's door."""
from assetkit import *

stage(7, style=STAGES_05_08)
R = in_room

inventory("inventorycopy6_1735", objects("objects07", {
    "objectleaves": icon("objectleaves_1748", 16, counts=15),
    "objectsmallfork": icon("objectsmallfork_1739"),
    "objectwindwane": icon("objectwindwane_1743", caption="wind vane"),
    "objectbroom": icon("objectbroom_1744"),
}, counter("objectminimonkeycopy5_1749")))

pickup("lefpickup2__1706", 2, (40, 40), caption="leaf")
pickup("smallforkpixkup_1695", 7, caption="small fork")
pickup("broompickup_1680", 7)
clip("treedudeall_1686", 35, (200, 300), [hit(), place("smallfork", "smallforkpixkup_1695", (70, 220, 60, 60), frames=35)],
     box=ALL, caption="tree dude", states={35: "has the leaves"})
clip("cauldronall_1709", 36, (150, 150), [hit()], labels={"forkin": 14}, box=ALL,
     states={(2, 11): "nothing happens", (14, 36): "fork in"})
clip("leverplacecopy_1682", 27, (100, 100), [hit(frames=1), hit(frames=11), hit(frames=19)], labels={"on": 11}, box=ALL,
     caption="socket", states={1: "empty", 11: "wind vane fitted", 19: "pulled"})
clip("treedoor_1678", 39, (150, 300), [hit(), place("broom", "broompickup_1680", (45, 200, 60, 60), frames=39)],
     labels={"unlock": 15}, box=ALL, states={1: "shut", 39: "open", (2, 9): "won't open"})

# The four symbol squares of the first room, each with its look clip; each frame shows a symbol.
SYMBOLS = {1: "sun", 2: "moon", 3: "star", 4: "heart", 5: "leaf", 6: "drop", 7: "bolt", 8: "key"}
for symbol, frames in [("symbolsquare1_1703", 8), ("symbolsquare2_1701", 8), ("symbolsquare3_1708", 9),
                       ("symbolsquare4_1707", 8)]:
    clip(symbol, frames, (70, 70), [place("buttg", "buttg_1702", (0, 0, 20, 20), frames=(1, frames)), hit(frames=(1, 8))],
         box=ALL, states=SYMBOLS)
clue("squareclue_s7", "square code: drop, star, key, moon", (260, 40))
clip("witchdoor_1725", 21, (200, 320),
     [hit(), place("direction2", "arrowdirection3_1582", (60, 120, 80, 80), frames=21, caption="to the witch")],
     labels={"unlock": 12}, box=ALL, caption="witch's door", states={1: "locked", 21: "open"})
clip("witchallstandshow_1720", 18, (40, 40))
clip("witchallscene_1711", 3, (200, 320), [hit(), place(None, "witchallstandshow_1720", (0, 0, 40, 40), frames=2)], box=ALL,
     caption="witch", states={2: "says no", 3: "has the broom"})

# The witch's close-up: three rings whose pointers turn, the star buttons under them and the button that
# tries them.
POINTS = {1: "up", 2: "up-right", 3: "right", 4: "down-right", 5: "down", 6: "down-left", 7: "left", 8: "up-left"}
for symbol in ["circle1_1769", "circle2_1771", "circle3_1773"]:
    clip(symbol, 8, (120, 120), box=ALL, caption="ring", states=POINTS)
for symbol in ["buttonallstarsa_1762", "buttonallstarsb_1766", "buttonallstarsc_1767"]:
    clip(symbol, 4, (80, 60), [hit(frames=(1, 4))], box=ALL, caption="turn the ring", states={(2, 4): "turning"})
clip("buttonallspacebar_1764", 11, (200, 80), [hit()], box=ALL, caption="try the code",
     states={2: "pressed", (3, 10): "wrong code"})
clue("ringclue_s7", "ring code: down-right, left, down", (260, 44))
closeup("puzzleall_1757", (800, 460), caption="the witch's lock", children=[
    place("circle1", "circle1_1769", (100, 80, 120, 120)),
    place("circle2", "circle2_1771", (340, 80, 120, 120)),
    place("circle3", "circle3_1773", (580, 80, 120, 120)),
    place("stara", "buttonallstarsa_1762", (120, 220, 80, 60)),
    place("starb", "buttonallstarsb_1766", (360, 220, 80, 60)),
    place("starc", "buttonallstarsc_1767", (600, 220, 80, 60)),
    place("submit", "buttonallspacebar_1764", (300, 330, 200, 80))], close=(700, 10, 80, 60))

leaves = [(1, 300 + 80 * k, 10) for k in range(5)] + [(2, 40 + 60 * k, 440 if k % 2 else 400) for k in range(10)]
rooms("roomholder07", 3, [
    R(1, [place("treedude", "treedudeall_1686", (40, 100, 200, 300)),
          place("cauldron", "cauldronall_1709", (270, 230, 150, 150)),
          place("socket", "leverplacecopy_1682", (450, 100, 100, 100)),
          place("treedoor", "treedoor_1678", (600, 60, 150, 300)),
          [place("square%d" % (k + 1), symbol, (300 + 90 * k, 420, 70, 70)) for k, symbol in enumerate(
              ["symbolsquare1_1703", "symbolsquare2_1701", "symbolsquare3_1708", "symbolsquare4_1707"])],
          place(None, "squareclue_s7", (430, 372))]),
    R(2, [place("witchdoor", "witchdoor_1725", (350, 60, 200, 320)),
          place(None, "ringclue_s7", (580, 150))]),
    R(3, place("witch", "witchallscene_1711", (350, 80, 200, 320))),
    [R(r, place("leaf%d" % (k + 1), "lefpickup2__1706", (x, y, 40, 40))) for k, (r, x, y) in enumerate(leaves)],
    [R(r, place("tinymonkey%d" % (k + 1), "tinymonkeyallscene3copy2_1732", (x, y, 50, 50))) for k, (r, x, y) in enumerate([
        (1, 20, 420), (1, 700, 400), (1, 880, 80), (2, 20, 80), (2, 700, 60), (2, 880, 200),
        (3, 20, 80), (3, 600, 60), (3, 880, 150), (3, 100, 420)])],
])

# Frame 5 is the witch's close-up over the door's room.
container("scene07_1647", 5, holder="roomholder07", room_of={2: 1, 3: 2, 4: 3, 5: 2}, labels={"witchpuzzle": 5},
          inventory="inventorycopy6_1735", children=[
              place("direction2", "arrowdirection2_1495", (870, 250, 80, 80), frames=2, caption="to the witch's door"),
              place("direction1", "arrowdirection1_1644", (10, 250, 80, 80), frames=3, caption="to the cauldron"),
              place("direction3", "arrowdirection2_1495", (10, 250, 80, 80), frames=4, caption="to the witch's door"),
              place("puzzle", "puzzleall_1757", (80, 40, 800, 460), frames=5)])
