"""Stage 42: the snowland world. Twenty lights, ten snowflakes and seven single items go to the skater kid,
the scarf man, the devil, the yak, the ice queen, the cage and the chest; the devil door's lock leads to
the ice box and the cage, the symbol buttons open the ice castle door to the ice queen and the chest, the
side door hides the chest's key, and the tree decorator, given all twenty lights, readies the tree for
the star."""
from assetkit import *

stage(42)
sounds(snowthump=0.5, footstepwood=0.6, firefadeout=3.0, branch=0.9)

# Nine icons that can be shown, in narrower slots that stop short of the big monkey.
inventory("inventorycopy43_7297", objects("inventoryobjects42_s42", {
    "objectskates": icon("objectskates_7310", caption="skates"),
    "objectscarf": icon("objectscarf_7301", caption="scarf"),
    "objectfork": icon("objectfork_7305", caption="fork"),
    "objecthay": icon("objecthay_7306", caption="hay"),
    "objectwheel": icon("objectwheelcopy2_7309", caption="wheel"),
    "objectkey": icon("objectkeycopy24_7318", caption="key"),
    "objectstar": icon("objectstarcopy6_7317", caption="star"),
    "objectlights": icon("objectlights_7308", 22, caption="lights",
                         states={f: "%d light%s" % (f - 1, "" if f == 2 else "s") for f in range(2, 23)}),
    "objectsnowflakes": icon("objectsnowflakes_7307", 12, caption="snowflakes",
                             states={f: "%d snowflake%s" % (f - 1, "" if f == 2 else "s") for f in range(2, 13)}),
    None: icon("objecttorchcopy3_7311", caption="torch"),  # never shown
}, counter("objectminimonkeycopy43_7319"), slot=narrow_slots))

for symbol, caption in [("skatespickup_7089", "skates"), ("scarfpickup_7171", "scarf"), ("forkpickup_7239", "fork"),
                        ("haypickup_7237", "hay"), ("wheelpickupcopy2_7240", "wheel"), ("keypickup5copy4_7234", "key"),
                        ("starpickup_7223", "star"), ("lightpickup_7070", "light"),
                        ("snowflakepickup_7064", "snowflake")]:
    pickup(symbol, caption=caption)
arrows({
    "arrowdirectionsanta1_7077": "to the skater kid", "arrowdirectionsanta3_7072": "to the man with the scarf",
    "arrowdirectionsanta4b_7170": "to the ice box", "arrowdirectionsanta5_7092": "to the devil",
    "arrowdirectionsanta4bb_7086": "to the ice castle door", "arrowdirectionsanta6_7124": "to the devil door",
    "arrowdirectionsanta7_7158": "to the ice queen", "arrowdirectionsanta9_7215": "to the Christmas tree"
})
for symbol in ["tinymonkeyallscene2copy18_7241", "tinymonkeyallscene7copy2_7258", "tinymonkeyallscene_2bb_7137",
               "tinymonkeyallscene_2bcopy5_7141", "tinymonkeyallscene_2copy39_7104"]:
    tiny_monkey(symbol)
MONKEY, MONKEY2 = "tinymonkeyallscene2copy18_7241", "tinymonkeyallscene7copy2_7258"
LIGHT = "lightpickup_7070"
FLAKE = "snowflakepickup_7064"


# The skater kid's skating run, a child of the scene container in the skater's room.
clip("kidskating_7379", 334, (120, 120), labels={"loop": 100}, box=ALL, caption="skating kid",
     states={1: "waiting", 2: "waiting", 100: "skating"})

# The codes of the four locks, each in a room on the way to its lock.
SANTA = {1: "red", 2: "green", 3: "blue", 4: "yellow", 5: "white"}
DEVIL = {1: "red", 2: "orange", 3: "black", 4: "purple"}
CLIFF = {1: "white", 2: "grey", 3: "blue", 4: "cyan", 5: "green", 6: "brown"}
SYMBOL = {1: "star", 2: "moon", 3: "sun", 4: "bell"}
clip("santaclue_s42", 1, (280, 60), box=ALL, caption="ice box: blue yellow green white")
clip("devilclue_s42", 1, (260, 60), box=ALL, caption="devil door: black purple orange")
clip("cliffclue_s42", 1, (260, 60), box=ALL, caption="side door: brown green cyan")
clip("symbolclue_s42", 1, (320, 60), box=ALL, caption="castle door: moon bell sun bell sun moon")


