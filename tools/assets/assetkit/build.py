"""Runs every asset source, checks them against each other and writes the game's asset directory:

  OUT/shared/NAME.json, OUT/screens/NAME.json  read at start-up
  OUT/stages.json                              what the stages give the core: sounds, GameRoot's stage frames
  OUT/stages/stageNN.json                      one stage's classes, read the first time one is needed
  OUT/manifest.json                            for each stage file, the classes the core places from it
and, with --header, the C++ header of the tables (assets/tables.py) that the game's code reads.
"""
import json
import pathlib
import runpy
import sys

from . import core
from .core import AssetSourceError, Unit
from . import header as header_mod


def discover(src):
    units = []
    for path in sorted((src / "shared").glob("*.py")):
        units.append(Unit("shared", path.stem, path))
    for path in sorted((src / "screens").glob("*.py")):
        units.append(Unit("screens", path.stem, path))
    for path in sorted((src / "stages").glob("stage*.py")):
        try:
            n = int(path.stem[len("stage"):])
        except ValueError:
            raise AssetSourceError("%s: a stage source is named stageNN.py" % path)
        units.append(Unit("stages", path.stem, path, stage=n))
    return units


def run_sources(src):
    sys.path[:0] = [str(src)]
    sys.modules.pop("tables", None)  # the tables of this source tree, not of an earlier run
    try:
        units = discover(src)
        for u in units:
            core.enter(u)
            try:
                runpy.run_path(str(u.path), run_name="asset_source")
            except AssetSourceError:
                raise
            except Exception as e:  # a Python mistake in a source: name the source
                raise AssetSourceError("%s: %s: %s" % (u.path, type(e).__name__, e)) from e
            finally:
                core.enter(None)
            if u.kind == "stages" and u.style is None:
                raise AssetSourceError("%s: a stage source starts with stage(%d)" % (u.path, u.stage))
        return units
    finally:
        del sys.path[0]


def check(units):
    """One definition per class; a stage names only its own classes and shared ones; sounds agree."""
    owner = {}
    for u in units:
        for sym in u.classes:
            if sym in owner:
                raise AssetSourceError("class %s is defined by %s and by %s" % (sym, owner[sym].describe(), u.describe()))
            owner[sym] = u
    owner.setdefault(core.HIT_CLASS, None)
    owner.setdefault(core.CLOSE_CLASS, None)
    allowed = {"shared": ("shared",), "screens": ("shared", "screens"), "stages": ("shared",)}
    for u in units:
        placements = [(c.symbol, p) for c in u.classes.values() for p in c.children]
        placements += [(cls, p) for cls, ps in u.extends.items() for p in ps]
        for where, p in placements:
            if p.cls not in owner:
                raise AssetSourceError("%s: class %s places %s, which no source defines" % (u.describe(), where, p.cls))
            o = owner[p.cls]
            if o is None or o is u or o.kind in allowed[u.kind]:
                continue
            hint = " (a class that several stages use belongs in assets/shared/)" if u.kind == "stages" else ""
            raise AssetSourceError("%s: class %s places %s, which is defined by %s%s"
                                   % (u.describe(), where, p.cls, o.describe(), hint))
        for cls in u.extends:
            if cls not in owner:
                raise AssetSourceError("%s: extends %s, which no source defines" % (u.describe(), cls))
    lengths = {}
    for u in units:
        for name, secs in u.sounds.items():
            if name in lengths and lengths[name][0] != secs:
                raise AssetSourceError("sound %s is %g s in %s and %g s in %s"
                                       % (name, lengths[name][0], lengths[name][1].path, secs, u.path))
            lengths[name] = (secs, u)


def unit_json(u, with_extends=True):
    doc = {}
    if u.screen:
        doc["screen"] = u.screen
    if u.sounds and u.kind != "stages":
        doc["sounds"] = dict(u.sounds)
    if u.classes:
        doc["classes"] = {sym: c.to_json() for sym, c in u.classes.items()}
    if u.extends and with_extends:
        doc["extend"] = {cls: {"children": [p.to_json(None, p.depth) for p in ps]} for cls, ps in u.extends.items()}
    return doc


def write_if_changed(path, text, written):
    written.add(path.resolve())
    if path.exists() and path.read_text() == text:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    tmp = path.with_suffix(path.suffix + ".tmp")
    tmp.write_text(text)
    tmp.replace(path)


def dump(doc):
    return json.dumps(doc, separators=(",", ":")) + "\n"


def write(units, out):
    out.mkdir(parents=True, exist_ok=True)
    written = set()
    stages = [u for u in units if u.kind == "stages"]
    for u in units:
        if u.kind == "stages":
            continue
        write_if_changed(out / u.kind / (u.name + ".json"), dump(unit_json(u)), written)
    # The core holds every stage's sounds and its places on GameRoot, so that no stage file is read
    # before its stage frame is entered; each stage file holds classes only.
    core_doc = {"sounds": {}, "extend": {}}
    manifest = {}
    for u in stages:
        core_doc["sounds"].update(u.sounds)
        entries = []
        for cls, ps in u.extends.items():
            core_doc["extend"].setdefault(cls, {"children": []})["children"] += [p.to_json(None, p.depth) for p in ps]
            entries += [p.cls for p in ps if p.cls in u.classes]
        rel = "stages/%s.json" % u.name
        manifest[rel] = sorted(set(entries))
        write_if_changed(out / rel, dump(unit_json(u, with_extends=False)), written)
    write_if_changed(out / "stages.json", dump(core_doc), written)
    write_if_changed(out / "manifest.json", dump({"on demand": manifest}), written)
    # Files that an earlier run wrote for sources that are gone; nothing else in OUT is touched.
    record = out / ".written"
    if record.exists():
        for line in record.read_text().splitlines():
            old = (out / line).resolve()
            if line and old not in written and old.is_file() and out.resolve() in old.parents:
                old.unlink()
    record.write_text("".join(str(p.relative_to(out.resolve())) + "\n" for p in sorted(written)))


def main(argv=None):
    import argparse
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--sources", required=True, type=pathlib.Path, help="the assets/ directory of the repository")
    ap.add_argument("--out", required=True, type=pathlib.Path, help="the asset directory to write")
    ap.add_argument("--header", type=pathlib.Path, help="the C++ header of the tables to write")
    ap.add_argument("--stamp", type=pathlib.Path, help="a file touched when the run succeeds")
    a = ap.parse_args(argv)
    try:
        units = run_sources(a.sources)
        check(units)
        write(units, a.out)
        if a.header:
            written = set()
            write_if_changed(a.header, header_mod.render(a.sources / "tables.py"), written)
    except AssetSourceError as e:
        print("asset tool: %s" % e, file=sys.stderr)
        return 1
    if a.stamp:
        a.stamp.parent.mkdir(parents=True, exist_ok=True)
        a.stamp.write_text("")
    return 0
