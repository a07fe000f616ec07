"""The asset model: clip classes, their placements, hit areas, shapes and sounds, collected per source.

Every source file under assets/ is one unit. Its calls to clip(), sounds() and extend() add to the unit
the builder runs it in; the builder checks the units against each other and writes the JSON.
"""

from .captions import default_caption

ALL = "all"  # a box shown on every frame
SCREEN = (960, 640)
HIT_CLASS = "hitarea"
CLOSE_CLASS = "closehitarea"  # the hit area that closes a close-up view (assets/shared/common.py)


class AssetSourceError(Exception):
    """A mistake in a source, named with the source and the class."""


# ---- Frames and rectangles ----

def span(frames):
    """A frame, a label, or (first, last): as the pair (first, last)."""
    if isinstance(frames, (int, str)):
        return (frames, frames)
    first, last = frames
    return (first, last)


def frames_json(frames):
    first, last = span(frames)
    return {"frame": first} if first == last else {"frames": [first, last]}


def rect_json(at):
    at = list(at)
    if len(at) not in (2, 4):
        raise AssetSourceError("a position is (x, y) or (x, y, w, h), not %r" % (at,))
    return at


def box(size):
    return [0, 0, size[0], size[1]]


# ---- Placements ----

class Placement:
    """A child instance on a span of its parent's frames. Order in a children list is stacking order."""

    def __init__(self, name, cls, at=(0, 0), frames=1, depth=None, keys=None, caption=None):
        self.name = name or None
        self.caption = caption  # what this instance says in place of its class's caption
        self.cls = cls
        self.at = at
        self.frames = frames
        self.depth = depth
        self.keys = sorted((keys or {}).items()) if isinstance(keys, dict) else list(keys or [])

    @property
    def is_hit(self):
        return self.cls in (HIT_CLASS, CLOSE_CLASS)

    def shifted(self, dx, dy=0):
        at = list(self.at)
        at[0] += dx
        at[1] += dy
        keys = [(f, [r[0] + dx, r[1] + dy] + list(r[2:])) for f, r in self.keys]
        return Placement(self.name, self.cls, at, self.frames, self.depth, keys, self.caption)

    def to_json(self, owner_size, depth):
        p = {}
        if self.name:
            p["name"] = self.name
        p["class"] = self.cls
        p.update(frames_json(self.frames))
        p["depth"] = depth
        p["rect"] = rect_json(box(owner_size) if self.at is None else self.at)
        if self.keys:
            p["keys"] = [[f, rect_json(r)] for f, r in self.keys]
        if self.caption:
            p["caption"] = self.caption
        return p


def place(name, cls, at=(0, 0), *, frames=1, depth=None, keys=None, caption=None):
    """Places class `cls` as instance `name` (None for one no path reaches) at (x, y) in its own size
    or at (x, y, w, h). `frames`: a frame, a label or (first, last) of the parent. `keys`: {frame: rect}
    from which on the rectangle changes. Depth is given only on the root class's layers. `caption`: what
    this instance says, where instances of one class say different words (the digits of a keypad's keys)."""
    return Placement(name, cls, at, frames, depth, keys, caption)


def hit(at=None, *, name="playnowbutton", frames=1):
    """A hit area: the whole box of the class that holds it unless `at` says otherwise. Hit areas lie
    above every other child of their class."""
    return Placement(name, HIT_CLASS, at, frames)


def flatten(children):
    for c in children:
        if isinstance(c, (list, tuple)):
            yield from flatten(c)
        elif c is not None:
            yield c


# ---- Classes ----

def states_by_frame(symbol, states):
    """{frame or (first, last): name} as {frame: name}."""
    out = {}
    for key, name in dict(states or {}).items():
        first, last = span(key)
        if not (isinstance(first, int) and isinstance(last, int)) or first > last:
            raise AssetSourceError("class %s: a state names a frame or (first, last), not %r" % (symbol, key))
        for f in range(first, last + 1):
            if f in out:
                raise AssetSourceError("class %s: frame %d has two states" % (symbol, f))
            out[f] = name
    return out


