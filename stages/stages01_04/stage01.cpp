// Stage 1, the space station: a robot lacking its antenna. Room 1 holds the floor key, floor hatch 1
// and the colour lock; room 2 the round door, the lever, the circle lock, the lever socket and the
// crate; room 3, behind the round door, floor hatch 2 and the robot.
#include "stages/common/conventions.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/driven_clip.h"
#include "stages/common/fitted_lever.h"
#include "stages/common/item_target.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/stage_entry.h"
#include "stages/common/stage_opener.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The stage keeps its flags and its guard on GameRoot, and every click of it tests the guard.
constexpr StageConventions kStage = kFlagsOnGameRoot.stage(1);

// Four resting frames and a fifth that runs on into frame 1; it sounds on entering each later frame.
rt::Behaviour colourPiece(int wanted, const char* flag) {
    return cyclingPiece(kStage, {.positions = 4, .marks = wantedFrame(wanted, flag), .sound = "screw",
                                 .soundOnClick = false, .soundFrames = {2, 3, 4, 5}});
}

// Their flags live on the scene container, new on every entry. `positions` resting frames; the second
// button has a fifth that runs on into frame 1.
rt::Behaviour circleButton(int positions, int wanted, const char* flag) {
    return cyclingPiece(kStage, {.positions = positions, .marks = wantedFrame(wanted, flag),
                                 .on = FlagsOn::Container, .sound = "screw"});
}

}  // namespace

void registerStage01(rt::Registry& r) {
    const StageConventions& s = kStage;
    clearOnStageEntry(r, s, {"color01done", "color02done", "color03done", "color04done", "color05done",
                             "color06done", "antennaup", "floorkeyup", "handleup", "leverup"});
    bindOpener(r, s, {.container = "scene01_918",
                      .rooms = {.frames = 3,
                                .roomSounds = {{1, {"footstep", "scaryfadeout"}},
                                               {2, {"footstep"}},
                                               {3, {"footstep"}}}},
                      .inventory = "inventory_991",
                      .held = {{"floorkeyup", "objectfloorkey_1003"}, {"antennaup", "objectantennag_999"},
                               {"handleup", "objecthandle_995"}, {"leverup", "objectlever_1000"},
                               {"roundkeyup", "objectroundkey_1001"}},
                      .counter = "objectminimonkey_1004"});
    r.bind("arrowdirectionback1_s1", navArrow(s, {.target = 1}));
    r.bind("arrowdirectionback2_s1", navArrow(s, {.target = 2}));

    r.bind("floorkeypcikup_979", pickup(s, {.icon = "objectfloorkey", .show = ShowIcon::Play}));
    r.bind("handlefly_935", pickup(s, {.toContainer = 3, .icon = "objecthandle", .show = ShowIcon::Play}));
    r.bind("roundkeypickup_970", pickup(s, {.toContainer = 3, .icon = "objectroundkey", .show = ShowIcon::Play}));
    r.bind("antenapickup_944", pickup(s, {.toContainer = 3, .icon = "objectantenna"}));

    // The floor hatches: the failure run 3 to 20, the success run from "open".
    r.bind("spacedoorfloor_933",
           itemTarget(s, {.take = {.flag = "floorkeyup", .icon = "objectfloorkey"},
                          .testSound = {.name = "rattle"},
                          .run = {.stops = {45}, .sounds = {{26, "unlock"}}, .back = {{20, 1}}}}));
    r.bind("spacedoorfloor2_942",
           itemTarget(s, {.take = {.flag = "roundkeyup", .icon = "objectroundkey"},
                          .testSound = {.name = "rattle"},
                          .run = {.stops = {45}, .sounds = {{27, "unlock"}}, .back = {{20, 1}}}}));

    r.bind("colorchange001_936", colourPiece(3, "color01done"));
    r.bind("colorchange002_937", colourPiece(4, "color02done"));
    r.bind("colorchange003_938", colourPiece(2, "color03done"));
    r.bind("colorchange004_939", colourPiece(2, "color04done"));
    r.bind("colorchange005_940", colourPiece(3, "color05done"));
    r.bind("colorchange006_941", colourPiece(4, "color06done"));
    r.bind("circlebutt_964", circleButton(4, 2, "circle1done"));
    r.bind("circlebutt2_967", circleButton(4, 4, "circle2done"));
    r.bind("circlebutt3_966", circleButton(4, 3, "circle3done"));

    r.bind(
        "circledoorspace_921",
        fittedLever(s, {.fit = {.take = {.flag = "handleup", .icon = "objecthandle"},
                                .label = "handleon",
                                .testSound = {.name = "rattle"}},
                        .pull = {.sound = "screw", .back = 33},
                        .check = {.frame = 23,
                                  .lock = {.flags = {"color01done", "color02done", "color03done", "color04done",
                                                     "color05done", "color06done"}},
                                  .opens = {.from = From::Self, .label = "open"},
                                  .sound = "screw"},
                        .run = {.stops = {71}, .sounds = {{43, "unlock"}}, .back = {{11, 1}}}}));
    r.bind("leverplace_947",
           fittedLever(
               s, {.fit = {.take = {.flag = "leverup", .icon = "objectlever"},
                           .label = "leveron",
                           .testSound = {.name = "rattle"}},
                   .pull = {.event = rt::Pointer::Press, .sound = "screw", .back = 40},
                   .check = {.frame = 30,
                             .lock = {.flags = {"circle1done", "circle2done", "circle3done"}, .on = FlagsOn::Container},
                             .opens = {.path = "door"}},
                   .run = {.sounds = {{20, "lever"}}, .back = {{15, 1}}}}));
    r.bind("cratelid_968", drivenClip({.sounds = {{2, "unlock"}}, .stopFrame = 31}));

    r.bind("robotstandall_951",
           wantingCharacter(
               s, {.take = {.flag = "antennaup", .icon = "objectantenna"},
                   .testSound = {.name = "rattle"},
                   .run = {.stops = {3}, .sounds = {{3, "screw"}}},
                   .finale = {.frame = 4, .finale = {.pose = 1, .overlay = Overlay::Play}}}));
    r.bind("robotallshake_959", refusalClip({.endFrame = 17}));
    r.bind("robotallstandup_960", reactionClip(10));
}

}  // namespace game
