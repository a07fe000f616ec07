/*
 * Builds a miniature stage for testing the shared behaviours: clip data in JSON and a harness that
 * steps it tick by tick. Stage hands the JSON and the GameRoot binding to TestGame; a test then
 * binds behaviours for the class names it needs, calls start(), and drives the scene with
 * release(), press() and ticks(). Binding has to come before start(), because start() already
 * plays the scene container through its first frame. Lookups and pointer events go through that
 * container, which is placed only on GameRoot's frame 2, so they too depend on start() having run.
 */
#pragma once
// A small stage of the container-flag kind: GameRoot with the big monkey and the overlay, a scene
// container with a room holder, an inventory with icons and a counter, and a close-up panel.
#include <string>

#include "platform/behaviour.h"
#include "platform/clip.h"
#include "test_game.h"

namespace blocks5 {

// Child entries give the frames on which a clip is present, either one frame or an inclusive
// range. That decides what a path can reach: puzzle is placed only on frame 4 of ctr, the frame
// labelled view, so it disappears when the container leaves it, while scene1 spans frames 2 to 4
// and keeps its clips across the same move. Changing a frame count, label or hit area here shifts
// the numbers the tests expect.
inline const char* kStage = R"({
 "sounds": {"gong": 1, "pop": 0.2, "ding2": 0.3, "yey1": 1, "mm12": 1, "screwwav": 0.3, "rattlewav": 0.5,
            "unlock": 0.5, "LEVERfadeoutwav": 0.5, "screw": 0.2, "fin": 0.2},
 "classes": {
  "hit": {"size": [10, 10], "shape": [0, 0, 10, 10]},
  "GameRoot": {"frames": 2, "children": [
    {"name": "mastermonkey", "class": "mm", "frames": [1, 2], "depth": 1},
    {"name": "celebrations", "class": "cel", "frames": [1, 2], "depth": 2},
    {"name": "scene", "class": "ctr", "frame": 2, "depth": 3}]},
  "mm": {"children": [{"name": "sadmonkey", "class": "pose", "frame": 1, "depth": 1}]},
  "pose": {"frames": 21},
  "cel": {"frames": 2},
  "ctr": {"frames": 4, "labels": {"view": 4}, "children": [
    {"name": "scene1", "class": "holder", "frames": [2, 4], "depth": 1},
    {"name": "inventoryg", "class": "inv", "frames": [2, 4], "depth": 2},
    {"name": "puzzle", "class": "panel", "frame": 4, "depth": 3}]},
  "inv": {"frames": 3, "children": [
    {"name": "objects", "class": "obj", "frames": [1, 3], "depth": 1},
    {"name": "circleflash", "class": "flash", "frames": [1, 3], "depth": 2},
    {"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 3},
    {"name": "playnowbutton2", "class": "hit", "frames": [2, 3], "depth": 4}]},
  "flash": {"frames": 3},
  "obj": {"children": [
    {"name": "objectkey", "class": "icon", "frame": 1, "depth": 1},
    {"name": "objectapples", "class": "apples", "frame": 1, "depth": 2},
    {"name": "objectminimonkey", "class": "counter", "frame": 1, "depth": 3}]},
  "icon": {"frames": 2, "children": [{"name": "playnowbutton", "class": "hit", "frame": 2, "depth": 1}]},
  "apples": {"frames": 5, "children": [{"name": "playnowbutton", "class": "hit", "frames": [2, 5], "depth": 1}]},
  "counter": {"frames": 17},
  "holder": {"children": [
    {"name": "door", "class": "door", "frame": 1, "depth": 1},
    {"name": "kid", "class": "kid", "frame": 1, "depth": 2},
    {"name": "tm", "class": "tm", "frame": 1, "depth": 3},
    {"name": "tile", "class": "tile", "frame": 1, "depth": 4},
    {"name": "box", "class": "box", "frame": 1, "depth": 5},
    {"name": "socket", "class": "socket", "frame": 1, "depth": 6},
    {"name": "gate", "class": "gate", "frame": 1, "depth": 7},
    {"name": "ride", "class": "ride", "frame": 1, "depth": 8},
    {"name": "lever", "class": "lever", "frame": 1, "depth": 9}]},
  "door": {"frames": 20, "labels": {"unlock": 12}, "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "kid": {"frames": 4, "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "tm": {"frames": 3, "children": [
    {"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1},
    {"class": "wave", "frame": 2, "depth": 2}]},
  "wave": {"frames": 5},
  "tile": {"frames": 7, "children": [
    {"name": "playnowbutton", "class": "hit", "frames": [1, 7], "depth": 1},
    {"name": "butt", "class": "press", "frames": [1, 7], "depth": 2}]},
  "press": {"frames": 4},
  "box": {"frames": 6, "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "socket": {"frames": 20, "labels": {"on": 8}, "children": [
    {"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1},
    {"name": "playnowbutton2", "class": "hit", "frames": [8, 20], "depth": 2}]},
  "gate": {"frames": 20, "labels": {"unlock": 11}, "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "lever": {"frames": 6, "children": [
    {"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1},
    {"name": "playnowbutton", "class": "hit", "frame": 3, "depth": 1}]},
  "ride": {"frames": 12, "children": [{"name": "rider", "class": "rider", "frames": [5, 12], "depth": 1}]},
  "rider": {"frames": 6, "children": [
    {"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1},
    {"class": "riderhead", "frame": 2, "depth": 2}]},
  "riderhead": {"children": [{"class": "riderno", "frame": 1, "depth": 1}]},
  "riderno": {"frames": 4},
  "panel": {"children": [
    {"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 9},
    {"name": "ring", "class": "ring", "frame": 1, "depth": 1},
    {"name": "star", "class": "star", "frame": 1, "depth": 2},
    {"name": "check", "class": "check", "frame": 1, "depth": 3}]},
  "ring": {"frames": 4},
  "star": {"frames": 4, "children": [{"name": "playnowbutton", "class": "hit", "frames": [1, 4], "depth": 1}]},
  "check": {"frames": 6, "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]}
 }
})";

// GameRoot stops on its init frame and counts its save calls.
inline void bindRoot(rt::Registry& r) {
    rt::Behaviour root = testing_game::stopping();
    // Each method adds one to a property named after itself, so a test can read how often it was
    // called: after one call save5 reads 1. The lambda keeps only the pointer m, which stays valid
    // because it points to a string literal.
    for (const char* m : {"save5", "monkeyfoundsave5"})
        root.method(m, [m](rt::Clip& c) { c.set(m, c.get(m).number() + 1); });
    r.bind("GameRoot", root);
}

// Runs the fixture with the behaviours a test binds before start(); paths are under the scene container.
struct Stage : testing_game::TestGame {
    Stage() : TestGame(kStage, bindRoot) {}
    void start() {
        TestGame::start();
        // The stopping behaviour holds GameRoot on its first frame, so the move to frame 2, where
        // the scene is placed, must be made here.
        root().gotoAndStop(2);
        ticks(2);  // the init frame plays into the first room
    }
    rt::Clip& ctr() { return root().at("scene"); }
    rt::Clip& at(const std::string& path) { return ctr().at(path); }
    // The base call is qualified because this method hides TestGame's own of the same name; an
    // unqualified call would recurse and add the prefix again each time.
    void release(const std::string& path) { TestGame::release("scene." + path); }
    void press(const std::string& path) { TestGame::press("scene." + path); }
};

}  // namespace blocks5
