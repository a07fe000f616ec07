/*
 * Supplies a complete small stage in which one kind of block can be tested while the rest keep
 * working defaults. The JSON gives the clips their frames, labels and hit areas, defaults() maps
 * class names to behaviours, and Stage joins the two, replacing defaults with a test's overrides
 * before it starts the game. Clicks then travel from hit areas to the blocks, which share state
 * through flags on GameRoot or the container and through the inventory's icons. Frame numbers in
 * the JSON and in defaults() depend on each other and have to be changed together.
 */
#pragma once
// A small stage for the building-block tests: GameRoot with the big monkey's pose clip, the overlay
// and one scene container holding a room holder, a stage inventory with two icons, a counter icon
// and the tiny-monkey counter, and one room object of each kind. Every class is bound to its block
// with typical parameters; a test replaces the binding of the class it varies.
#include <map>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "stages/common/check_button.h"
#include "stages/common/conventions.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/driven_clip.h"
#include "stages/common/fitted_lever.h"
#include "stages/common/inventory.h"
#include "stages/common/item_icon.h"
#include "stages/common/item_target.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/scene_container.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/wanting_character.h"
#include "test_game.h"

namespace blocks_test {

// Hit area frames say when something can be clicked. The bag opens from frame 1 and has a second
// button on 2 and 3, an icon can be selected only on frame 2, and the arrow is present only on
// container frame 1. The lever's first button is on frame 1 and its second on the "fitted" label
// at 15, so it must be fitted before it can be pulled. Classes such as holder, objects and hitarea
// have no entry in defaults() and serve as plain structure. Children without a name, such as
// refuse and wave, appear when their parent reaches the frame that places them.
inline const char* kStageJson = R"({
 "screen": {"width": 960, "height": 640, "fps": 30},
 "sounds": {"pop": 0.3, "ding2": 0.8, "rattle": 0.6, "screw": 0.5, "unlock": 0.8, "lever": 0.6,
            "footstep": 0.7, "roomsound": 1, "voice": 1, "full": 1, "lit": 1},
 "classes": {
  "hitarea": {"size": [100, 100], "shape": [0, 0, 100, 100]},
  "GameRoot": {"children": [
    {"name": "mastermonkey", "class": "bigmonkey", "frame": 1, "depth": 1, "rect": [0, 0]},
    {"name": "celebrations", "class": "overlay", "frame": 1, "depth": 2, "rect": [0, 0]},
    {"name": "scene", "class": "container", "frame": 1, "depth": 3, "rect": [0, 0]}]},
  "bigmonkey": {"children": [{"name": "sadmonkey", "class": "pose", "frame": 1, "depth": 1, "rect": [0, 0]}]},
  "pose": {"frames": 21},
  "overlay": {"frames": 2},
  "container": {"frames": 3, "children": [
    {"name": "scene1", "class": "holder", "frames": [1, 3], "depth": 1, "rect": [0, 0]},
    {"name": "inventoryg", "class": "bag", "frames": [1, 3], "depth": 2, "rect": [0, 0]},
    {"name": "arrow", "class": "arrow", "frame": 1, "depth": 3, "rect": [0, 0]}]},
  "arrow": {"children": [{"name": "playnowbutton", "class": "hitarea", "frame": 1, "depth": 1, "rect": [0, 0]}]},
  "bag": {"frames": 3, "children": [
    {"name": "objects", "class": "objects", "frames": [1, 3], "depth": 1, "rect": [0, 0]},
    {"name": "circleflash", "class": "flash", "frames": [1, 3], "depth": 2, "rect": [0, 0]},
    {"name": "playnowbutton", "class": "hitarea", "frame": 1, "depth": 3, "rect": [0, 0]},
    {"name": "playnowbutton2", "class": "hitarea", "frames": [2, 3], "depth": 4, "rect": [0, 0]}]},
  "flash": {"frames": 12},
  "objects": {"children": [
    {"name": "objecta", "class": "icona", "frame": 1, "depth": 1, "rect": [0, 0]},
    {"name": "objectb", "class": "iconb", "frame": 1, "depth": 2, "rect": [0, 0]},
    {"name": "objectbone", "class": "bones", "frame": 1, "depth": 3, "rect": [0, 0]},
    {"name": "objectminimonkey", "class": "counter", "frame": 1, "depth": 4, "rect": [0, 0]}]},
  "icona": {"frames": 2, "children": [{"name": "playnowbutton", "class": "hitarea", "frame": 2, "depth": 1, "rect": [0, 0]}]},
  "iconb": {"frames": 2, "children": [{"name": "playnowbutton", "class": "hitarea", "frame": 2, "depth": 1, "rect": [0, 0]}]},
  "bones": {"frames": 13, "children": [{"name": "playnowbutton", "class": "hitarea", "frames": [2, 11], "depth": 1, "rect": [0, 0]}]},
  "counter": {"frames": 15},
  "holder": {"children": [
    {"name": "target", "class": "target", "frame": 1, "depth": 1, "rect": [0, 0]},
    {"name": "char", "class": "char", "frame": 1, "depth": 2, "rect": [0, 0]},
    {"name": "piece", "class": "piece", "frame": 1, "depth": 3, "rect": [0, 0]},
    {"name": "piece4", "class": "piece4", "frame": 1, "depth": 10, "rect": [0, 0]},
    {"name": "clockhand", "class": "clockhand", "frame": 1, "depth": 11, "rect": [0, 0]},
    {"name": "lever", "class": "lever", "frame": 1, "depth": 4, "rect": [0, 0]},
    {"name": "button", "class": "button", "frame": 1, "depth": 5, "rect": [0, 0]},
    {"name": "door", "class": "door", "frame": 1, "depth": 6, "rect": [0, 0]},
    {"name": "monkey", "class": "monkey", "frame": 1, "depth": 7, "rect": [0, 0]},
    {"name": "pickup", "class": "pickup", "frame": 1, "depth": 8, "rect": [0, 0]},
    {"name": "twodoor", "class": "twodoor", "frame": 1, "depth": 9, "rect": [0, 0]}]},
  "target": {"frames": 45, "labels": {"open": 21},
             "children": [{"name": "playnowbutton", "class": "hitarea", "frame": 1, "depth": 1, "rect": [0, 0]}]},
  "char": {"frames": 4, "children": [
    {"name": "playnowbutton", "class": "hitarea", "frame": 1, "depth": 1, "rect": [0, 0]},
    {"class": "refuse", "frame": 2, "depth": 2, "rect": [0, 0]},
    {"class": "standup", "frame": 3, "depth": 3, "rect": [0, 0]}]},
  "refuse": {"frames": 17},
  "standup": {"frames": 12},
  "piece": {"frames": 5, "children": [{"name": "playnowbutton", "class": "hitarea", "frames": [1, 5], "depth": 1, "rect": [0, 0]}]},
  "piece4": {"frames": 4, "children": [{"name": "playnowbutton", "class": "hitarea", "frames": [1, 4], "depth": 1, "rect": [0, 0]}]},
  "clockhand": {"frames": 12, "children": [{"name": "playnowbutton", "class": "hitarea", "frames": [1, 12], "depth": 1, "rect": [0, 0]}]},
  "lever": {"frames": 71, "labels": {"fitted": 15, "open": 34}, "children": [
    {"name": "playnowbutton", "class": "hitarea", "frame": 1, "depth": 1, "rect": [0, 0]},
    {"name": "playnowbutton2", "class": "hitarea", "frame": 15, "depth": 2, "rect": [0, 0]}]},
  "button": {"frames": 12, "children": [{"name": "playnowbutton", "class": "hitarea", "frame": 1, "depth": 1, "rect": [0, 0]}]},
  "door": {"frames": 31},
  "monkey": {"frames": 3, "children": [
    {"name": "playnowbutton", "class": "hitarea", "frame": 1, "depth": 1, "rect": [0, 0]},
    {"class": "wave", "frame": 2, "depth": 2, "rect": [0, 0]}]},
  "wave": {"frames": 51},
  "pickup": {"frames": 2, "children": [{"name": "playnowbutton", "class": "hitarea", "frame": 1, "depth": 1, "rect": [0, 0]}]},
  "twodoor": {"frames": 40, "labels": {"unlock": 25}, "children": [
    {"name": "playnowbutton", "class": "hitarea", "frame": 1, "depth": 1, "rect": [0, 0]},
    {"name": "playnowbutton2", "class": "hitarea", "frame": 38, "depth": 2, "rect": [0, 0]}]}
 }
})";

