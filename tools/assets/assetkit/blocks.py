"""The stage building blocks as assets: icons, the counter, pickups, tiny monkeys, arrows, the inventory
and its objects holder, rooms in the room holder, the scene container and close-up views.

Each block takes the looks of the current stage's style (styles.py) and keyword options for what differs.
"""
from .core import ALL, CLOSE_CLASS, SCREEN, AssetSourceError, clip, current, extend, flatten, hit, place

ROOM_W = SCREEN[0]


def style():
    from .styles import DEFAULT
    return current().style or DEFAULT


# ---- Inventory pieces ----

def icon(symbol, frames=2, *, hit_frames=None, size=None, caption=None, states=None, counts=None):
    """An item icon of the inventory: hidden on frame 1, shown (and clickable) from frame 2. `counts`: the
    pieces of a counted item, frame k + 1 showing k of them."""
    st = style().icon
    if counts:
        states = dict({k + 1: "%d of %d" % (k, counts) for k in range(1, counts + 1)}, **(states or {}))
    size = size or st["size"]
    children = [hit(frames=hit_frames or (2, frames))]
    if st.get("butt"):
        cls, at, first = st["butt"]
        children.insert(0, place("butt", cls, at, frames=(first, frames)))
    return clip(symbol, frames, size, children, box=(2, frames) if st["box"] else None, caption=caption,
                states=states)


def counter(symbol):
    """The tiny-monkey counter `objectminimonkey` of the inventory: frame k shows k - 1 found, frame 11
    and the tail after it all ten. Its box shows in every style, since the count is what it says."""
    st = style().counter
    found = {k: "%d of 10" % (k - 1) for k in range(1, 11)}
    found[(11, st["frames"])] = "10 of 10"
    return clip(symbol, st["frames"], st["size"], box=ALL, caption="tiny monkeys found", states=found)


def narrow_slots(i):
    """Slots a little narrower than a style's, so that ten of them stop short of the big monkey."""
    return (62 * i, 16, 58, 58)


def fitted_slots(count, room):
    """`count` square slots side by side in `room` pixels, as large as the style's icons allow."""
    pitch = room // count
    side = min(58, pitch - 4)
    return lambda i: (pitch * i, 16, side, side)


def objects(symbol, icons, counter_cls, *, slot=None):
    """The inventory's objects holder: the icons in their slots ({instance: class} in order), then the counter.
    `slot(i)` places slot i where the style's slots would not hold them all beside the big monkey. Slots
    that would still run under the big monkey, whose box covers the inventory's right-hand end, are
    narrowed until they stop short of it."""
    st = style().objects
    slot = slot or st["slot"]
    icons = dict(icons)
    count = len(icons) + (0 if st["counter"] else 1)
    last = slot(count - 1)  # the counter's, or the last icon's where the style gives the counter a place
    if last[0] + (last[2] if len(last) > 2 else style().counter["size"][0]) > st["room"]:
        slot = fitted_slots(count, st["room"])
    children = [place(name, cls, slot(i)) for i, (name, cls) in enumerate(icons.items())]
    at = st["counter"] or slot(len(children))
    children.append(place("objectminimonkey", counter_cls, at))
    return clip(symbol, 1, st["size"], children)


def inventory(symbol, objects_cls, *, extra=(), flash_cls="circleflash_1007"):
    """The stage inventory `inventoryg`: closed on frame 1, open on 2 and 3, with its objects holder, the
    flash `circleflash` (of class `flash_cls`, where a stage has a flash class of its own) and its open and
    close buttons."""
    st = style().inventory
    obj = place("objects", objects_cls, st["objects"], frames=(1, 3), keys=st["objects_keys"])
    flash = place("circleflash", flash_cls, st["flash"], frames=(1, 3))
    # Extra pieces lie between the flash and the objects.
    children = [flash, *extra, obj] if st["flash_under"] else [obj, flash, *extra]
    children += [hit(st["button"]), hit(st["button"], name="playnowbutton2", frames=(2, 3))]
    shapes = [((2, 3), st["panel"])] if st["panel"] else None
    return clip(symbol, 3, (960, 100), children, shapes=shapes, caption="inventory",
                states={1: "closed", (2, 3): "open"})


