"""Stage 20: the desert temple. The machete cuts the stone temple free (six arms for the desert door), the
crate open (the peg for the peg-hole lever) and the tree down (a bridge over the gap); the peg-hole lever
opens the wall door over the key; the key and sixteen circles open the grid door over the cup, and the
cup starts the aeroplane.

The key lies behind the desert door and the wall door, so it is reached only once the temple and the
crate are cut, and it fits only beyond the gap, that is once the tree is down: fitting it, which empties
the machete's slot, comes after every cut the stage needs."""
from assetkit import *

stage(20)
sounds(aeroplanestart=2.0)

clip("backbutt20_s20", 1, (20, 20))
inventory("inventorycopy20_3390", objects("inventoryobjects20_s20", {
    "objectmachette": icon("objectmachette_3399", caption="machete"),
    "objectpeg": icon("objectpeg_3394", caption="peg"),
    "objecttree": icon("objecttree_3398", caption="felled tree"),
    "objectkey": "objectcoffingkey_5973",
    "objectcup": icon("objectcup_3400", caption="cup"),
}, counter("objectminimonkeycopy20_3404")), extra=[place("backbutt2", "backbutt20_s20", (900, 10), frames=(1, 3))])

pickup("maxhettepickup_3313", caption="machete")
pickup("pegpickup_3239", caption="peg")
pickup("treepickup_3248", caption="felled tree")
pickup("cuppickpup_3347", caption="cup")
tiny_monkey("tinymonkeyallscene_2bcopy3_3268", wave="tinymonkeyallwave_929")
tiny_monkey("tinymonkeyallscene_2c_3314", wave="tinymonkeyalljump_975")

# The machete lies in the sand with a tiny monkey.
clip("sanddune_s20", 1, (200, 100), [place("machete", "maxhettepickup_3313", (20, 30)),
                                     place("tinymonkey", "tinymonkeyallscene_2bcopy3_3268", (120, 30))],
     box=ALL, caption="sand")

# The six arms, shown once the temple is cut free; the desert door wants them all up.
ARMS = {1: "down", 2: "left", 3: "right", 4: "up"}
arms = ["armmove1_3312", "armmove2_3309", "armmove3_3311", "armmove4_3308", "armmove5_3310", "armmove6_3306"]
for k, symbol in enumerate(arms):
    clip(symbol, 4, (60, 60), [hit(frames=(1, 4))], box=ALL, caption="arm %d" % (k + 1), states=ARMS)

