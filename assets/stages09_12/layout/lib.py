# Layout helpers for the stage 9-12 assets: classes, hit areas and room placements as data.
import json
ROOM_W, ROOM_H = 960, 540

def hit(name, frames, rect, depth=50):
    d = {"name": name, "class": "hitarea", "depth": depth, "rect": rect}
    d.update(fr(frames))
    return d

def fr(frames):
    if isinstance(frames, int):
        return {"frame": frames}
    if isinstance(frames, str):
        return {"frame": frames}
    return {"frames": list(frames)}

def child(name, cls, frames, rect, depth, keys=None):
    d = {"class": cls, "depth": depth, "rect": rect}
    if name: d = {"name": name, **d}
    d.update(fr(frames))
    if keys: d["keys"] = keys
    return d

def klass(frames, size, shapes=None, labels=None, children=None, shape_all=False):
    d = {"frames": frames, "size": list(size)}
    if labels: d["labels"] = labels
    if shape_all:
        d["shape"] = [0, 0, size[0], size[1]]
    elif shapes is not None:
        # shapes: list of frame ranges (a, b) that show the full box
        sh = [{"frames": [1, frames], "none": True}]
        for a, b in shapes:
            sh.append({"frames": [a, b], "rect": [0, 0, size[0], size[1]]})
        d["shapes"] = sh
    if children: d["children"] = children
    return d

def button(frames, size, hits, labels=None, shapes=None, extra=()):
    """A clip with a box shown on `shapes` (default all) and hit areas [(name, frames)]."""
    w, h = size
    ch = [hit(n, f, [0, 0, w, h], 50 + i) for i, (n, f) in enumerate(hits)]
    ch += list(extra)
    if shapes is None:
        return klass(frames, size, labels=labels, children=ch, shape_all=True)
    return klass(frames, size, shapes=shapes, labels=labels, children=ch)

def icon(frames=2, hitframes=(2, 2)):
    return klass(frames, (80, 80), shapes=[(2, frames)], children=[
        hit("playnowbutton", hitframes, [0, 0, 80, 80], 50),
        child("butt", "iconbutt_s9", (2, frames), [0, 0, 80, 80], 10)])

def pickup(last, size=(70, 50)):
    return klass(last, size, shapes=[(1, 1)], children=[hit("playnowbutton", 1, [0, 0, size[0], size[1]])])

def tiny(wave="tinymonkeyallwave_929"):
    return klass(3, (50, 50), shapes=[(1, 2)], children=[
        hit("playnowbutton", 1, [0, 0, 50, 50]),
        child(None, wave, 2, [0, 0, 50, 50], 10)])

def arrow():
    return klass(1, (70, 100), shape_all=True, children=[hit("playnowbutton", 1, [0, 0, 70, 100])])

def inventory(objects_cls):
    return klass(3, (960, 100), shapes=[(2, 3)], children=[
        child("objects", objects_cls, (1, 3), [160, 5, 700, 90], 10, keys=[[1, [160, 200, 700, 90]], [2, [160, 5, 700, 90]]]),
        # The open and close button keeps to the left: the big monkey stands over the right corner.
        child("circleflash", "circleflash_1007", (1, 3), [0, 0, 100, 100], 5),
        hit("playnowbutton", 1, [10, 10, 80, 80], 20),
        hit("playnowbutton2", (2, 3), [10, 10, 80, 80], 21),
    ])

def objects_holder(names_classes):
    ch = [child(n, c, 1, [i * 85, 5], i + 1) for i, (n, c) in enumerate(names_classes)]
    return klass(1, (700, 90), children=ch)

def counter():
    return klass(17, (60, 60), shape_all=True)

def container(frames, holder_cls, rooms, inv_cls, extra=(), holder_frames=None):
    """rooms: list of container frames that show rooms, in order of x position."""
    keys = []
    for i, f in enumerate(rooms):
        keys.append([f, [-ROOM_W * i, 0, ROOM_W * len(rooms), ROOM_H]])
    ch = [child("scene1", holder_cls, holder_frames or (1, frames), [0, 0, ROOM_W * len(rooms), ROOM_H], 10, keys=keys),
          child("inventoryg", inv_cls, (1, frames), [0, 540, 960, 100], 200)]
    ch += list(extra)
    return klass(frames, (960, 640), children=ch)

def room_x(i, x):
    return ROOM_W * i + x

def write(path, doc):
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
