"""The one API of every asset source: see docs/assets.md."""
from .core import ALL, AssetSourceError, clip, extend, hit, place, screen, sounds
from .blocks import (arrow, arrows, closeup, clue, container, counter, icon, in_room, inventory, key_overlay,
                     keypad_display, keypad_key, keypad_panel, narrow_slots, objects, pickup, pickups, rooms,
                     stage_entry, tiny_monkey, tiny_monkeys)
from .styles import DEFAULT, STAGES_01_02, STAGES_03_04, STAGES_05_08, STAGES_09_12
from .core import current as _current


def stage(n, *, style=DEFAULT):
    """Opens the source of stage `n` in the looks of `style`."""
    u = _current()
    if u.stage != n:
        raise AssetSourceError("%s: says stage %d, but its file name says %s" % (u.path, n, u.stage))
    u.style = style


def looks(style):
    """The blocks defined from here on take the looks of `style` (a shared source mixing groups)."""
    _current().style = style
