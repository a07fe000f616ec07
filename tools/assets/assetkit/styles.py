"""The looks of the building blocks for each group of stages: sizes, slots and which frames show a box.

A stage source picks its group's style with stage(n, style=...); new stages take DEFAULT.
"""


class Style:
    def __init__(self, **fields):
        self.__dict__.update(fields)


def _frame_one(frames):
    return 1


def _all_but_last(frames):
    return (1, frames - 1)


# `objects["room"]`: how far the slots may run in the objects holder before the big monkey, which stands
# over the inventory's right-hand end. An open inventory's panel rises above the bar, so that its name
# shows above the icons.

# Stages 1 and 2: no box is drawn but the hit areas' (and the counter's, whose count the player reads); a
# strip inventory with the objects below it.
STAGES_01_02 = Style(
    icon={"size": (80, 80), "box": False},
    counter={"frames": 15, "size": (80, 80)},
    objects={"size": (800, 100), "slot": lambda i: (20 + 100 * i, 10, 80, 80), "counter": (560, 10, 80, 80),
             "room": 656},
    inventory={"objects": (110, 200, 800, 100), "objects_keys": {2: (110, 0, 800, 100)}, "flash": (0, 20, 100, 60),
               "flash_under": False, "button": (10, 10, 80, 80), "panel": None},
    pickup={"size": (60, 60), "shown": lambda frames: None},
    tiny={"box": None},
    arrow={"size": (80, 80), "box": False},
    room_height=640, entry=None)

# Stages 3 and 4: boxes drawn; the inventory's panel leaves its right-hand corner open.
STAGES_03_04 = Style(
    icon={"size": (80, 80), "box": True},
    counter={"frames": 15, "size": (80, 80)},
    objects={"size": (600, 90), "slot": lambda i: (100 * i, 5), "counter": (500, 5), "room": 656},
    inventory={"objects": (110, 5), "objects_keys": {1: (110, 200, 600, 90), 2: (110, 5, 600, 90)},
               "flash": (0, 0, 110, 100), "flash_under": True, "button": (10, 10, 90, 80), "panel": (0, -20, 760, 120)},
    pickup={"size": (60, 60), "shown": _frame_one},
    tiny={"box": (1, 2)},
    arrow={"size": (70, 100), "box": True},
    room_height=640, entry=None)

# Stages 5 to 8: the flags live on the scene container; icons carry a small look clip `butt`.
STAGES_05_08 = Style(
    icon={"size": (80, 80), "box": True, "butt": ("iconbutt05", (0, 0, 20, 20), 1)},
    counter={"frames": 17, "size": (80, 80)},
    objects={"size": (840, 100), "slot": lambda i: (10 + 90 * i, 10, 80, 80), "counter": (560, 10, 80, 80),
             "room": 666},
    inventory={"objects": (100, 300, 840, 100), "objects_keys": {2: (100, 0, 840, 100)}, "flash": (10, 0, 60, 15),
               "flash_under": True, "button": (10, 20, 80, 60), "panel": (0, -20, 960, 120)},
    pickup={"size": (60, 60), "shown": _all_but_last},
    tiny={"box": (1, 2)},
    arrow={"size": (80, 80), "box": True},
    room_height=640, entry="scene")

# Stages 9 to 12, and the default: rooms 540 high above the inventory bar.
STAGES_09_12 = Style(
    icon={"size": (80, 80), "box": True, "butt": ("iconbutt_s9", (0, 0, 80, 80), 2)},
    counter={"frames": 17, "size": (60, 60)},
    objects={"size": (700, 90), "slot": lambda i: (85 * i, 5), "counter": None, "room": 606},
    inventory={"objects": (160, 5, 700, 90), "objects_keys": {1: (160, 200, 700, 90), 2: (160, 5, 700, 90)},
               "flash": (0, 0, 100, 100), "flash_under": True, "button": (10, 10, 80, 80), "panel": (0, -20, 960, 120)},
    pickup={"size": (60, 50), "shown": _frame_one},
    tiny={"box": (1, 2)},
    arrow={"size": (70, 100), "box": True},
    room_height=540, entry="scene")

DEFAULT = STAGES_09_12
