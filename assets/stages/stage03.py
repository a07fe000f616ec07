"""Stage 3: the jungle. The machete cuts the branch and the grass, the bones go to the rhino."""
from assetkit import *

stage(3, style=STAGES_03_04)
sounds(tropicalbirdsfadeoutwav=6.0, gravel=0.8, branch=0.9, swordswing=0.5, opendrawer=0.9, rhinoeat=2.0, fallin=0.5)
R = in_room

inventory("inventorycopy2_1198", objects("inventoryobjects03", {
    "objectmachette": icon("objectmachette_1202", caption="machete"),
    "objectplants": icon("objectplants_1206"),
    "objectbone": icon("objectbone_1209", 13, hit_frames=(2, 11), caption="bones", counts=10),
}, counter("objectminimonkeycopy_1212")))
for symbol, caption in [("arrowdirectionjungle2_s3", "to the huts"), ("arrowdirectionjungle1_s3", "to the tall grass")]:
    arrow(symbol, caption=caption)

pickup("machettepickup_1188", size=(110, 50), caption="machete")
pickup("bonepickup3_1192", size=(70, 40))
pickup("bonepickupcopy_1195", size=(70, 40))


def hiding_bone(symbol, frames, size, at, caption, labels=None, states=None):
    """Scenery that, played to its end, shows a bone to pick up."""
    clip(symbol, frames, size, [hit(), place("bone", "bonepickupcopy_1195", at, frames=frames)], labels=labels, box=ALL,
         caption=caption, states=states)


hiding_bone("bushmove_1189", 15, (180, 160), (55, 60), "bush")
hiding_bone("roofbitmove_1135", 19, (200, 100), (65, 30), "roof")
hiding_bone("windowopem_1193", 15, (140, 140), (35, 50), "window")
hiding_bone("movebranch_1130", 40, (220, 140), (75, 50), "branch", labels={"cut": 20},
            states={(2, 13): "too tough", (20, 40): "cut"})
clip("grassbits_1159", 46, (200, 180), [hit(), hit(name="playnowbutton2", frames=38)], labels={"cut": 18}, box=ALL,
     caption="tall grass", states={(18, 46): "cut"})

# The rhino: what it wonders, how it eats, and the bone it leaves.
clip("rhinoallwhat_1174", 13, (260, 180))
clip("rhinoalleat_1176", 21, (260, 180))
clip("rhineallscene_1164", 175, (260, 180), [
    place(None, "rhinoallwhat_1174", frames=2), place(None, "rhinoalleat_1176", frames=3),
    place("bone", "bonepickupcopy_1195", (95, 70), frames=175), hit()], box=ALL, caption="rhino",
    states={2: "says no", 3: "eating the plants", 175: "fed"})
clip("dudesceneall_1139", 3, (160, 260), [hit()], box=ALL, caption="jungle man", states={3: "has the bones"})

# The tiny monkeys hide in a nook of each room's hideout.
for k, spots in enumerate([[(30, 70), (520, 40), (640, 40), (400, 300)], [(40, 70), (600, 40), (880, 120)],
                           [(50, 70), (460, 40), (860, 40)]]):
    clip("junglenook03_%d" % (k + 1), 1, (960, 540), [
        place("tinymonkey%d" % (j + 1), "tinymonkeyallscene_4_1158", xy) for j, xy in enumerate(spots)])
    clip("junglehideout03_%d" % (k + 1), 1, (960, 540), [place("nook", "junglenook03_%d" % (k + 1))])

rooms("scene3holder_s3", 3, [
    R(1, [place("machette", "machettepickup_1188", (90, 420)),
          place("branch", "movebranch_1130", (260, 60)),
          place("grass", "grassbits_1159", (560, 300)),
          place("bush", "bushmove_1189", (40, 200))]),
    R(2, [place("roof", "roofbitmove_1135", (120, 60)),
          place("window", "windowopem_1193", (420, 150)),
          place("dude", "dudesceneall_1139", (660, 180))]),
    R(3, place("rhino", "rhineallscene_1164", (300, 200))),
    [R(r, place("bonefree%d" % (k + 1), "bonepickup3_1192", (x, y))) for k, (r, x, y) in enumerate([
        (1, 300, 460), (1, 760, 120), (2, 150, 440), (2, 420, 400), (3, 700, 450)])],
    [R(k, place("hideout%d" % k, "junglehideout03_%d" % k)) for k in (1, 2, 3)],
])

container("scene3_1128", 3, holder="scene3holder_s3", room_of={1: 1, 2: 2, 3: 3}, inventory="inventorycopy2_1198",
          entry="scene03", children=[
              place("direction1", "arrowdirectionjungle2_s3", (880, 220), frames=1),
              place(None, "arrowdirectionjungle1_s3", (10, 220), frames=2),
              place("direction2", "arrowdirectiontorhino3_1197", (880, 220), frames=2),
              place(None, "arrowdirectionjungle2_s3", (10, 220), frames=3)],
          over=place("celebration", "celebrationTQLstage0002_982", frames=(1, 3)))
