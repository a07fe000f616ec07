"""Tests of the asset tool: the checks across sources and what the one API writes."""
import json
import pathlib
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from assetkit import build  # noqa: E402
from assetkit.core import AssetSourceError  # noqa: E402

SHELL = """
from assetkit import *
clip("GameRoot", 8, (960, 640), labels={"scene01": 7, "scene02": 8})
"""


def make_tree(files):
    root = pathlib.Path(tempfile.mkdtemp())
    for name, text in dict({"screens/shell.py": SHELL, "tables.py": "CPP = []\n"}, **files).items():
        (root / name).parent.mkdir(parents=True, exist_ok=True)
        (root / name).write_text(textwrap.dedent(text))
    return root


def run(files):
    src = make_tree(files)
    units = build.run_sources(src)
    build.check(units)
    out = src / "out"
    build.write(units, out)
    return out


STAGE1 = """
from assetkit import *
stage(1)
clip("lamp_s1", 3, (40, 40), [hit(), place(None, "glow_s1", frames=2)], box=(1, 2), states={1: "off", 2: "on"},
     caption="a lamp")
clip("glow_s1", 2, (40, 40))
rooms("holder_s1", 2, [in_room(2, place("lamp", "lamp_s1", (10, 20)))])
container("scene1_s1", 2, holder="holder_s1", room_of={1: 1, 2: 2})
"""