# The machete's three targets; each gives the machete back at the end of its cut.
clip("stonetemple_3235", 22, (320, 300),
     [[place("arm%d" % (k + 1), symbol, (30 + 90 * (k % 3), 60 + 100 * (k // 3)), frames=22)
       for k, symbol in enumerate(arms)], hit()],
     labels={"unlock": 10}, box=ALL, caption="stone temple",
     states={1: "overgrown", 22: "cut free", (2, 8): "too overgrown"})
clip("crateall_3348", 19, (180, 140),
     [place("peg", "pegpickup_3239", (20, 50), frames=19),
      place("tinymonkey", "tinymonkeyallscene_2c_3314", (110, 50), frames=19), hit()],
     labels={"cut": 8}, box=(1, 18), shapes=[(19, (0, 120, 180, 20))], caption="crate", states={1: "shut"})
clip("treealll_3244", 27, (160, 380), [place("tree", "treepickup_3248", (50, 285), frames=27), hit()],
     labels={"cut": 8}, box=(1, 19), shapes=[((20, 27), (0, 340, 160, 40))], caption="tree",
     states={1: "standing", 27: "felled"})

# The gap and the felled tree across it, with the one way over to the aeroplane.
arrow("arrowdirection4copy5_3303", caption="to the grid door")
clip("treeplace_3302", 2, (240, 100), [place("direction2", "arrowdirection4copy5_3303", (10, 0), frames=2), hit()],
     box=ALL, caption="gap", states={1: "open", 2: "bridged"})
clip("cliffedge_s20", 1, (240, 140), [place("gap", "treeplace_3302", (0, 40))])

# The count buttons and the peg-hole lever that reads them; the lever lies behind the desert door and
# opens the wall door `door` beside it, which lies over the key.
COUNTS = {1: "one", 2: "two", 3: "three", 4: "four", 5: "five"}
for k, symbol in enumerate(["buttonscoun1_3339", "buttonscoun2_3338", "buttonscoun3_3340", "buttonscoun4_3341"]):
    clip(symbol, 5, (80, 80), [hit(frames=(1, 5))], box=ALL, caption="count button %d" % (k + 1), states=COUNTS)
# Shut, the desert door is its tap area, which hides the lever until the door opens: the lever's empty
# frame names no state, since none can be seen under the door.
clip("pehhole_3290", 10, (100, 140), [place("pull", "buttonlever_2951", (20, 40, 60, 60), frames=2), hit()],
     box=ALL, caption="peg-hole lever", states={2: "peg in", 6: "pulled"})
clip("desertdoor_3300", 27, (240, 320), [hit()], labels={"unlock": 10}, box=(2, 26),
     shapes=[(27, (0, 0, 240, 30))], caption="desert door", states={1: "shut", 27: "open", (2, 8): "won't open"})

# The grid door: the key first, then its sixteen circles, four rows of four.
circles = ["circle01_3384", "circle02_3376", "circle03_3368", "circle04_3360", "circle05_3382", "circle06_3374",
           "circle07_3366", "circle08_3358", "circle09_3380", "circle10_3372", "circle11_3364", "circle12_3356",
           "circle13_3378", "circle14_3370", "circle15_3362", "circle16_3352"]
for k, symbol in enumerate(circles):
    clip(symbol, 2, (60, 60), [hit(frames=(1, 2))], box=ALL, caption="circle %d" % (k + 1),
         states={1: "off", 2: "on"})
clip("walldoorcopy_3343", 27, (280, 380), [place("cup", "cuppickpup_3347", (30, 290), frames=27), hit(frames=(1, 10))],
     labels={"in": 9, "unlock": 16}, box=ALL, caption="grid door",
     states={1: "shut", 9: "key in", 10: "ready to try", 27: "open", (2, 6): "won't open"})

# The aeroplane: its body takes the cup, and the flight ends the stage.
clip("aeroplaneallstill_3250", 2, (240, 200), [hit()], box=ALL, caption="aeroplane", states={1: "waiting"})
clip("aeroplanemove_3249", 208, (240, 200), [place("body", "aeroplaneallstill_3250", (0, 0), frames=1)],
     box=(2, 207), caption="aeroplane")

# The codes, carved in the temple's walls in the words the pieces show.
for symbol, caption in [("cluearms20_s20", "desert door: every arm up"),
                        ("cluecount20_s20", "peg-hole lever: three, five, four, five"),
                        ("cluegrid20_s20", "grid door: circles 2, 5, 6, 8, 10, 11, 12, 14, 16 on")]:
    clip(symbol, 1, (380, 45), box=ALL, caption=caption)

rooms("scene20holder_s20", 4, [
    # Room 1 (frame 2): the stone temple, the crate, the machete in the sand, two of the codes.
    in_room(1, [place("clue1", "cluearms20_s20", (40, 60)),
                place("clue2", "cluecount20_s20", (460, 60)),
                place("stonetemple", "stonetemple_3235", (40, 130)),
                place("crate", "crateall_3348", (420, 300)),
                place("sand", "sanddune_s20", (420, 150)),
                place(None, "arrowdirection1copy16_3449", (870, 200), caption="to the tree")]),
    # Room 2 (frame 3): the tree, the gap, the grid door's code.
    in_room(2, [place("tree", "treealll_3244", (120, 100)),
                place("cliff", "cliffedge_s20", (400, 300)),
                place("clue3", "cluegrid20_s20", (400, 60)),
                place(None, "arrowdirection2copy14_3043", (10, 200), caption="to the stone temple"),
                place(None, "arrowdirection3copy8_3162", (870, 200), caption="to the desert door")]),
    # Room 3 (frame 4): the desert door over the peg-hole lever, the wall door over the key, the count buttons.
    in_room(3, [place("pehhole", "pehhole_3290", (110, 150)),
                place("desertdoor", "desertdoor_3300", (40, 60)),
                place("key", "keypickup5copy3_6945", (390, 160)),
                place("door", "walldoor_1917", (320, 60)),
                place("count1", "buttonscoun1_3339", (560, 100)),
                place("count2", "buttonscoun2_3338", (650, 100)),
                place("count3", "buttonscoun3_3340", (740, 100)),
                place("count4", "buttonscoun4_3341", (830, 100)),
                place(None, "arrowdirection6_3654", (10, 420), caption="back to the tree")]),
    # Room 4 (frame 5): the grid door and its circles, the aeroplane.
    in_room(4, [place("griddoor", "walldoorcopy_3343", (40, 60)),
                [place("circle%02d" % (k + 1), symbol, (360 + 70 * (k % 4), 80 + 70 * (k // 4)))
                 for k, symbol in enumerate(circles)],
                place("aeroplane", "aeroplanemove_3249", (680, 100)),
                place(None, "arrowdirection1copy16_3449", (360, 420), caption="to the tree")]),
    in_room(1, [place("tinymonkey1", "tinymonkeyallscene2copy4_1996", (880, 20)),
                place("tinymonkey2", "tinymonkeyallscene3copy2_1732", (700, 470))]),
    in_room(2, [place("tinymonkey3", "tinymonkeyallscene2_1472", (880, 20)),
                place("tinymonkey4", "tinymonkeyallscene2copy4_1996", (300, 470))]),
    in_room(3, [place("tinymonkey5", "tinymonkeyallscene3copy2_1732", (600, 300)),
                place("tinymonkey6", "tinymonkeyallscene2copy4_1996", (400, 470))]),
    in_room(4, [place("tinymonkey7", "tinymonkeyallscene2_1472", (880, 20)),
                place("tinymonkey8", "tinymonkeyallscene2copy4_1996", (600, 470))]),
])

container("scene20_3232", 5, holder="scene20holder_s20", room_of={1: 1, 2: 1, 3: 2, 4: 3, 5: 4},
          inventory="inventorycopy20_3390")