class Clip:
    def __init__(self, symbol, frames, size, children, labels, box_frames, shapes, caption, states,
                 see_through=False):
        self.symbol = symbol
        self.see_through = see_through
        self.frames = frames
        self.size = tuple(size)
        self.children = list(flatten(children))
        self.labels = dict(labels or {})
        self.box_frames = box_frames
        self.shapes = list(shapes or [])
        # None: the caption made from the symbol; "": none, so a tap area of this class stands for the
        # clip that holds it (the hit area, the looks of buttons).
        self.caption = default_caption(symbol) if caption is None else caption
        self.states = states_by_frame(symbol, states)

    def ordered_children(self):
        """Stacking order: the children as listed, hit areas above the rest."""
        return [c for c in self.children if not c.is_hit] + [c for c in self.children if c.is_hit]

    def shapes_json(self):
        """The shape entries after `shape`: the whole box on `box_frames` (unless ALL), then `shapes`."""
        out = []
        if self.box_frames not in (None, ALL):
            bf = self.box_frames
            for s in [bf] if isinstance(bf, (int, str, tuple)) else bf:
                out.append(dict(frames_json(s), rect=box(self.size)))
        for frames, rect in self.shapes:
            e = frames_json(frames)
            if rect is None:
                e["none"] = True
            else:
                e["rect"] = rect_json(rect)
            out.append(e)
        return out

    def to_json(self):
        d = {"frames": self.frames, "size": list(self.size)}
        if self.labels:
            d["labels"] = self.labels
        if self.box_frames == ALL:
            d["shape"] = box(self.size)
        if self.shapes_json():
            d["shapes"] = self.shapes_json()
        if self.caption:
            d["caption"] = self.caption
        if self.states:
            d["states"] = {str(f): s for f, s in sorted(self.states.items())}
        if self.see_through:
            d["see through"] = True
        explicit = [c.depth is not None for c in self.children]
        if any(explicit) and not all(explicit):
            raise AssetSourceError("class %s: give every child a depth or none" % self.symbol)
        if all(explicit) and self.children:
            d["children"] = [c.to_json(self.size, c.depth) for c in self.children]
        elif self.children:
            d["children"] = [c.to_json(self.size, i + 1) for i, c in enumerate(self.ordered_children())]
        return d


# ---- The unit a source adds to ----

class Unit:
    """What one source file defines: classes, sounds, children added to classes of other units."""

    def __init__(self, kind, name, path, stage=None):
        self.kind = kind    # "shared", "screens" or "stages"
        self.name = name    # e.g. "stage09"
        self.path = path    # the source file, for messages
        self.stage = stage  # the stage number of a stage source
        self.classes = {}
        self.sounds = {}
        self.extends = {}   # class -> [Placement]
        self.screen = None
        self.style = None

    def describe(self):
        return "stage %d (%s)" % (self.stage, self.path) if self.stage else str(self.path)


_unit = None


def current():
    if _unit is None:
        raise AssetSourceError("asset sources are run by the asset tool (tools/assets/build.py)")
    return _unit


def enter(unit):
    global _unit
    _unit = unit


def clip(symbol, frames=1, size=(100, 100), children=(), *, labels=None, box=None, shapes=None, caption=None,
         states=None, see_through=False):
    """Defines class `symbol` with `frames` frames on a nominal box `size`.

    children: placements, bottom first (nested lists are flattened; hit areas go on top).
    box: the frames on which the class shows its whole box: None (never), ALL, a frame, (first, last),
         or a list of those. shapes: further (frames, rect or None) entries applied after it.
    caption: a few plain words saying what the clip is; by default made from the symbol, "" for none.
    states: {frame or (first, last): state name}.
    see_through: its shapes take the pointer but the look draws nothing of it, so what lies beneath shows.
    """
    u = current()
    if symbol in u.classes:
        raise AssetSourceError("%s: class %s is defined twice" % (u.path, symbol))
    u.classes[symbol] = Clip(symbol, frames, size, children, labels, box, shapes, caption, states, see_through)
    return symbol


def sounds(lengths=None, **more):
    """Sounds by name with their length in seconds."""
    u = current()
    for name, secs in dict(lengths or {}, **more).items():
        if u.sounds.get(name, secs) != secs:
            raise AssetSourceError("%s: sound %s is listed twice with two lengths" % (u.path, name))
        u.sounds[name] = secs


def extend(cls, children):
    """Adds placements to a class that another source defines (the root class's layers): each with its depth."""
    kids = list(flatten(children))
    for c in kids:
        if c.depth is None:
            raise AssetSourceError("%s: a child that %s adds to %s needs its depth" % (current().path, c.cls, cls))
    current().extends.setdefault(cls, []).extend(kids)


def screen(width, height, fps):
    current().screen = {"width": width, "height": height, "fps": fps}