def character(symbol, frames, caption, done, children=()):
    """A character who waits on frame 1 for its item and shows what it gives on its last frame."""
    return clip(symbol, frames, (180, 260), [hit()] + [place(n, c, at, frames=frames) for n, c, at in children],
                box=ALL, caption=caption, states={1: "waiting", frames: done})


def opener(symbol, frames, caption, children, labels):
    """A door or box opened by its lock: clicked on frame 1 only, open on its last frame."""
    return clip(symbol, frames, (200, 300), [hit()] + [place(n, c, at, frames=frames) for n, c, at in children],
                labels=labels, box=ALL, caption=caption, states={1: "shut", frames: "open"})


# Santa 1: the skater kid, the snow heap over the skates and two lights.
character("skatrkidall_7078", 3, "skater kid", "skating")
clip("snowmove_7067", 11, (220, 140),
     [hit(), place("skates", "skatespickup_7089", (10, 40), frames=11), place("light1", LIGHT, (100, 40), frames=11),
      place("light2", LIGHT, (160, 40), frames=11)],
     box=(1, 10), shapes=[(11, (0, 100, 220, 40))], caption="snow heap", states={1: "heaped"})

# Santa 2: the scarf man, with his refusal; the branch over two lights and a tiny monkey.
clip("bdudeall2show_7102", 38, (180, 260))
clip("bdudeallscene_7094", 51, (180, 260),
     [place(None, "bdudeall2show_7102", frames=2), hit(),
      place("light1", LIGHT, (20, 160), frames=51), place("light2", LIGHT, (70, 160), frames=51),
      place("light3", LIGHT, (120, 160), frames=51)],
     box=ALL, caption="man who wants a scarf", states={1: "waiting", 2: "no scarf", 51: "warm"})
clip("treemove3_7074", 14, (220, 180),
     [hit(), place("light1", LIGHT, (20, 120), frames=14), place("light2", LIGHT, (80, 120), frames=14),
      place("tinymonkey", "tinymonkeyallscene_2bb_7137", (150, 110), frames=14)],
     box=(1, 13), shapes=[(14, (0, 0, 220, 60))], caption="branch", states={1: "snowy"})

# Santa 4: the devil and the yak.
character("devilallscene_7172", 62, "devil", "happy",
          [("light1", LIGHT, (20, 160)), ("light2", LIGHT, (70, 160)), ("light3", LIGHT, (120, 160))])
character("yakscene_7185", 3, "yak", "fed",
          [("light1", LIGHT, (20, 160)), ("light2", LIGHT, (70, 160)), ("light3", LIGHT, (120, 160))])

# Santa 4b: the ice castle door and its six symbol buttons.
for symbol in ["buttoncode_7164", "buttoncode2_7162", "buttoncode3_7159", "buttoncode4_7161", "buttoncode5_7163",
               "buttoncode6_7165"]:
    clip(symbol, 4, (90, 90), [place("buttong", "buttg_1702", (0, 0, 90, 90), frames=(1, 4)), hit(frames=(1, 4))],
         box=ALL, caption="symbol button", states=SYMBOL)
clip("icedoorcastle_7166", 30, (220, 320), [hit(), place("direction2", "arrowdirectionsanta7_7158", (75, 120), frames=30)],
     labels={"unlock": 13}, box=ALL, caption="ice castle door", states={1: "locked", 30: "open", (2, 11): "won't open"})

# Santa 5: the devil door to santa 3, the side door over the key.
opener("helldoor_7138", 26, "devil door", [("direction2", "arrowdirectionsanta4b_7170", (70, 120))], {"unlock": 10})
opener("sidedoor_7135", 26, "side door",
       [("key", "keypickup5copy4_7234", (20, 200)), ("tinymonkey", "tinymonkeyallscene_2copy39_7104", (120, 200))],
       {"unlock": 10})

# Santa 3: the ice box, the cage on its chain.
opener("boxice_7087", 27, "ice box",
       [("light1", LIGHT, (20, 200)), ("light2", LIGHT, (70, 200)), ("light3", LIGHT, (120, 200)),
        ("tinymonkey", "tinymonkeyallscene_2bcopy5_7141", (130, 20))], {"unlock": 10})
# The chain lies under the cage's tap area, which says whether the cage is down or up.
clip("chain_s42", 20, (40, 200), box=ALL, caption="chain")
clip("cageall_7125", 70, (200, 300),
     [place("chain", "chain_s42", (150, 0, 40, 100), frames=(1, 70)), hit(),
      place("light1", LIGHT, (30, 220), frames=70), place("light2", LIGHT, (110, 220), frames=70)],
     labels={"up": 13}, box=ALL, caption="cage", states={1: "down", 70: "up"})

