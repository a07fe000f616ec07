// Stage 28, the candy castle: the box's square lock opens the box, which moves the guards aside; the
// three sweets on their places step the offering counter, whose third step opens the inner door with
// the key; the key opens the castle door, the closet's circle lock opens the closet with the umbrella,
// and the clown takes the umbrella and dances on.
#include <string>
#include <vector>

#include "kit/arm.h"
#include "stages/common/check.h"
#include "stages/common/closeup_view.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/item_target.h"
#include "stages/common/movable_scenery.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/socket.h"
#include "stages/common/stage_opener.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard.
constexpr StageConventions kStage = kFlagsOnContainer.stage(28);

// A piece of a lock: each release plays its press look and steps it, from its last frame back to 1.
rt::Behaviour lockPiece(int positions, std::vector<FlagMark> marks, const std::string& sound) {
    return cyclingPiece(kStage,
                        {.positions = positions, .marks = std::move(marks), .sound = sound, .press = "button01"});
}

// A lock panel: its cross returns to `room`; a right check plays `opener` open and returns there too.
rt::Behaviour lockPanel(const std::string& room, std::vector<std::string> code, const std::string& opener) {
    return closeupPanel({.returnLabel = room,
                         .hitArea = "crossbutton",
                         .check = PanelCheck{.check = {.lock = {.flags = std::move(code)},
                                                       .opens = {.from = From::Container,
                                                                 .path = opener,
                                                                 .containerLabel = room}}}});
}

// A place for one sweet: it takes its own sweet at a click and steps the offering counter.
rt::Behaviour sweetPlace(const std::string& flag, const std::string& icon) {
    return socket(kStage, {.items = {{.flag = flag, .icon = icon}},
                           .counter = "doorcontrol",
                           .takenFrame = 2,
                           .takenSound = "splatsoftwav"});
}

rt::Behaviour sweetPickup(const std::string& icon, int toContainer = 2) {
    return pickup(kStage, {.toContainer = toContainer, .icon = icon, .show = ShowIcon::Play});
}

rt::Behaviour arrowTo(const std::string& room, int toContainer) {
    return navArrow(kStage, {.targetLabel = room, .toContainer = toContainer, .stepSound = "footstepsoftwav"});
}

// The guards: a click before the box opens makes them stop on frame 2; the box sends them on from 3.
rt::Behaviour guards() {
    rt::Behaviour b = runClip({.stops = {2, 61}, .sounds = {{3, "splatsoftwav"}}});
    b.frame(1, restUntilTapped);
    return b;
}

// The offering counter waits on its frames 1 to 3; the third sweet opens the inner door.
rt::Behaviour offeringCounter() {
    rt::Behaviour b = stepCounter({.waiting = 3});
    addRun(b, {.stops = {4}, .cues = {{4, {.sibling = "door1", .label = "open"}}}});
    return b;
}

}  // namespace

void registerStage28(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene28_4507",
                      .rooms = {.frames = 6,
                                .flagsFalse = {"square01", "square02", "square03", "cube01", "cube02", "cube03",
                                               "cube04"}},
                      .inventory = "inventorycopy29_4615",
                      .held = {{"bearup", "objectgummybear_4625"}, {"keyup"}, {"candyup", "objectmeatcandy_4624"},
                               {"lollyup", "objectlolly_4629"}, {"umbrellaup", "objectumbrella_4626"}},
                      .counter = "objectminimonkeycopy29_4630"});

    r.bind("tinymonkeyallscene2copy3_4576", tinyMonkey(s, {.voice = "mm06"}));

    r.bind("candypickup_4573", sweetPickup("objectcandy"));
    r.bind("lollypickup_4536", sweetPickup("objectlolly"));
    r.bind("teddypickup_4561", sweetPickup("objectbear"));
    r.bind("umbrellapickup_4610", sweetPickup("objectumbrella", 3));  // in the closet

    r.bind("arrowdirection1b_4604", arrowTo("castle02", 2));
    r.bind("arrowdirection1copy24_4564", arrowTo("castle01", 2));
    r.bind("arrowdirection2copy24_4550", arrowTo("castle02", 3));  // the guards'
    r.bind("arrowdirection3copy16_4568", arrowTo("castle03", 3));  // the open castle door's

    r.bind("cloudsmove_4510", movableScenery(s, {.sound = "fallin", .stopFrame = 15}));
    r.bind("bushmovecopy10_4553", movableScenery(s, {.sound = "prd", .stopFrame = 15}));
    rt::Behaviour bricks = movableScenery(s, {.sound = "screwwav", .stopFrame = 12});
    addRun(bricks, {.sounds = {{6, "fallin"}}});
    r.bind("bricksmove_4612", bricks);

    // The box opens its square lock; opened, it sends the guards aside.
    r.bind("boxopen_4557", viewOpener({.view = "puzzle1",
                                       .run = {.stops = {20},
                                               .cues = {{2, {.sibling = "guards", .frame = 3}}},
                                               .sounds = {{2, "unlock"}}}}));
    r.bind("guardallstand_4538", guards());
    r.bind("puzzlecopy4_4651", lockPanel("castle01", {"square01", "square02", "square03"}, "scene1.box"));
    r.bind("square001_4652", lockPiece(10, {{10, "square01", true}, {1, "square01", false}}, "screwwav"));
    r.bind("square002as_4655", lockPiece(10, wantedFrame(7, "square02"), "screwwav"));
    r.bind("square003copy_4656", lockPiece(10, wantedFrame(4, "square03"), "screwwav"));

    // The sweets, in any order.
    r.bind("candyplace_4533", sweetPlace("candyup", "objectcandy"));
    r.bind("lollyplace_4574", sweetPlace("lollyup", "objectlolly"));
    r.bind("teddyplace_4563", sweetPlace("bearup", "objectbear"));
    r.bind("doorcontrol_4575", offeringCounter());

    r.bind("castledoor_4566", itemTarget(s, {.take = {.flag = "keyup", .icon = "objectkey"},
                                             .testSound = kRattleAfterTest,
                                             .run = {.stops = {24}, .sounds = {{13, "unlock"}}, .back = {{10, 1}}}}));

    // The closet opens its circle lock; opened, it shows the umbrella.
    r.bind("cabintet_4605", viewOpener({.view = "puzzle2", .run = {.stops = {20}, .sounds = {{2, "unlock"}}}}));
    r.bind("puzzle2copy_4639", lockPanel("castle03", {"cube01", "cube02", "cube03", "cube04"}, "scene1.closet"));
    r.bind("circle001_4642", lockPiece(5, {{5, "cube01", true}, {1, "cube01", false}}, ""));
    r.bind("circle002_4646", lockPiece(5, wantedFrame(3, "cube02"), ""));
    r.bind("circle003_4645", lockPiece(5, wantedFrame(2, "cube03"), ""));
    r.bind("circle004_4647", lockPiece(5, wantedFrame(4, "cube04"), ""));

    // The clown: given the umbrella he dances on through the finale, and repeats his dance from "loop".
    r.bind("clownallscene_4594",
           wantingCharacter(s, {.take = {.flag = "umbrellaup", .icon = "objectumbrella"},
                                .success = PlayFrom{3},
                                .finale = {.frame = 3,
                                           .finale = {.pose = 4},
                                           .stop = false,
                                           .sound = "splatsoftwav",
                                           .loopFrame = 287,
                                           .loopLabel = "loop"}}));
    r.bind("clownallshow_4600", refusalClip({.endFrame = 30}));
}

}  // namespace game
