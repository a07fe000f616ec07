#!/usr/bin/env python3
"""Compares two asset directories as the game loads them: each merged into one library, class by class.

  python3 tools/assets/compare.py [--list] OLD_DIR NEW_DIR

Classes are compared by frame count, size, labels, caption, states, the shape of every frame and their
placements: instance name, class, frames, the rectangle on every frame and stacking order. Depth numbers
themselves are not compared, only the order they give, which is all the runtime uses them for; a class
whose placements keep their order under other numbers is counted as renumbered. Exit status 1 when
anything differs.
"""
import json
import pathlib
import sys


def frame_of(ref, labels):
    return labels[ref] if isinstance(ref, str) else ref


def span_of(entry):
    if "frame" in entry:
        return entry["frame"], entry["frame"]
    return tuple(entry["frames"])


def load(directory):
    """Every JSON file below `directory`, merged as the loader merges them (stage files included)."""
    directory = pathlib.Path(directory)
    lib = {"screen": None, "sounds": {}, "classes": {}, "extends": []}
    for path in sorted(directory.rglob("*.json")):
        if path.name == "manifest.json":
            continue
        doc = json.loads(path.read_text())
        if "screen" in doc:
            lib["screen"] = doc["screen"]
        lib["sounds"].update(doc.get("sounds", {}))
        for sym, c in doc.get("classes", {}).items():
            assert sym not in lib["classes"], "%s defined twice (%s)" % (sym, path)
            lib["classes"][sym] = dict(c, _children=list(c.get("children", [])))
        for sym, c in doc.get("extend", {}).items():
            lib["extends"].append((sym, c.get("children", [])))
    for sym, children in lib["extends"]:
        lib["classes"][sym]["_children"] += children
    classes = lib["classes"]

    def resolve(c):
        frames = c.get("frames", 1)
        size = c.get("size", [100, 100])
        labels = c.get("labels", {})
        shapes = [None] * frames
        entries = ([{"frames": [1, frames], "rect": c["shape"]}] if "shape" in c else []) + c.get("shapes", [])
        for e in entries:
            a, b = (frame_of(f, labels) for f in span_of(e))
            for f in range(a, b + 1):
                shapes[f - 1] = None if e.get("none") else tuple(e["rect"])
        kids = []
        for p in c["_children"]:
            a, b = (frame_of(f, labels) for f in span_of(p))
            child = classes[p["class"]]
            csize = child.get("size", [100, 100])

            def full(r):
                return tuple(r) if len(r) == 4 else (r[0], r[1], csize[0], csize[1])
            keys = [(a, full(p.get("rect", [0, 0])))]
            keys += [(frame_of(f, labels), full(r)) for f, r in p.get("keys", [])]
            keys.sort(key=lambda k: k[0])
            rects = []
            for f in range(a, b + 1):
                r = keys[0][1]
                for kf, kr in keys:
                    if kf <= f:
                        r = kr
                rects.append(r)
            kids.append({"depth": p.get("depth", 0), "key": (p.get("name", ""), p["class"], a, b, tuple(rects))})
        kids.sort(key=lambda k: (k["depth"], k["key"][2]))
        return {"frames": frames, "size": tuple(size), "labels": labels, "shapes": shapes,
                "caption": c.get("caption"), "states": c.get("states", {}), "children": kids}

    return {"screen": lib["screen"], "sounds": lib["sounds"],
            "classes": {sym: resolve(c) for sym, c in classes.items()}}


def overlap(a, b):
    return a[2] <= b[3] and b[2] <= a[3]


def compare_children(old, new):
    """'same', 'renumbered' (same order, other depth numbers), 'reordered' (only placements that never
    share a frame changed places) or a description of the difference."""
    ok, nk = [k["key"] for k in old], [k["key"] for k in new]
    if sorted(ok, key=repr) != sorted(nk, key=repr):
        gone = [k for k in ok if k not in nk]
        added = [k for k in nk if k not in ok]
        return "placements differ: only before %s; only after %s" % (short(gone), short(added))
    if ok == nk:
        return "same" if [k["depth"] for k in old] == [k["depth"] for k in new] else "renumbered"
    pos = {repr(k): i for i, k in enumerate(nk)}
    for i, a in enumerate(ok):
        for b in ok[i + 1:]:
            if overlap(a, b) and pos[repr(a)] > pos[repr(b)]:
                return "stacking order differs: %s now lies above %s" % (short([a]), short([b]))
    return "reordered"


def short(keys):
    return ", ".join("%s (%s, frames %s-%s)" % (k[0] or "@" + k[1], k[1], k[2], k[3]) for k in keys) or "none"


def main(argv):
    listing = "--list" in argv
    argv = [a for a in argv if a != "--list"]
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    old, new = load(argv[1]), load(argv[2])
    problems, counts = [], {"same": 0, "renumbered": 0, "reordered": 0}
    reordered = []
    if old["screen"] != new["screen"]:
        problems.append("screen: %s against %s" % (old["screen"], new["screen"]))
    for name in sorted(set(old["sounds"]) | set(new["sounds"])):
        if old["sounds"].get(name) != new["sounds"].get(name):
            problems.append("sound %s: %s against %s" % (name, old["sounds"].get(name), new["sounds"].get(name)))
    oc, nc = old["classes"], new["classes"]
    for sym in sorted(set(oc) - set(nc)):
        problems.append("class %s: only before" % sym)
    for sym in sorted(set(nc) - set(oc)):
        problems.append("class %s: only after" % sym)
    for sym in sorted(set(oc) & set(nc)):
        a, b = oc[sym], nc[sym]
        for field in ("frames", "size", "labels", "caption", "states"):
            if a[field] != b[field]:
                problems.append("class %s: %s %s against %s" % (sym, field, a[field], b[field]))
        if a["shapes"] != b["shapes"]:
            diff = [f + 1 for f in range(min(len(a["shapes"]), len(b["shapes"]))) if a["shapes"][f] != b["shapes"][f]]
            problems.append("class %s: shapes differ on frames %s" % (sym, diff))
        verdict = compare_children(a["children"], b["children"])
        if verdict in counts:
            counts[verdict] += 1
            if verdict == "reordered":
                reordered.append(sym)
        else:
            problems.append("class %s: %s" % (sym, verdict))
    print("%d classes and %d sounds before, %d classes and %d sounds after" % (len(oc), len(old["sounds"]), len(nc),
                                                                             len(new["sounds"])))
    print("placements: %(same)d classes the same, %(renumbered)d with other depth numbers in the same order, "
          "%(reordered)d reordered only among placements that never share a frame" % counts)
    if listing and reordered:
        print("reordered: " + ", ".join(reordered))
    for p in problems:
        print("DIFFERENT " + p)
    print("equal" if not problems else "%d differences" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