// The fixture's GameRoot: the guard open (or never assigned), and its save methods counting their calls.
inline rt::Behaviour root(bool assignGuard = true) {
    // A test that needs a different guard state passes root(false) as its override for "GameRoot".
    // The two save methods add one to separate members, saves and monkeysaves, so a test can tell
    // which was called and how often.
    return rt::Behaviour{}
        .frame(1,
               [assignGuard](rt::Clip& c) {
                   // Returning here leaves busy and objectup unset instead of false, which lets a
                   // test see how a block treats a guard that was never assigned.
                   if (!assignGuard) return;
                   c.set("busy", false);
                   c.set("objectup", false);
               })
        .method("save1", [](rt::Clip& c) { c.set("saves", c.get("saves").number() + 1); })
        .method("monkeyfoundsave1", [](rt::Clip& c) { c.set("monkeysaves", c.get("monkeysaves").number() + 1); });
}

// The fixture keeps its flags and its guard on GameRoot, as stages 1 to 4 do.
inline constexpr game::StageConventions kStage = game::kFlagsOnGameRoot.stage(1);

// Builds a new map on each call, so a test can take one entry, change it or leave it out without
// touching another test. The keys must match the class names in kStageJson. Several entries work
// as a set: aup belongs to objecta and its icon class icona, and is the flag that the target,
// character, lever and first door lock ask for, while p1 and p2 are written by the pieces and
// looked up by the lever and the button.
inline std::map<std::string, rt::Behaviour> defaults() {
    using namespace game;
    // One set of conventions goes to every block that takes them, so the blocks agree on where
    // flags and the guard are kept unless an entry says otherwise, as piece4 does by writing p2 on
    // the container.
    const StageConventions& s = kStage;
    // Return points sit just before the success stretch, so a failed try cannot run into it: the
    // target goes from 20 back to 1 with "open" at 21, and the lever's pull turns back at 33 with
    // "open" at 34. The lever tests its lock at 23, ahead of both. Piece and piece4 have four
    // positions each, but piece's fifth frame runs on into frame 1, covering both ways of coming
    // round. The clock flag is true only on position 10: 11 clears it on the way past and 1 on
    // each new round, so nine presses from the start set it.
    return {
        {"GameRoot", root()},
        {"pose", testing_game::stopping()},
        {"overlay", testing_game::stopping(2)},
        {"container", sceneContainer(s, {.frames = 3, .roomSounds = {{1, {"roomsound"}}}})},
        {"arrow", navArrow(s, {.target = 2, .stepSound = "footstep"})},
        {"bag", stageInventory(s, {.heldFlags = {"aup", "bup", "boneup"}})},
        {"flash", inventoryFlash()},
        {"icona", itemIcon(s, {.flag = "aup"})},
        {"iconb", itemIcon(s, {.flag = "bup"})},
        {"bones", counterIcon(s, "boneup", {.doneFlag = "bonesdone", .extraStops = {13}})},
        {"counter", monkeyCounter({.sound = "full", .saveMethod = "monkeyfoundsave1"})},
        {"target", itemTarget(s, {.take = {.flag = "aup", .icon = "objecta"},
                                  .testSound = {.name = "rattle"},
                                  .run = {.stops = {45}, .sounds = {{26, "unlock"}}, .back = {{20, 1}}}})},
        {"char", wantingCharacter(s, {.take = {.flag = "aup", .icon = "objecta"},
                                      .testSound = {.name = "rattle"},
                                      .run = {.stops = {3}, .sounds = {{3, "screw"}}},
                                      .finale = {.frame = 4, .finale = {.pose = 5}}})},
        {"refuse", refusalClip({.endFrame = 17})},
        {"standup", reactionClip(10)},
        // Four resting frames and a fifth that runs on into frame 1.
        {"piece", cyclingPiece(s, {.positions = 4, .marks = wantedFrame(4, "p1"), .sound = "screw"})},
        {"piece4", cyclingPiece(s, {.positions = 4, .marks = wantedFrame(2, "p2"), .on = FlagsOn::Container,
                                    .sound = "screw"})},
        {"clockhand", cyclingPiece(s, {.positions = 12,
                                       .marks = {{1, "clock", false}, {10, "clock", true}, {11, "clock", false}},
                                       .input = rt::Pointer::Press})},
        {"lever", fittedLever(s, {.fit = {.take = {.flag = "aup", .icon = "objecta"},
                                          .label = "fitted",
                                          .testSound = {.name = "rattle"}},
                                  .pull = {.sound = "screw", .back = 33},
                                  .check = {.frame = 23, .lock = {.flags = {"p1", "p2"}},
                                            .opens = {.from = From::Self, .label = "open"}},
                                  .run = {.stops = {71}, .back = {{11, 1}}}})},
        {"button", checkButton(s, {.event = rt::Pointer::Press,
                                   .check = {.frame = 7, .lock = {.flags = {"p1", "p2"}}, .opens = {.path = "door"}},
                                   .run = {.sounds = {{2, "lever"}}}})},
        {"door", drivenClip({.sounds = {{2, "unlock"}}, .stopFrame = 31})},
        {"monkey", tinyMonkey(s, {.voice = "voice"})},
        {"wave", reactionClip(51)},
        {"pickup", pickup(s, {.icon = "objecta", .show = ShowIcon::Play})},
        {"twodoor", twoItemDoor(s, {.firstFlag = "aup", .firstIcon = "objecta", .openFrame = 38, .secondFlag = "bup",
                                    .secondIcon = "objectb", .litSound = "lit"})},
    };
}

