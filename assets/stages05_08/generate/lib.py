# Layout helpers for the stage files of stages 5-8; each stageNN.py writes its JSON (path as argument).
import json
W, H = 960, 640

def hit(name="playnowbutton", frames=(1, 1), rect=None, depth=90):
    return place(name, "hitarea", frames, rect, depth)

def place(name, cls, frames, rect, depth, keys=None):
    p = {"class": cls, "depth": depth}
    if name: p["name"] = name
    if isinstance(frames, (int, str)): p["frame"] = frames
    else: p["frames"] = list(frames)
    if rect is not None: p["rect"] = list(rect)
    if keys: p["keys"] = keys
    return p

def cls(frames=1, size=(100, 100), shape=None, shapes=None, labels=None, children=None):
    c = {"frames": frames, "size": list(size)}
    if shape is not None: c["shape"] = list(shape)
    if shapes: c["shapes"] = shapes
    if labels: c["labels"] = labels
    if children: c["children"] = children
    return c

def box(w, h): return [0, 0, w, h]

def none(frames):
    if isinstance(frames, int): return {"frame": frames, "none": True}
    return {"frames": list(frames), "none": True}

class Stage:
    def __init__(self):
        self.classes = {}
        self.depth = 10
    def add(self, sym, c):
        assert sym not in self.classes, sym
        self.classes[sym] = c
        return sym
    def write(self, path, extend, sounds=None):
        doc = {"classes": self.classes, "extend": extend}
        if sounds: doc["sounds"] = sounds
        with open(path, "w") as f:
            json.dump(doc, f, indent=1, sort_keys=False)
            f.write("\n")

def pickup(frames, w=60, h=60):
    # shown until picked; the hit area only while waiting
    return cls(frames, (w, h), shape=box(w, h), shapes=[none(frames)], children=[hit(rect=box(w, h))])

def icon(frames=2, w=80, h=80):
    return cls(frames, (w, h), shape=box(w, h), shapes=[none(1)],
               children=[hit(frames=(2, frames), rect=box(w, h)), place("butt", "iconbutt05", (1, frames), [0, 0, 20, 20], 1)])

def tinymonkey(sym_wave="tinymonkeyallwavecopy7_1443", w=50, h=50):
    return cls(3, (w, h), shape=box(w, h), shapes=[none(3)],
               children=[hit(rect=box(w, h)), place(None, sym_wave, 2, box(w, h), 5)])

def inventory(objects_cls, extra=None):
    ch = [
        place("circleflash", "circleflash_1007", (1, 3), [10, 0, 60, 15], 1),
        place("objects", objects_cls, (1, 3), [100, 300, 840, 100], 10, keys=[[2, [100, 0, 840, 100]]]),
        hit("playnowbutton", (1, 1), [10, 20, 80, 60], 20),
        hit("playnowbutton2", (2, 3), [10, 20, 80, 60], 20),
    ]
    if extra: ch += extra
    return cls(3, (960, 100), shapes=[{"frames": [2, 3], "rect": [0, 0, 960, 100]}], children=ch)

def objects(icons, counter):
    ch = []
    for i, (name, c) in enumerate(icons):
        ch.append(place(name, c, (1, 1), [10 + 90 * i, 10, 80, 80], 10 + i))
    ch.append(place("objectminimonkey", counter, (1, 1), [560, 10, 80, 80], 40))
    return cls(1, (840, 100), children=ch)

def counter():
    return cls(17, (80, 80), shape=box(80, 80))

def holder(rooms):
    return cls(1, (W * rooms, H))

def container(frames, labels, children):
    return cls(frames, (W, H), labels=labels, children=children)

def roomkeys(frames_to_room):
    # scene1 keyframes: each container frame shows one room
    items = sorted(frames_to_room.items())
    first = items[0]
    keys = [[f, [-(r - 1) * W, 0, 0, 0]] for f, r in items[1:]]
    return first, keys