# Santa 6: the ice queen, the chest with the star.
character("icequeenscene_7197", 62, "ice queen", "happy", [("light1", LIGHT, (20, 160)), ("light2", LIGHT, (70, 160))])
clip("chesrscene_7220", 21, (200, 140), [hit(), place("star", "starpickup_7223", (70, 40), frames=21)],
     labels={"unlock": 10}, box=ALL, caption="chest", states={1: "locked", 21: "open", (2, 8): "won't open"})

# Santa 7: the tree decorator, the tree and its lights.
character("russianall_7224", 62, "tree decorator", "happy")
clip("treeall_7216", 3, (240, 380), [hit(frames=2)], box=ALL, caption="Christmas tree",
     states={1: "bare", 2: "decorated", 3: "star on top"})
clip("treelights_s42", 10, (240, 60), box=ALL, caption="tree lights", states={1: "off", 10: "on"})

# The santa-button lock of the ice box, and the two circle locks of santa 5, on one panel class: its frame 1
# shows the devil circles, its frame 2 the cliff circles.
santas = ["santabutton01_7347", "santabutton02_7351", "santabutton03_7352", "santabutton04_7353"]
for symbol in santas:
    clip(symbol, 5, (120, 120), [hit(frames=(1, 5))], box=ALL, caption="santa button", states=SANTA)
devils = ["circle01_7357", "circle02_7360", "circle03_7363"]
for symbol in devils:
    clip(symbol, 4, (120, 120), [hit(frames=(1, 4))], box=ALL, caption="devil circle", states=DEVIL)
cliffs = ["circle01press_7369", "circle02press_7371", "circle03press_7372"]
for symbol in cliffs:
    clip(symbol, 6, (120, 120), [hit(frames=(1, 6))], box=ALL, caption="cliff circle", states=CLIFF)
for symbol in ["squaresantatick_7345", "squaresantatickgrey_7355", "squaresantatickgrey2_7367"]:
    clip(symbol, 5, (160, 70), [hit(frames=(1, 5))], box=ALL, caption="check",
         states={2: "pressed", (3, 5): "wrong code"})
clip("crossart_s42", 1, (80, 80), box=ALL)
clip("puzzlesanta1_7340", 1, (960, 540), [
    [place("santa%d" % (k + 1), symbol, (180 + 160 * k, 160)) for k, symbol in enumerate(santas)],
    place("check", "squaresantatick_7345", (400, 380)),
    place("crossbutton", "crossart_s42", (860, 50, 80, 80)),
    place("playnowbutton", "viewclose_s25", (860, 50, 80, 80))], box=ALL, caption="ice box lock")
clip("puzzlesanta2_7354", 2, (960, 540), [
    [place("devil%d" % (k + 1), symbol, (240 + 180 * k, 160), frames=1) for k, symbol in enumerate(devils)],
    place("check", "squaresantatickgrey_7355", (400, 380), frames=1),
    [place("cliff%d" % (k + 1), symbol, (240 + 180 * k, 160), frames=2) for k, symbol in enumerate(cliffs)],
    place("check", "squaresantatickgrey2_7367", (400, 380), frames=2),
    place("crossbutton", "crossart_s42", (860, 50, 80, 80), frames=(1, 2)),
    place("playnowbutton", "viewclose_s25", (860, 50, 80, 80), frames=(1, 2))], box=ALL, caption="circle lock")