// The fixture stage, started. `overrides` replace the default binding of their classes.
struct Stage : testing_game::TestGame {
    // The lambda holds overrides by reference, and that parameter lives only until this
    // constructor ends. The binding therefore has to run during construction and must not be kept
    // for later.
    explicit Stage(std::map<std::string, rt::Behaviour> overrides = {})
        : TestGame(kStageJson, [&overrides](rt::Registry& r) {
              for (auto& [symbol, b] : defaults()) {
                  // The loop walks the defaults, so an override whose key matches none of them is
                  // silently ignored. A misspelt class name leaves the default in force, and a
                  // class without a default cannot be added this way.
                  auto it = overrides.find(symbol);
                  r.bind(symbol, it == overrides.end() ? b : it->second);
              }
          }) {
        // Starting comes after the base constructor has been given the bindings, so a test
        // receives a stage that is already running and must choose its overrides beforehand.
        start();
        // Entries logged while the stage came up are dropped, so a test sees only what its own
        // actions cause.
        svc.log.clear();
    }
    rt::Clip& scene() { return at("scene"); }
    // Room objects are named relative to the room holder: obj("door") is scene.scene1.door. The
    // holder spans all three container frames, so these paths hold after the arrow has been used
    // as well.
    rt::Clip& obj(const std::string& name) { return at("scene.scene1." + name); }
    rt::Clip& icon(const std::string& name) { return at("scene.inventoryg.objects." + name); }
    rt::Clip& bag() { return at("scene.inventoryg"); }
    // Opens the inventory with both icons shown and selects the named icons.
    void select(const std::vector<const char*>& icons) {
        // Both icons are put on frame 2 first, because their hit areas exist only there. This
        // holds even when just one of them is to be selected, and with an empty list the inventory
        // is simply left open with nothing held.
        icon("objecta").gotoAndStop(2);
        icon("objectb").gotoAndStop(2);
        // The opening button is on the bag's frame 1 only, so select() expects a closed inventory.
        // The tick lets the bag settle before an icon is released.
        release("scene.inventoryg.playnowbutton");
        ticks(1);
        // Icons are released in the order given, so with two names the second is clicked while the
        // first is already selected.
        for (const char* i : icons) release(std::string("scene.inventoryg.objects.") + i + ".playnowbutton");
    }
    // Gives a member as text, so flags, numbers and unset values can all be compared as strings in
    // one table of cases.
    std::string member(const std::string& path, const std::string& name) { return at(path).get(name).text(); }
};

}  // namespace blocks_test