# ---- Room objects ----

def pickup(symbol, frames=2, size=None, *, shown=None, hit_name="playnowbutton", caption=None, states=None):
    """A pickup: clicked on frame 1, it plays its short run. `shown`: the frames that show its box."""
    st = style().pickup
    size = size or st["size"]
    if shown is None:
        shown = st["shown"](frames)
    return clip(symbol, frames, size, [hit(name=hit_name)], box=shown, caption=caption, states=states)


def tiny_monkey(symbol, wave="tinymonkeyallwave_929"):
    """A tiny monkey: clicked on frame 1, it waves (`wave` on frame 2) and is gone on frame 3."""
    st = style().tiny
    return clip(symbol, 3, (50, 50), [place(None, wave, (0, 0, 50, 50), frames=2), hit()], box=st["box"],
                caption="tiny monkey")


def tiny_monkeys(cls, spots):
    """Tiny monkeys of class `cls` at [(room, x, y)], named tinymonkey1, tinymonkey2, ..."""
    return [in_room(r, place("tinymonkey%d" % (k + 1), cls, (x, y))) for k, (r, x, y) in enumerate(spots)]


def arrow(symbol, *, caption="way on"):
    """A navigation arrow: a click moves the scene container to another room. `caption`: where it leads,
    in a word or two ("way back", "upstairs")."""
    st = style().arrow
    return clip(symbol, 1, st["size"], [hit()], box=ALL if st["box"] else None, caption=caption)


def arrows(captions):
    """Navigation arrows: {symbol: caption}."""
    return [arrow(symbol, **({} if caption is None else {"caption": caption})) for symbol, caption in captions.items()]


def pickups(captions, frames=2):
    """Pickups of one pick run: {symbol: caption}."""
    return [pickup(symbol, frames, caption=caption) for symbol, caption in captions.items()]


# ---- Rooms, the room holder and the scene container ----

def in_room(room, placements):
    """A placement, or a list of them, given in the coordinates of room `room` (1 is the leftmost) and
    moved to the holder's."""
    moved = [p.shifted(ROOM_W * (room - 1)) for p in flatten([placements])]
    return moved if isinstance(placements, (list, tuple)) else moved[0]


def rooms(symbol, count, children):
    """The room holder: `count` rooms side by side; children bottom first (use in_room())."""
    return clip(symbol, 1, (ROOM_W * count, style().room_height), children)


def container(symbol, frames, *, holder, room_of, holder_name="scene1", labels=None, children=(), inventory=None,
              over=(), under=(), entry=None):
    """The scene container: its frames show the room holder moved so that room `room_of[frame]` fills the
    screen; then `children` (arrows, views), the inventory `inventoryg` over the frames the holder spans,
    and `over`. `under` lies below the holder, so that what the room shows there covers it (an arrow
    seen only through an open door). The stage frame of GameRoot shows it (`entry`: its instance name
    there)."""
    st = style()
    first, last = min(room_of), max(room_of)
    gaps = [f for f in range(first, last + 1) if f not in room_of]
    if gaps:
        raise AssetSourceError("%s: room_of gives no room for frame %s" % (symbol, gaps[0]))
    count = max(room_of.values())
    size = (ROOM_W * count, st.room_height)
    offset = lambda f: [-ROOM_W * (room_of[f] - 1), 0, size[0], size[1]]
    keys, shown = {}, offset(first)
    for f in range(first + 1, last + 1):
        if offset(f) != shown:
            keys[f] = shown = offset(f)
    kids = list(flatten([under]))
    kids.append(place(holder_name, holder, [0, 0, size[0], size[1]], frames=(first, last), keys=keys or None))
    kids += list(flatten([children]))
    if inventory:
        kids.append(place("inventoryg", inventory, (0, 540, 960, 100), frames=(first, last)))
    kids += list(flatten([over]))
    clip(symbol, frames, SCREEN, kids, labels=labels)
    stage_entry(symbol, name=entry if entry is not None else st.entry)
    return symbol


def stage_entry(cls, name="scene"):
    """Places the scene container on GameRoot's stage frame of the current stage."""
    n = current().stage
    extend("GameRoot", [place(name, cls, (0, 0, SCREEN[0], SCREEN[1]), frames="scene%02d" % n, depth=100)])


