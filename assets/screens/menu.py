"""The menu: stage select with its safes, the panel of reset, quit and link buttons, the completion
screen, the advertising trigger, the mute button and the reset dialog. The right-hand side below y 220
belongs to the dress-up buttons and the big monkey."""
from assetkit import *
from tables import SAFES, STAGE_BUTTONS, STAGES

FULL = (0, 0, 960, 640)


def column_x(k):
    return 14 + 67 * k


def look_button(symbol, size, caption):
    return clip(symbol, 1, size, [place("stagebutton", "menulook", (0, 0) + tuple(size))], caption=caption)


clip("menubuttonsall", 1, (960, 640), [place("buttons", "stagebuttonsall", FULL)] + [
    place("safe%02d" % (k + 1), SAFES[k], (column_x(k), 304, 60, 74)) for k in range(len(SAFES))])
clip("stagebuttonsall", 1, (960, 640), [
    place("button%03d" % s, STAGE_BUTTONS[s - 1], (column_x((s - 1) // 4), 70 + 58 * ((s - 1) % 4), 60, 50))
    for s in range(1, STAGES + 1)])
# Frame 2 adds the finished mark, a rim around the look clip; a tap anywhere inside lands on the look.
for s, symbol in enumerate(STAGE_BUTTONS, 1):
    clip(symbol, 2, (60, 50), [place("stagebutton", "menulook", (3, 3, 54, 44), frames=(1, 2))], box=2,
         caption="stage %d" % s, states={2: "finished"})
# A safe under the column of its four stages. Its tap area, which shows the safe, leaves its four
# circles in sight below it: a circle turns yellow once all the tiny monkeys of its stage are found, and
# says so, beside it under the pointer, in a class of its own for each stage.
for k, symbol in enumerate(SAFES):
    circles = [place("circle%02d" % (j + 1), "safecircle%02d" % (4 * k + j + 1), (2 + 15 * j, 58, 12, 12), frames=(1, 16))
               for j in range(4)]
    bats = [place(None, "batsflyoff_757", (6, 10, 48, 30), frames=(10, 16))] if k == 8 else []
    clip(symbol, 16, (60, 74), [circles, bats, hit((0, 0, 60, 55))], labels={"unlock": 10},
         caption="safe %d-%d" % (4 * k + 1, 4 * k + 4),
         states={(1, 9): "locked", (10, 15): "opening", 16: "open"})
for s in range(1, STAGES + 1):
    clip("safecircle%02d" % s, 2, (12, 12), box=ALL, caption="stage %d's ten tiny monkeys: yellow once all are found" % s,
         states={1: "grey", 2: "yellow"})
clip("batsflyoff_757", 74, (48, 30), box=ALL, caption="bats")

links = [("MoreTQLButtonall_480", 1, 0), ("reportabugbuttonall_486", 1, 1), ("Pleaseratethisapp_491", 1, 2),
         ("gamebutton_495", 1, 3), ("facebookbuttonall_523", 2, 0), ("twitterbuttonall_526", 2, 1),
         ("youtubebuttonall_529", 2, 2)]
clip("menupanelall", 1, (960, 640), [place("quitbutton", "menubuttonallquit_807", (10, 8, 90, 50)),
                                     place("resetbutton", "ResetButtonAlltql1_809", (110, 8, 110, 50)),
                                     place("linkpages", "menupages", FULL)])
# Two pages of link buttons between the arrows.
clip("menupages", 2, (960, 640), [
    place("uparrow", "triangleup_815", (14, 400, 50, 50), frames=(1, 2)),
    place("downarrow", "triangle_813", (580, 400, 50, 50), frames=(1, 2)),
    [place(None, symbol, (74 + 125 * slot, 400, 115, 50), frames=page) for symbol, page, slot in links]])
clip("triangle_813", 1, (50, 50), [hit()], box=ALL, caption="more links")
clip("triangleup_815", 1, (50, 50), [hit()], box=ALL, caption="back to the first links")
# Where each link leads, in words.
link_captions = {"MoreTQLButtonall_480": "more games on the game's site", "reportabugbuttonall_486": "report a problem",
                 "Pleaseratethisapp_491": "rate the game", "gamebutton_495": "another game",
                 "facebookbuttonall_523": "the social page", "twitterbuttonall_526": "the short messages",
                 "youtubebuttonall_529": "the video channel"}
for symbol, _, _ in links:
    look_button(symbol, (115, 50), link_captions[symbol])
# Shown, a banner beside the stage select that covers none of its buttons.
clip("completionwelldonescreen_816", 2, (700, 150), box=2, caption="Well done: every stage finished!")
clip("Symbol3copy26_836", 30)
clip("menubackground", 60)
clip("resetquestion", 1, (400, 120), box=ALL, caption="Erase all the progress and start again?")
look_button("menubuttonallquit_807", (90, 50), "quit")
look_button("ResetButtonAlltql1_809", (110, 50), "erase progress")
look_button("yesbuttonallRESETtql1_839", (140, 60), "yes, erase it all")
look_button("Nobuttonreturntql1_843", (140, 60), "no, back to the stages")

# Only the sounds no stage plays; the shared effects are listed with the stages' common classes.
sounds(Franticshort=3.0, bats=2.0, buttonpress=0.2)

extend("GameRoot", [
    place("mutebuttong", "mutebuttonall_306", (840, 4, 110, 34), frames=(2, "menu"), depth=945),
    place("backg", "menubackground", FULL, frames="menu", depth=800),
    place("menubuttons", "menubuttonsall", FULL, frames="menu", depth=910),
    place(None, "menupanelall", FULL, frames="menu", depth=911),
    place(None, "Symbol3copy26_836", (0, 0, 10, 10), frames="menu", depth=912),
    place("completionscreen", "completionwelldonescreen_816", (14, 470, 700, 150), frames="menu", depth=913),
    place("monkeyroll", "monkeyroll_1015", (0, 0, 10, 10), frames="menu", depth=914),
    place(None, "resetquestion", (280, 180, 400, 120), frames="reset01", depth=920),
    place(None, "yesbuttonallRESETtql1_839", (320, 340, 140, 60), frames="reset01", depth=921),
    place(None, "Nobuttonreturntql1_843", (500, 340, 140, 60), frames="reset01", depth=922),
])