rooms("scene42holder_s42", 8, [
    # Santa 1 (frame 2): the first room.
    in_room(1, [place("skater", "skatrkidall_7078", (100, 120)),
                place("snowheap", "snowmove_7067", (360, 360)),
                place("flake1", FLAKE, (340, 80)),
                place("flake2", FLAKE, (620, 420)),
                place("a12", "arrowdirectionsanta3_7072", (880, 80)),
                place("a14", "arrowdirectionsanta5_7092", (880, 200)),
                place("a17", "arrowdirectionsanta9_7215", (880, 320))]),
    # Santa 2 (frame 3).
    in_room(2, [place("a21", "arrowdirectionsanta1_7077", (10, 200)),
                place("scarfman", "bdudeallscene_7094", (120, 100)),
                place("branch", "treemove3_7074", (400, 60)),
                place("scarf", "scarfpickup_7171", (460, 400)),
                place("flake3", FLAKE, (680, 80)),
                place("flake4", FLAKE, (640, 300))]),
    # Santa 3 (frame 4), behind the devil door.
    in_room(3, [place("a35", "arrowdirectionsanta6_7124", (10, 200)),
                place("santaclue", "santaclue_s42", (120, 60)),
                place("icedoor", "boxice_7087", (140, 140)),
                place("cage", "cageall_7125", (440, 120))]),
    # Santa 4 (frame 5).
    in_room(4, [place("a41", "arrowdirectionsanta1_7077", (10, 120)),
                place("a45", "arrowdirectionsanta6_7124", (10, 300)),
                place("devil", "devilallscene_7172", (120, 100)),
                place("yak", "yakscene_7185", (360, 100)),
                place("fork", "forkpickup_7239", (600, 120)),
                place("hay", "haypickup_7237", (600, 260)),
                place("flake5", FLAKE, (140, 420)),
                place("flake6", FLAKE, (400, 420)),
                place("a44b", "arrowdirectionsanta4bb_7086", (880, 200))]),
    # Santa 4b (frame 6): the ice castle door and its symbol buttons.
    in_room(5, [place("a4b4", "arrowdirectionsanta5_7092", (10, 200)),
                place("symbolclue", "symbolclue_s42", (100, 60)),
                place("castledoor", "icedoorcastle_7166", (560, 100)),
                [place("symbol%d" % (k + 1), symbol, (100 + 110 * (k % 3), 140 + 110 * (k // 3)))
                 for k, symbol in enumerate(["buttoncode_7164", "buttoncode2_7162", "buttoncode3_7159",
                                             "buttoncode4_7161", "buttoncode5_7163", "buttoncode6_7165"])],
                place("wheel", "wheelpickupcopy2_7240", (120, 400)),
                place("flake7", FLAKE, (300, 420)),
                place("flake8", FLAKE, (440, 420))]),
    # Santa 5 (frame 7): the devil door and the side door.
    in_room(6, [place("a54", "arrowdirectionsanta5_7092", (10, 200)),
                place("devilclue", "devilclue_s42", (100, 60)),
                place("cliffclue", "cliffclue_s42", (400, 60)),
                place("devildoor", "helldoor_7138", (120, 140)),
                place("cliffdoor", "sidedoor_7135", (420, 140)),
                place("flake9", FLAKE, (680, 300))]),
    # Santa 6 (frame 8), behind the ice castle door.
    in_room(7, [place("a64b", "arrowdirectionsanta4bb_7086", (10, 200)),
                place("queen", "icequeenscene_7197", (120, 100)),
                place("chest", "chesrscene_7220", (400, 300)),
                place("flake10", FLAKE, (440, 120))]),
    # Santa 7 (frame 9): the tree.
    in_room(8, [place("a71", "arrowdirectionsanta1_7077", (10, 200)),
                place("decorator", "russianall_7224", (120, 100)),
                place("tree", "treeall_7216", (400, 60)),
                place("lights", "treelights_s42", (400, 0))]),
    [in_room(r, place("tinymonkey%d" % (k + 1), cls, (x, y))) for k, (r, cls, x, y) in enumerate([
        (1, MONKEY, 620, 40), (2, MONKEY2, 820, 70), (3, MONKEY, 820, 70), (4, MONKEY2, 820, 70),
        (5, MONKEY, 820, 70), (7, MONKEY2, 820, 70), (8, MONKEY, 820, 70)])],
])

container("scene42_7062", 12, holder="scene42holder_s42",
          room_of={1: 1, 2: 1, 3: 2, 4: 3, 5: 4, 6: 5, 7: 6, 8: 7, 9: 8, 10: 3, 11: 6, 12: 6},
          labels={"santa1": 2, "santa2": 3, "santa3": 4, "santa4": 5, "santa4b": 6, "santa5": 7, "santa6": 8,
                  "santa7": 9, "santa3puzzle": 10, "santa5puzzle": 11, "santa5puzzle2": 12},
          inventory="inventorycopy43_7297", children=[
              place("kid", "kidskating_7379", (280, 180), frames=2),
              place("puzzle", "puzzlesanta1_7340", (0, 0), frames=10),
              place("puzzle", "puzzlesanta2_7354", (0, 0), frames=11),
              place("puzzle", "puzzlesanta2_7354", (0, 0), frames=12)],
          over=[place("mutebuttong", "mutebuttonall_306", (840, 4, 110, 34), frames=(1, 12))])
