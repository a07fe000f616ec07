"""Stage 1: the space station. Colour pieces, a lever and a handle open the round door to the robot."""
from assetkit import *

stage(1, style=STAGES_01_02)
R = in_room

inventory("inventory_991", objects("inventoryobjects01", {
    "objectfloorkey": icon("objectfloorkey_1003"),
    "objecthandle": icon("objecthandle_995"),
    "objectlever": icon("objectlever_1000"),
    "objectroundkey": icon("objectroundkey_1001"),
    "objectantenna": icon("objectantennag_999"),
}, counter("objectminimonkey_1004")))

for symbol, caption in [("floorkeypcikup_979", "floor key"), ("handlefly_935", "handle"), ("roundkeypickup_970", None),
                        ("antenapickup_944", "antenna")]:
    pickup(symbol, caption=caption)

# The floor hatches: the first hides the handle and a tiny monkey, the second the antenna. Only the hit
# areas show in this stage; an open hatch shows its box, under what it uncovered.
for symbol in ["spacedoorfloor_933", "spacedoorfloor2_942"]:
    inside = ([place("handle", "handlefly_935", (20, 30), frames=45),
               place(None, "tinymonkeyallscene_2_927", (120, 40), frames=45)] if symbol == "spacedoorfloor_933" else
              [place("antenna", "antenapickup_944", (70, 30), frames=45)])
    clip(symbol, 45, (200, 120), [hit(), inside], labels={"open": 21}, box=45, caption="floor hatch",
         states={1: "shut", 45: "open"})

# Six colour pieces and three circle dials that cycle; a piece's colour is its frame, the pointer of a
# dial its.
COLOURS = {1: "red", 2: "green", 3: "blue", 4: "yellow"}
POINTS = {1: "up", 2: "right", 3: "down", 4: "left"}
for k in range(6):
    clip("colorchange%03d_%d" % (k + 1, 936 + k), 5, (70, 70), [hit(frames=(1, 5))], caption="colour piece",
         states=COLOURS)
for symbol, frames in [("circlebutt_964", 4), ("circlebutt2_967", 5), ("circlebutt3_966", 4)]:
    clip(symbol, frames, (70, 70), [hit(frames=(1, frames))], caption="circle dial", states=POINTS)
clue("colourclue_s1", "colour code: blue, yellow, green, green, blue, yellow", (420, 44))
clue("circleclue_s1", "circle code: right, left, down", (270, 44))

arrows({
    "arrowdirectionback1_s1": "to the colour pieces", "arrowdirectionback2_s1": "back to the round door"
})

# The round door takes the handle on frame 15 and opens on the way to the robot.
clip("circledoorspace_921", 71, (240, 300), [
    hit(), hit((60, 100, 120, 100), name="playnowbutton2", frames=15),
    place("direction1", "arrowdirection2_924", (80, 110), frames=71, caption="to the robot")],
    labels={"handleon": 15, "open": 34},
    box=(2, 71), caption="round door",
    states={1: "shut", 15: "handle fitted", 71: "open", (2, 10): "won't open", (16, 23): "turning",
            (24, 32): "stuck"})
clip("leverplace_947", 40, (120, 160), [hit(), hit((20, 20, 80, 120), name="playnowbutton2", frames=19)],
     labels={"leveron": 19}, box=30, caption="lever socket", states={1: "empty", 19: "lever fitted", 30: "lever pulled"})
clip("cratelid_968", 31, (200, 140), [place("roundkey", "roundkeypickup_970", (70, 40), frames=31)], box=ALL,
     caption="crate", states={1: "shut", 31: "open"})

# The robot: shaken, then standing up.
clip("robotallshake_959", 17, (200, 300))
clip("robotallstandup_960", 12, (200, 300))
clip("robotstandall_951", 4, (200, 300), [hit(), place(None, "robotallshake_959", frames=2),
                                          place(None, "robotallstandup_960", frames=3)], box=2, caption="robot",
     states={2: "says no"})

tinies = ["tinymonkeyallscene_972", "tinymonkeyallscene2_973", "tinymonkeyallscene3_976"]
rooms("scene01holder_s1", 3, [
    R(1, [place("floorkey", "floorkeypcikup_979", (120, 380)),
          place("hatch1", "spacedoorfloor_933", (300, 360)),
          [place("color%02d" % (k + 1), "colorchange%03d_%d" % (k + 1, 936 + k), (120 + 100 * k, 120)) for k in range(6)],
          place(None, "colourclue_s1", (245, 60))]),
    R(2, [place("rounddoor", "circledoorspace_921", (560, 80)),
          place("lever", "leverpickup_978", (150, 400)),
          place("circle1", "circlebutt_964", (130, 120)),
          place("circle2", "circlebutt2_967", (230, 120)),
          place("circle3", "circlebutt3_966", (330, 120)),
          place(None, "circleclue_s1", (130, 60)),
          place("leversocket", "leverplace_947", (260, 260)),
          place("door", "cratelid_968", (400, 330, 140, 140))]),
    R(3, [place("hatch2", "spacedoorfloor2_942", (150, 360)),
          place("robot", "robotstandall_951", (560, 120))]),
    [R(r, place(None, tinies[k % 3], (x, y))) for k, (r, x, y) in enumerate([
        (1, 760, 300), (1, 60, 250), (1, 620, 420), (2, 60, 150), (2, 450, 90), (2, 840, 340),
        (3, 60, 150), (3, 420, 100), (3, 860, 340)])],
])

container("scene01_918", 3, holder="scene01holder_s1", room_of={1: 1, 2: 2, 3: 3}, inventory="inventory_991", over=[
    place("direction2", "arrowdirection_1014", (860, 280), frames=1, caption="to the round door"),
    place(None, "arrowdirectionback1_s1", (20, 280), frames=2),
    place(None, "arrowdirectionback2_s1", (20, 280), frames=3),
    place("celebration", "celebrationTQLstage0002_982", (0, 0, 960, 640), frames=(1, 3))])
