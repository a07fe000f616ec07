"""Stage 4: the caveman's valley. The egg, the coconut and the tab open the cave; the bone goes to the caveman."""
from assetkit import *

stage(4, style=STAGES_03_04)
sounds(splat=0.5, eggcrack=0.7, rubbingrock=1.2)
R = in_room

inventory("inventorycopy3_1383", objects("inventoryobjects04", {
    "objectcoconut": icon("objectcoconut_1387"),
    "objectbrokencoconut": icon("objectbrokencoconut_1391"),
    "objectleaves": icon("objectleaves_1398"),
    "objecttab": icon("objecttab_1393"),
    "objectbone": icon("objectbone_1395", caption="big bone"),
}, counter("objectminimonkeycopy2_1402")))
arrow("arrowdirection1caveman_s4", caption="to the palm tree")

pickup("coconutpickup_1318")
pickup("eggpickp_1295", 7, (60, 70), shown=(1, 6), caption="tab")
pickup("bonepickup2_1348", size=(120, 50), caption="big bone")

clip("eaves_1233", 9, (260, 80), [hit()], box=ALL, caption="leaves")
clip("palmtree_1315", 22, (200, 420), [hit(), place(None, "coconutpickup_1318", (70, 350), frames=22)], box=ALL)
clip("bushmovecopy_1364", 15, (200, 150), [hit()], box=ALL, caption="bush")
clip("rockmove_1298", 15, (200, 150), [hit()], box=ALL, caption="rocks")
clip("rockg_1251", 18, (160, 100), [hit(), hit(name="playnowbutton2", frames=17)], box=ALL, caption="flat rock",
     states={(2, 16): "coconut on it", 17: "broken coconut"})

# The caveman: hitting his rock, and the run that ends him done.
clip("cavemanallhitrock_1272", 35, (180, 260))
clip("cavemanall__1276", 24, (180, 260))
clip("cavemanstand_s4", 2, (180, 260), [place(None, "cavemanallhitrock_1272", frames=1),
                                        place(None, "cavemanall__1276", frames=2)], labels={"done1": 2}, box=ALL)

# The hole the lizard falls in, leaving the egg.
clip("lizardfallin_1297", 12, (120, 80))
clip("holeinground_1277", 60, (220, 120), [
    place(None, "lizardfallin_1297", (50, 20), frames=(30, 60)), place(None, "eggpickp_1295", (80, 25), frames=60),
    hit(), hit(name="playnowbutton2", frames=2)], box=ALL, caption="hole",
    states={1: "bare", 2: "covered with leaves", (3, 60): "trap sprung"})
clip("tabplace_1327", 15, (120, 160), [hit(), hit(name="playnowbutton2", frames=2)], box=ALL, caption="tab slot",
     states={1: "empty", 2: "tab fitted", 8: "pulled", (3, 7): "pulled", (9, 14): "springs back"})

# The eight small buttons of the cave's lock: each shows a colour.
buttons = [("buttonsmall_1319", 3), ("buttonsmall2_1320", 4), ("buttonsmall3_1321", 4), ("buttonsmall4_1325", 3),
           ("buttonsmall5_1322", 4), ("buttonsmall6_1323", 3), ("buttonsmall7_1324", 3), ("buttonsmall8_1326", 4)]
for symbol, frames in buttons:
    clip(symbol, frames, (60, 60), [hit(frames=(1, 3))], box=ALL, caption="small button",
         states={1: "grey", 2: "red", 3: "blue"})
clue("buttonclue_s4", "button code: red, blue, blue, red, blue, red, red, blue", (430, 44))
clip("backcavedoor_1346", 18, (260, 300), [place(None, "bonepickup2_1348", (70, 200), frames=18)], box=ALL,
     caption="cave door", states={1: "shut", 18: "open"})
clip("scene1all_1257", 5, (200, 280), [hit(frames=(1, 2)), hit(name="playnowbutton2", frames=3)], box=ALL,
     caption="the hungry cave dweller", states={4: "has the big bone"})

# Ten tiny monkeys of five kinds in the rooms' hideouts.
hideouts = [[("tinymonkeyallscene_2copy_1237", 20, 70), ("tinymonkeyallscene_2copy2_1301", 560, 30),
             ("tinymonkeyallscene_2copy3_1332", 880, 100)],
            [("tinymonkeyallscene_2copy4_1350", 30, 70), ("tinymonkeyallscene_3_1367", 600, 30)],
            [("tinymonkeyallscene_2copy_1237", 30, 70), ("tinymonkeyallscene_2copy2_1301", 880, 30),
             ("tinymonkeyallscene_2copy3_1332", 450, 300)],
            [("tinymonkeyallscene_2copy4_1350", 30, 70), ("tinymonkeyallscene_3_1367", 700, 100)]]
n = 0
for k, spots in enumerate(hideouts):
    kids = []
    for symbol, x, y in spots:
        n += 1
        kids.append(place("tinymonkey%d" % n, symbol, (x, y)))
    clip("cavehideout04_%d" % (k + 1), 1, (960, 540), kids)

rooms("scene4holder_s4", 4, [
    R(1, [place("palmtree", "palmtree_1315", (90, 80)),
          place("rock", "rockg_1251", (420, 380)),
          place("caveman", "cavemanstand_s4", (600, 150)),
          place("bush", "bushmovecopy_1364", (300, 150))]),
    R(2, [place("eaves", "eaves_1233", (150, 40)),
          place("hole", "holeinground_1277", (350, 330)),
          place("rockslide", "rockmove_1298", (620, 200))]),
    R(3, [place("tabplace", "tabplace_1327", (120, 200)),
          place("cavedoor", "backcavedoor_1346", (560, 120)),
          place(None, "buttonclue_s4", (110, 60))]),
    R(4, place("goal", "scene1all_1257", (380, 160))),
    R(3, [place("button%d" % (k + 1), symbol, (110 + 80 * (k % 4), 400 + 70 * (k // 4)))
          for k, (symbol, _) in enumerate(buttons)]),
    [R(k, place("hideout%d" % k, "cavehideout04_%d" % k)) for k in (1, 2, 3, 4)],
])

container("scene4_1231", 4, holder="scene4holder_s4", room_of={1: 1, 2: 2, 3: 3, 4: 4}, inventory="inventorycopy3_1383",
          entry="scene04", children=[
              place(None, "arrowdirection1_1531", (880, 220), frames=1, caption="to the rocks"),
              place(None, "arrowdirection1caveman_s4", (10, 220), frames=2),
              place("direction", "arrowdirection2caveman_1381", (880, 220), frames=2, caption="to the cave door"),
              place(None, "arrowdirection1_1531", (10, 220), frames=3, caption="to the rocks"),
              place("direction2", "arrowdirection4caveman_1382", (880, 220), frames=3, caption="to the cave dweller"),
              place(None, "arrowdirection2caveman_1381", (10, 220), frames=4, caption="to the cave door")],
          over=place("celebration", "celebrationTQLstage0002_982", frames=(1, 4)))