def closeup(symbol, size, children, *, close=None, frames=1, labels=None, caption=None, states=None):
    """A close-up view or panel: its box on every frame, its pieces, and a close hit area at `close`."""
    kids = list(flatten(children))
    if close:
        kids.append(place("playnowbutton", CLOSE_CLASS, close))
    return clip(symbol, frames, size, kids, box=ALL, labels=labels, caption=caption, states=states)


# ---- Clues ----

def clue(symbol, text, size=(240, 50)):
    """A placeholder clue: a box that gives a code in the words or colours its pieces show ("code: red,
    blue, green"). It has no hit area and no behaviour; place it in a room the player passes before the
    lock."""
    return clip(symbol, 1, size, box=ALL, caption=text)


# ---- The keypad with display ----
# The display `numbers` lies above the panel's nine keys, and each right-key overlay, a child of the
# display, lies exactly over its key: both are placed from one grid, given in the display's own space.

KEY_SIZE = (90, 90)
NUMBER_WORDS = ["none", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"]
DISPLAY_SIZE = (300, 70)
DISPLAY_AT = (330, 40)  # in the panel


def key_spot(key):
    """Where key `key` (1 to 9) lies in the display's space: rows of three under it, 1 2 3 on top."""
    row, col = divmod(key - 1, 3)
    return (col * 105, 100 + row * 105, KEY_SIZE[0], KEY_SIZE[1])


def keypad_key(symbol, look):
    """A keypad key: its press look `button` (class `look`) under its hit area. One class serves all nine
    keys of a panel; each placement says its digit."""
    return clip(symbol, 1, KEY_SIZE, [place("button", look, (0, 0) + KEY_SIZE), hit()], box=ALL, caption="key")


def key_overlay(symbol):
    """A right-key overlay: only a hit area, the size of a key, that draws nothing, so the key it covers
    shows through and nothing tells a right key from a wrong one."""
    return clip(symbol, 1, KEY_SIZE, [hit()], see_through=True)


def keypad_display(symbol, places, overlays):
    """A keypad display `numbers` of twelve frames resting on frames 1 to `places`. `overlays`:
    {place: [(overlay class, key)]}, the right-key overlays that the place's frame carries (one per
    keypad that uses the display), each over its key and named after it."""
    kids = []
    for frame, pairs in sorted(overlays.items()):
        if not 1 <= frame <= places:
            raise AssetSourceError("%s: place %d of %d" % (symbol, frame, places))
        keys = [key for _, key in pairs]
        if len(set(keys)) != len(keys):
            raise AssetSourceError("%s: two overlays over one key on frame %d" % (symbol, frame))
        kids += [place("button%02d" % key, cls, key_spot(key), frames=frame) for cls, key in pairs]
    # It says how many places are entered in words, so that no count reads like a digit of the code.
    states = {f: "%s of %s" % (NUMBER_WORDS[f - 1], NUMBER_WORDS[places]) for f in range(1, places + 2)}
    states[9] = "all %s entered" % NUMBER_WORDS[places]
    return clip(symbol, 12, DISPLAY_SIZE, kids, box=ALL, caption="digits entered", states=states)


def keypad_panel(symbol, display, key, *, close="playnowbutton", close_at=(860, 20, 80, 80), close_cls=None,
                 frames=33, error=3):
    """A keypad panel: the nine keys `button01`..`button09` of class `key`, the display `numbers`
    (class `display`) over them and the close hit area `close` (the shared close hit area, or a button of class
    `close_cls`), on all its frames; "error" on `error`."""
    x, y = DISPLAY_AT
    keys = [place("button%02d" % k, key, (x + s[0], y + s[1]) + KEY_SIZE, frames=(1, frames), caption=str(k))
            for k, s in ((k, key_spot(k)) for k in range(1, 10))]
    kids = keys + [place("numbers", display, DISPLAY_AT + DISPLAY_SIZE, frames=(1, frames)),
                   place(close, close_cls or CLOSE_CLASS, close_at, frames=(1, frames))]
    return clip(symbol, frames, (960, 540), kids, labels={"error": error}, box=ALL, caption="keypad")
