// Stage 1, the space station: a robot lacking its antenna. Room 1 holds the floor key, floor hatch 1
// and the colour lock; room 2 the round door, the lever, the circle lock, the lever socket and the
// crate; room 3, behind the round door, floor hatch 2 and the robot.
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
#include "stages/common/stage_entry.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// Four resting frames and a fifth that runs on into frame 1; it sounds on entering each later frame.
CyclingPiece colourPiece(int wanted, const char* flag) {
    return {.positions = 4, .marks = wantedFrame(wanted, flag), .on = FlagsOn::GameRoot, .guard = Guard::GameRoot,
            .sound = "screw", .soundOnClick = false, .soundFrames = {2, 3, 4, 5}};
}

// `positions` resting frames; the second button has a fifth that runs on into frame 1.
CyclingPiece circleButton(int positions, int wanted, const char* flag) {
    return {.positions = positions, .marks = wantedFrame(wanted, flag), .guard = Guard::GameRoot, .sound = "screw"};
}

}  // namespace

void registerStage01(rt::Registry& r) {
    clearOnStageEntry(r, 1, {"color01done", "color02done", "color03done", "color04done", "color05done",
                             "color06done", "antennaup", "floorkeyup", "handleup", "leverup"});
    r.bind("scene01_918", sceneContainer({.rooms = 3,
                                          .roomSounds = {{1, {"footstep", "scaryfadeout"}},
                                                         {2, {"footstep"}},
                                                         {3, {"footstep"}}}}));
    r.bind("arrowdirection_1014", navArrow({.target = 2}));
    r.bind("arrowdirection2_924", navArrow({.target = 3, .toContainer = 3}));
    r.bind("arrowdirectionback1_s1", navArrow({.target = 1}));
    r.bind("arrowdirectionback2_s1", navArrow({.target = 2}));

    r.bind("inventory_991",
           stageInventory({.heldFlags = {"floorkeyup", "antennaup", "handleup", "leverup", "roundkeyup"}}));
    r.bind("objectfloorkey_1003", itemIcon({.flag = "floorkeyup"}));
    r.bind("objecthandle_995", itemIcon({.flag = "handleup"}));
    r.bind("objectlever_1000", itemIcon({.flag = "leverup"}));
    r.bind("objectroundkey_1001", itemIcon({.flag = "roundkeyup"}));
    r.bind("objectantennag_999", itemIcon({.flag = "antennaup"}));
    r.bind("objectminimonkey_1004",
           monkeyCounter({.sound = "mm09", .saveMethod = "monkeyfoundsave1", .tailEnd = 14}));

    r.bind("floorkeypcikup_979", pickup({.guard = Guard::GameRoot, .icon = "objectfloorkey", .show = ShowIcon::Play}));
    r.bind("handlefly_935", pickup({.guard = Guard::GameRoot,
                                    .toContainer = 3,
                                    .icon = "objecthandle",
                                    .show = ShowIcon::Play}));
    r.bind("leverpickup_978", pickup({.guard = Guard::GameRoot, .icon = "objectlever", .show = ShowIcon::Play}));
    r.bind("roundkeypickup_970", pickup({.guard = Guard::GameRoot,
                                         .toContainer = 3,
                                         .icon = "objectroundkey",
                                         .show = ShowIcon::Play}));
    r.bind("antenapickup_944", pickup({.guard = Guard::GameRoot, .toContainer = 3, .icon = "objectantenna"}));

    r.bind("spacedoorfloor_933", itemTarget({.flag = "floorkeyup", .icon = "objectfloorkey", .failEnd = 20,
                                             .sounds = {{26, "unlock"}}, .openFrame = 45}));
    r.bind("spacedoorfloor2_942", itemTarget({.flag = "roundkeyup", .icon = "objectroundkey", .failEnd = 20,
                                              .sounds = {{27, "unlock"}}, .openFrame = 45}));

    r.bind("colorchange001_936", cyclingPiece(colourPiece(3, "color01done")));
    r.bind("colorchange002_937", cyclingPiece(colourPiece(4, "color02done")));
    r.bind("colorchange003_938", cyclingPiece(colourPiece(2, "color03done")));
    r.bind("colorchange004_939", cyclingPiece(colourPiece(2, "color04done")));
    r.bind("colorchange005_940", cyclingPiece(colourPiece(3, "color05done")));
    r.bind("colorchange006_941", cyclingPiece(colourPiece(4, "color06done")));
    r.bind("circlebutt_964", cyclingPiece(circleButton(4, 2, "circle1done")));
    r.bind("circlebutt2_967", cyclingPiece(circleButton(4, 4, "circle2done")));
    r.bind("circlebutt3_966", cyclingPiece(circleButton(4, 3, "circle3done")));

    r.bind("circledoorspace_921",
           fittedLever({.flag = "handleup", .icon = "objecthandle", .failEnd = 11, .fittedLabel = "handleon",
                        .fittedSound = "screw", .checkFrame = 23,
                        .lock = {.flags = {"color01done", "color02done", "color03done", "color04done", "color05done",
                                           "color06done"}},
                        .openLabel = "open", .failBack = 33, .openFrame = 71,
                        .sounds = {{23, "screw"}, {43, "unlock"}}}));
    r.bind("leverplace_947",
           fittedLever({.flag = "leverup", .icon = "objectlever", .failEnd = 15, .fittedLabel = "leveron",
                        .fittedSound = "screw", .pull = rt::Pointer::Press, .checkFrame = 30,
                        .lock = {.flags = {"circle1done", "circle2done", "circle3done"}, .on = FlagsOn::Container},
                        .sibling = "door", .failBack = 40, .sounds = {{20, "lever"}}}));
    r.bind("cratelid_968", drivenClip({.sounds = {{2, "unlock"}}, .stopFrame = 31}));

    r.bind("robotstandall_951",
           wantingCharacter({.flag = "antennaup", .icon = "objectantenna", .testSound = "rattle",
                             .run = {.stops = {3}, .sounds = {{3, "screw"}}},
                             .finale = {.frame = 4, .finale = {.pose = 1, .overlay = Overlay::Play, .save = "save1"}}}));
    r.bind("robotallshake_959", refusalClip({.endFrame = 17}));
    r.bind("robotallstandup_960", reactionClip(10));
}

}  // namespace game
