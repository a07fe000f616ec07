"""Stage 10: the forest and the stone door. The axe fells the tree, the rope drops the log, the eagle
brings the last stone."""
from assetkit import *

stage(10)
sounds(axewav=0.5, bowstretchshortwav=0.6, parachuteopenwav=0.8)

# The inventory: the axe icon is shared with the town fire.
inventory("inventorycopy9_2107", objects("inventoryobjects10_s10", {
    "objectaxe": "objectaxe_2117",
    "objectrope": "objectrope_2118",
    "objectbugs": icon("objectbugs_2119", 13, counts=12),
    "objectstone1": "objectstone1_2111",
    "objectstone2": "objectstone2_2116",
    "objectstone3": "objectstone3_2121",
}, counter("objectminimonkeycopy9_2122")))

pickup("axepickup_2066", 7, (90, 50))
# Each stone says which of the three stones it is, as its icon does.
for k, symbol in enumerate(["stonepickup_2097", "stonepickup2_2096", "stonepickup3_2090"]):
    pickup(symbol, 7, caption="stone %d" % (k + 1))
pickup("bugpickup_2098", 2, (40, 30))

arrow("arrowdirection4logcopy_s10", caption="down the log")

# The tree falls into a bridge, the rope lets the log down, the eagle trades the third stone for the bugs.
clip("tree_2059", 30, (240, 380),
     [hit(), place("direction2", "arrowdirection2copy5_2063", (170, 200), frames=30, caption="to the log")],
     labels={"chop": 10}, box=(1, 29), states={(2, 7): "nothing happens"})
clip("rope_2067", 24, (80, 300), [hit()], labels={"cut": 12}, box=(1, 23))
clip("log_2071", 15, (300, 120), [hit(), place("direction2", "arrowdirection4logcopy_s10", (230, 10), frames=15)],
     labels={"rope": 15}, box=ALL, states={15: "rope tied", (2, 8): "nothing happens"})
clip("eagleallscene_2075", 108, (260, 220), [hit(), place("stone3", "stonepickup3_2090", (100, 150), frames=108)],
     box=(1, 107), caption="eagle")
for symbol in ["stoneplace_2035", "stoneplace2_2038"]:
    clip(symbol, 2, (90, 70), [hit()], box=ALL, caption="stone place", states={1: "empty", 2: "stone set"})
clip("doorcopy2_2040", 16, (240, 300), box=ALL, caption="stone door", states={1: "shut", 16: "open"})

# Nooks of tiny monkeys, one per room.
for k, spots in enumerate([[(20, 80), (880, 340)], [(20, 470), (880, 20)], [(440, 20), (5, 80)]]):
    clip("tinynook10_%d_s10" % (k + 1), 1, (960, 540),
         [place("tinymonkey%d" % (j + 1), "tinymonkeyallscene_2copy12_2042", xy) for j, xy in enumerate(spots)])

bugs = [(1, 60, 320), (1, 200, 250), (1, 420, 300), (1, 700, 470), (2, 100, 300), (2, 380, 250), (2, 880, 300),
        (2, 700, 120), (3, 360, 200), (3, 480, 470), (3, 900, 250), (3, 330, 40)]
rooms("scene10holder_s10", 3, [
    [in_room(k, place("nook%d" % k, "tinynook10_%d_s10" % k)) for k in (1, 2, 3)],
    # Room 1 (frame 2): the axe and the tree that leads on.
    in_room(1, [place("axe", "axepickup_2066", (100, 430)),
                place("tree", "tree_2059", (520, 60)),
                place("stone1", "stonepickup_2097", (320, 440))]),
    # Room 2 (frame 3): the rope and the log.
    in_room(2, [place("rope", "rope_2067", (200, 60)),
                place("log", "log_2071", (500, 360)),
                place("stone2", "stonepickup2_2096", (80, 440))]),
    # Room 3 (frame 4): the eagle, the stone door and its stone places.
    in_room(3, [place("eagle", "eagleallscene_2075", (60, 60)),
                place("door", "doorcopy2_2040", (560, 60)),
                place("stoneplace1", "stoneplace_2035", (380, 400)),
                place("stoneplace2", "stoneplace2_2038", (640, 400)),
                place("stoneplace3", "stoneplace_2035", (380, 280))]),
    [in_room(r, place("bug%d" % (k + 1), "bugpickup_2098", (x, y))) for k, (r, x, y) in enumerate(bugs)],
    tiny_monkeys("tinymonkeyallscene2copy4_1996", [(1, 450, 20), (2, 600, 20), (3, 880, 150), (2, 880, 150)]),
])

container("scene10_2032", 4, holder="scene10holder_s10", room_of={1: 1, 2: 1, 3: 2, 4: 3},
          inventory="inventorycopy9_2107", children=[
              # The way back from the eagle's room; the rope's room is first reached through the felled tree.
              place("direction2", "arrowdirection2b_2132", (10, 220), frames=4, caption="back to the log"),
              place(None, "arrowdirection1copy3_2028", (10, 220), frames=3, caption="to the axe")])
