"""Stage 2: Dracula's castle. The clock's pendulum gives the key, the torch and the garlic see Dracula off."""
from assetkit import *

stage(2, style=STAGES_01_02)
sounds(firefadeout=3.0, parachuteopen=1.0, draculashout=1.5, rubbingrock=1.2)
R = in_room

inventory("inventorycopy_1087", objects("inventoryobjects02", {
    "objectkey": icon("objectkey_1095"),
    "objectpendulum": icon("objectpendulum_1091"),
    "objecttorch": icon("objecttorch_1102"),
    "objectgarlic": icon("objectgaric_1097", caption="garlic"),
}, counter("objectminimonkey_1108")))

for symbol, caption in [("pendulumpickup_1086", None), ("torckpickup_1049", "torch")]:
    pickup(symbol, caption=caption)
pickup("garllicpickup_1045", hit_name="playnowbutton2", caption="garlic")

clip("brickout_1084", 17, (160, 100), [hit(), place(None, "pendulumpickup_1086", (50, 20), frames=17)],
     caption="loose brick")
# The clock hand points at an hour on each of its frames; a wall brick shows a colour.
clip("clockhandmove_1059", 12, (70, 70), [hit(frames=(1, 12))], caption="clock hand",
     states={k: "%d o'clock" % k for k in range(1, 13)})
for symbol, frames in [("brick1_1038", 4), ("brick2_1039", 4), ("rick3_1040", 5)]:
    clip(symbol, frames, (70, 70), [hit(frames=(1, frames))], caption="wall brick",
         states={1: "white", 2: "grey", 3: "brown", 4: "black"})
clue("clockclue_s2", "clock code: 10 o'clock", (200, 40))
clue("brickclue_s2", "brick code: brown, grey, black", (270, 40))
# Only the hit areas show in this stage; the open clock and door show their boxes under what they hold.
clip("clockpendulum_1053", 51, (160, 320), [
    hit(), hit((30, 180, 100, 100), name="playnowbutton2", frames=17),
    place(None, "keypickup_1057", (50, 60), frames=51)], labels={"penon": 17, "done": 36}, box=(2, 51),
     caption="clock",
     states={1: "no pendulum", 17: "pendulum fitted", 51: "open", (2, 10): "won't go", (18, 19): "turning",
             (20, 34): "stuck"})
clip("doorg_1041", 40, (200, 320), [hit(), hit(name="playnowbutton2", frames=38),
                                    place(None, "garllicpickup_1045", (70, 130), frames=40)], labels={"unlock": 25},
     box=40, caption="door", states={1: "locked", 38: "open, dark", 40: "lit"})
clip("lever_1036", 12, (80, 160), [hit()], box=7, caption="wall lever", states={1: "up", 7: "pulled"})

arrows({
    "arrowdirectionback1_s2": "to the clock", "arrowdirectionback2_s2": "back downstairs"
})
clip("dooropen_1050", 17, (200, 300), [place("direction1", "arrowdirectionupstairsdracula_1052", (60, 110), frames=17)],
     box=ALL, caption="rock door", states={1: "shut", 17: "open"})

# Dracula: his refusal, and his puff of smoke once he has had the garlic.
clip("draculaall_1070", 32, (200, 300))
clip("draculaallpuff_1077", 92, (200, 300))
clip("draculastand_1061", 12, (200, 300), [hit(), place(None, "draculaall_1070", frames=2),
                                           place(None, "draculaallpuff_1077", frames=12)], labels={"done": 12},
     box=2, caption="Dracula", states={2: "says no"})

tinies = ["tinymonkeyallscene_972", "tinymonkeyallscene2_973", "tinymonkeyallscene3_976"]
rooms("scene2holder_s2", 3, [
    R(1, [place("brick", "brickout_1084", (100, 320)),
          place("clockhand", "clockhandmove_1059", (380, 90)),
          place("clock", "clockpendulum_1053", (520, 100)),
          place("torch", "torckpickup_1049", (760, 150)),
          place(None, "clockclue_s2", (300, 40))]),
    R(2, [place("door", "doorg_1041", (130, 100)),
          place("brick1", "brick1_1038", (400, 110)),
          place("brick2", "brick2_1039", (500, 110)),
          place("brick3", "rick3_1040", (600, 110)),
          place("lever", "lever_1036", (420, 250)),
          place("rockdoor", "dooropen_1050", (600, 200)),
          place(None, "brickclue_s2", (390, 50))]),
    R(3, place("dracula", "draculastand_1061", (380, 120))),
    [R(r, place(None, tinies[k % 3], (x, y))) for k, (r, x, y) in enumerate([
        (1, 60, 150), (1, 700, 420), (1, 300, 450), (2, 60, 450), (2, 700, 80), (2, 360, 460),
        (3, 150, 200), (3, 700, 150), (3, 820, 340), (3, 260, 440)])],
])

container("scene2_1034", 3, holder="scene2holder_s2", room_of={1: 1, 2: 2, 3: 3}, inventory="inventorycopy_1087", over=[
    place("direction2", "arrowdirectiondraculadownstairs_1125", (860, 280), frames=1),
    place(None, "arrowdirectionback1_s2", (20, 280), frames=2),
    place(None, "arrowdirectionback2_s2", (20, 280), frames=3),
    place("celebration", "celebrationTQLstage0002_982", (0, 0, 960, 640), frames=(1, 3))])
