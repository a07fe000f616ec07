"""Stage 12: the town fire. The fireman needs his extinguisher and his axe; the car key lies in the sewer."""
from assetkit import *

stage(12)
sounds(crash=1.0)

# The inventory: the axe icon is the forest's.
inventory("inventorycopy12_2336", objects("inventoryobjects12_s12", {
    "objectfireex": icon("objectfireex_2340", caption="fire extinguisher"),
    "objectaxe": "objectaxe_2117",
    "objectcarkey": "objectcarkey_5753",
    "objectbranch": "objectbranch_2346",
}, counter("objectminimonkeycopy12_2351")))

pickup("fireextinguisherpickup_2269", 8, (60, 80))
pickup("axepickupcopy_2313", 8, (90, 50))
pickup("keypickupcopy3_2327", 8, (50, 40), caption="car key")
pickup("branchpickup_2326", 10, (120, 40))

# The garage door opens on the code of its close-up pad, the shared `puzzleallcopy2_2359`, and holds the
# extinguisher.
clip("garagedoor_2250", 27, (300, 300), [hit(), place("fireex", "fireextinguisherpickup_2269", (120, 200), frames=27)],
     labels={"unlock": 12}, box=(1, 26), states={1: "locked", (2, 8): "won't open"})
clue("codeclue_s12", "garage code: 3, 2, 8, 6", (300, 44))

# The car holds the axe; the sewer cover leads down to the car key.
clip("carall_2311", 22, (320, 180), [hit(), place("axe", "axepickupcopy_2313", (110, 60), frames=22)],
     labels={"unlock": 12}, box=ALL, states={1: "locked", 22: "open"})
clip("sewer_2319", 44, (200, 90), [hit(), place("direction2", "arrowdirection1copy7_2323", (65, -5), frames=44)],
     labels={"open": 12}, box=(1, 43), caption="sewer cover", states={1: "shut"})
clip("treebushmove_2315", 9, (160, 140), [hit()], box=ALL, caption="bush")

# The fireman with his two tools, the burning house's door and window.
clip("firemantool_s12", 2, (40, 40), box=2, caption="tool", states={2: "given"})
clip("firemanallwhat_s12", 20, (180, 260))
clip("firemanallhitdoor_2293", 21, (180, 260))
clip("firemanallstand_2275", 84, (180, 260), [
    place(None, "firemanallwhat_s12", frames=2), place(None, "firemanallhitdoor_2293", frames=21),
    place("fireex", "firemantool_s12", (10, 200), frames=(1, 2)),
    place("fireaxe", "firemantool_s12", (130, 200), frames=(1, 2)), hit((0, 0, 180, 196))], box=ALL, caption="fireman",
    states={2: "says no", (3, 83): "has both tools", 84: "done"})
clip("doorcopy4_2271", 27, (160, 280), [hit()], labels={"unlock": 12}, box=(1, 26), caption="house door",
     states={1: "shut"})
clip("window_2303", 3, (160, 120), box=ALL, states={1: "burning", (2, 3): "put out"})

for k, spots in enumerate([[(880, 20), (20, 470)], [(20, 80), (880, 340)], [(450, 20)]]):
    clip("tinynook12_%d_s12" % (k + 1), 1, (960, 540),
         [place("tinymonkey%d" % (j + 1), "tinymonkeyallscene_2copy12_2042", xy) for j, xy in enumerate(spots)])

rooms("scene12holder_s12", 3, [
    [in_room(k, place("nook%d" % k, "tinynook12_%d_s12" % k)) for k in (1, 2, 3)],
    # Room 1 (frame 2): the burning house with its door and window, the fireman, the branch and the bush.
    in_room(1, [place("door", "doorcopy4_2271", (120, 160)),
                place("window", "window_2303", (320, 60)),
                place("fireman", "firemanallstand_2275", (520, 200)),
                place("branch", "branchpickup_2326", (300, 470)),
                place("bush", "treebushmove_2315", (720, 60))]),
    # Room 2 (frame 3): the garage door with the code pad, the car and the sewer cover.
    in_room(2, [place("garagedoor", "garagedoor_2250", (100, 100)),
                place("car", "carall_2311", (480, 160)),
                place("sewer", "sewer_2319", (500, 420)),
                place(None, "codeclue_s12", (480, 60))]),
    # Room 3 (frame 5), below the street: the car key.
    in_room(3, place("carkey", "keypickupcopy3_2327", (460, 300))),
    tiny_monkeys("tinymonkeyallscene2copy4_1996", [(1, 450, 20), (2, 880, 20), (2, 20, 470), (3, 880, 20),
                                                  (3, 20, 470)]),
])

# Frame 4 is the code pad's close-up over the garage's room.
container("scene12_2247", 5, holder="scene12holder_s12", room_of={1: 1, 2: 1, 3: 2, 4: 2, 5: 3},
          labels={"puzzle": 4}, inventory="inventorycopy12_2336", children=[
              place("direction2", "arrowdirection2copy4_2001", (880, 220), frames=2, caption="to the garage"),
              place(None, "arrowdirection1copy3_2028", (10, 220), frames=3, caption="to the burning house"),
              place(None, "arrowdirection2copy4_2001", (10, 220), frames=5, caption="to the garage"),
              place("puzzle", "puzzleallcopy2_2359", (0, 0), frames=4)])