class AssetTool(unittest.TestCase):
    def test_a_stage_may_not_name_another_stages_class(self):
        with self.assertRaises(AssetSourceError) as e:
            run({"stages/stage01.py": STAGE1, "stages/stage02.py": """
                from assetkit import *
                stage(2)
                clip("holder_s2", 1, (960, 540), [place("lamp", "lamp_s1")])
                """})
        msg = str(e.exception)
        for part in ["stage 2", "stage02.py", "holder_s2", "lamp_s1", "stage 1", "stage01.py", "assets/shared"]:
            self.assertIn(part, msg)

    def test_a_class_is_defined_once_and_sounds_agree(self):
        twice = {"stages/stage01.py": STAGE1, "shared/common.py": "from assetkit import *\nclip('glow_s1')\n"}
        with self.assertRaisesRegex(AssetSourceError, "glow_s1 is defined by .*common.py and by stage 1"):
            run(twice)
        with self.assertRaisesRegex(AssetSourceError, "sound pop is 0.3 s in .*common.py and 0.5 s in .*shell.py"):
            run({"shared/common.py": "from assetkit import *\nsounds(pop=0.3)\n",
                 "screens/shell.py": SHELL + "sounds(pop=0.5)\n"})

    def test_what_a_stage_writes(self):
        out = run({"stages/stage01.py": STAGE1})
        stage = json.loads((out / "stages/stage01.json").read_text())
        self.assertEqual(set(stage), {"classes"})
        lamp = stage["classes"]["lamp_s1"]
        # Children stack in the order given, hit areas on top; the whole box on frames 1 and 2.
        self.assertEqual([(c["class"], c["depth"]) for c in lamp["children"]], [("glow_s1", 1), ("hitarea", 2)])
        self.assertEqual(lamp["children"][1]["rect"], [0, 0, 40, 40])
        self.assertEqual(lamp["shapes"], [{"frames": [1, 2], "rect": [0, 0, 40, 40]}])
        self.assertEqual((lamp["caption"], lamp["states"]), ("a lamp", {"1": "off", "2": "on"}))
        # Rooms lie side by side and the container's frames move the holder to them.
        holder = stage["classes"]["holder_s1"]
        self.assertEqual(holder["size"], [1920, 540])
        self.assertEqual(holder["children"][0]["rect"], [970, 20])
        scene = stage["classes"]["scene1_s1"]["children"][0]
        self.assertEqual((scene["frames"], scene["keys"]), ([1, 2], [[2, [-960, 0, 1920, 540]]]))
        # What lies under the holder comes before it.
        under = json.loads((run({"stages/stage01.py": STAGE1.replace(
            'room_of={1: 1, 2: 2})', 'room_of={1: 1, 2: 2}, under=[place("way", "glow_s1", frames=2)])')})
            / "stages/stage01.json").read_text())["classes"]["scene1_s1"]["children"]
        self.assertEqual([(c["name"], c["depth"]) for c in under], [("way", 1), ("scene1", 2)])
        # The core places the container on the stage frame, whole; the manifest names it.
        core = json.loads((out / "stages.json").read_text())
        self.assertEqual(core["extend"]["GameRoot"]["children"][0],
                         {"name": "scene", "class": "scene1_s1", "frame": "scene01", "depth": 100,
                          "rect": [0, 0, 960, 640]})
        manifest = json.loads((out / "manifest.json").read_text())
        self.assertEqual(manifest, {"on demand": {"stages/stage01.json": ["scene1_s1"]}})

    def test_every_class_gets_a_caption_from_its_symbol_unless_its_source_says_otherwise(self):
        from assetkit.captions import default_caption
        cases = [("objectfloorkey_1003", "floor key"), ("circledoorspace_921", "circle door space"),
                 ("leverplace_947", "lever place"), ("tinymonkeyallscene_2copy12_2042", "tiny monkey"),
                 ("hat07buttonall_870", "hat"), ("stickpickup2_2172", "stick"), ("MoreTQLButtonall_480", "more tql"),
                 ("floorkeypcikup_979", "floor key pcik up"), ("scene01_918", "")]
        self.assertEqual([(s, default_caption(s)) for s, _ in cases], cases)
        out = run({"stages/stage01.py": STAGE1 + """
clip("floorkey_s1", 2, box=ALL)
clip("look_s1", 3, box=ALL, caption="")
"""})
        classes = json.loads((out / "stages/stage01.json").read_text())["classes"]
        self.assertEqual(classes["floorkey_s1"]["caption"], "floor key")
        self.assertEqual(classes["lamp_s1"]["caption"], "a lamp")
        self.assertNotIn("caption", classes["look_s1"], "an empty caption: none")
        self.assertNotIn("caption", classes["scene1_s1"], "nothing left of the symbol")

    def test_states_over_spans_of_frames_and_a_clue(self):
        out = run({"stages/stage01.py": STAGE1 + """
clip("safe_s1", 16, box=ALL, states={(1, 9): "locked", 16: "open"})
clue("clue_s1", "code: red, blue")
"""})
        classes = json.loads((out / "stages/stage01.json").read_text())["classes"]
        self.assertEqual(classes["safe_s1"]["states"], dict({str(f): "locked" for f in range(1, 10)}, **{"16": "open"}))
        clue = classes["clue_s1"]
        self.assertEqual((clue["caption"], clue["shape"], clue.get("children")), ("code: red, blue", [0, 0, 240, 50], None))
        with self.assertRaisesRegex(AssetSourceError, "frame 3 has two states"):
            run({"stages/stage01.py": STAGE1 + "clip('twice_s1', 4, states={(1, 3): 'a', 3: 'b'})\n"})

    def test_a_keypads_overlays_lie_over_their_keys(self):
        out = run({"shared/pad.py": """
            from assetkit import *
            clip("look_x")
            keypad_key("key_x", "look_x")
            key_overlay("good_x")
            keypad_display("display_x", 4, {2: [("good_x", 6)]})
            keypad_panel("panel_x", "display_x", "key_x", close="crossbutton")
            """})
        classes = json.loads((out / "shared/pad.json").read_text())["classes"]
        panel = {c["name"]: c for c in classes["panel_x"]["children"]}
        self.assertEqual(classes["panel_x"]["labels"], {"error": 3})
        self.assertEqual((panel["crossbutton"]["frames"], panel["numbers"]["frames"]), ([1, 33], [1, 33]))
        [good] = classes["display_x"]["children"]
        dx, dy = panel["numbers"]["rect"][:2]
        x, y, w, h = good["rect"]
        self.assertEqual((good["name"], good["frame"]), ("button06", 2))
        self.assertEqual([dx + x, dy + y, w, h], panel["button06"]["rect"])
        # Each key says its digit; the overlay draws nothing, so its key shows through.
        self.assertEqual([panel["button%02d" % k].get("caption") for k in range(1, 10)], [str(k) for k in range(1, 10)])
        self.assertTrue(classes["good_x"]["see through"])
        self.assertNotIn("see through", classes["key_x"])
        self.assertEqual(classes["display_x"]["states"]["3"], "two of four")
        with self.assertRaisesRegex(AssetSourceError, "display_y: two overlays over one key on frame 1"):
            run({"shared/pad.py": """
                from assetkit import *
                key_overlay("good_x")
                key_overlay("good_y")
                keypad_display("display_y", 4, {1: [("good_x", 6), ("good_y", 6)]})
                """})

    def test_files_of_a_removed_source_go_and_nothing_else(self):
        src = make_tree({"stages/stage01.py": STAGE1})
        out = src / "out"
        out.mkdir()
        (out / "mine.txt").write_text("kept")
        build.write(build.run_sources(src), out)
        (src / "stages/stage01.py").unlink()
        build.write(build.run_sources(src), out)
        self.assertFalse((out / "stages/stage01.json").exists())
        self.assertTrue((out / "mine.txt").exists())


if __name__ == "__main__":
    unittest.main()
