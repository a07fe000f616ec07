// Stage 37, the castle and the headless knight: the on/off grid of eight squares opens the wall door on
// stone 3, three stones open the stone slots on the knight's head, and the head runs the finale. The jar
// catches the cricket, which feeds the lizard; the rope goes down the well; the cane sends the hobo off
// and uncovers the key, which opens the cage door in front of the lizard.
#include <string>
#include <utility>

#include "platform/clip.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/dial_lock.h"
#include "stages/common/grid_door.h"
#include "stages/common/item_target.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/socket.h"
#include "stages/common/stage_opener.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard.
constexpr StageConventions kStage = kFlagsOnContainer.stage(37);

// The squares that the wall door wants on, and those it wants off.
const DialLock kPattern{.flags = {"square01", "square03", "square04", "square06", "square08"},
                        .off = {"square02", "square05", "square07"}};

}  // namespace

void registerStage37(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene37_5993",
                      .rooms = {.frames = 6,
                                .flagsFalse = {"square01", "square02", "square03", "square04"},
                                .roomSounds = {{2, {"tropicalbirdsfadeoutwav"}}}},
                      .inventory = "inventorycopy38_6169",
                      .held = {{"caneup", "objectcane_6178"}, {"ropeup"}, {"keyup"},
                               {"cricketup", "objectcricket_6180"}, {"jarup", "objectjarempty_6179"},
                               {"knightheadup", "objectknighthead_6181"}, {"stone1up"}, {"stone2up"}, {"stone3up"}},
                      .counter = "objectminimonkeycopy38_6184"});

    bindArrows(r, s, {{"arrowdirectioncastle01_6007", "castle01", "GRAVELFOOTSTEPGOODwav"},
                      {"arrowdirectioncastle02_6004", "castle02", "GRAVELFOOTSTEPGOODwav"},
                      {"arrowdirectioncastle03_6036", "castle03", "footstepsoftwav"},
                      {"arrowdirectioncastle04c_6099", "castle04", "footstepsoftwav"},
                      {"arrowdirectioncastle04b_6035", "castle04", "footstepsoftwav", 3},
                      {"arrowdirectioncastle05_6058", "castle05", "footstepsoftwav", 3}});
    bindPickups(r, s, {{"ROPEPICKUP_6059", "objectrope"}, {"canepickup_6065", "objectcane"},
                       {"jatpickup_6066", "objectjar"}, {"stone1pickup_6167", "objectstone1"},
                       {"stone2pickup_6168", "objectstone2"}, {"stone3pickup__6120", "objectstone3", 3},
                       {"knightheadpickup_6001", "objectknighthead", 3}});

    // The cricket takes the jar and is caught: the jar's icon is emptied and the cricket's shown.
    r.bind("cricketpickup_6061",
           wantingCharacter(s, {.take = {.flag = "jarup", .icon = "objectjar"},
                                .success = Gives{.frame = 3, .icon = "objectcricket"}}));
    r.bind("cricketallshow_6063", refusalClip({.endFrame = 25}));
    // The lizard and the hobo have no refusal clip: refused, they wait on frame 1 again for their item.
    r.bind("lizardallscene_6037",
           wantingCharacter(s, {.take = {.flag = "cricketup", .icon = "objectcricket"},
                                .success = PlayFrom{3},
                                .backOnRefusal = true,
                                .run = {.stops = {119}, .sounds = {{3, "splatsoftwav"}}}}));
    r.bind("hoboallscene_6131", wantingCharacter(s, {.take = {.flag = "caneup", .icon = "objectcane"},
                                                     .success = PlayFrom{3},
                                                     .backOnRefusal = true,
                                                     .run = {.stops = {102}, .sounds = {{3, "splatsoftwav"}}}}));
    r.bind("well_6029", itemTarget(s, {.take = {.flag = "ropeup", .icon = "objectrope"},
                                       .testAt = TestAt::Click,
                                       .success = StopAt{2},
                                       .run = {.sounds = {{2, "bowstretchshortwav"}}}}));
    r.bind("cagedoorg_6032",
           itemTarget(s, itemDoor({.flag = "keyup", .icon = "objectkey", .unlockFrame = 12, .openFrame = 19})));
    r.bind("knightall2_6151",
           wantingCharacter(s, {.take = {.flag = "knightheadup", .icon = "objectknighthead"},
                                .finale = {.frame = 3, .finale = {.pose = 11}}}));
    r.bind("knightallshow_6163", refusalClip({.endFrame = 35}));

    // The grid: each square off on frame 1 and on on frame 2; the wall door reads all eight on its frame 2.
    const char* squares[] = {"square1_6128", "square2copy_6129", "square3_6130", "square4_6121",
                             "square5_6124", "square6_6125",     "square7_6126", "square8_6127"};
    for (int k = 0; k < 8; ++k)
        r.bind(squares[k], cyclingPiece(s, {.positions = 2,
                                            .marks = onOff("square0" + std::to_string(k + 1)),
                                            .sound = "screwwav"}));
    r.bind("wallfoorg_6100", gridDoor(s, {.door = {.check = {.frame = 2,
                                                             .lock = kPattern,
                                                             .opens = {.from = From::Self, .label = "unlock"},
                                                             .sound = "buttonpressing",
                                                             .soundAfterTest = true},
                                                   .run = {.sounds = {{14, "unlock"}}, .back = {{10, 1}}},
                                                   .openFrame = 30}}));

    // The stone slots take one stone per click, in any order, and open with the third.
    rt::Behaviour slots = socket(s, {.items = {{.flag = "stone1up", .icon = "objectstone1"},
                                               {.flag = "stone2up", .icon = "objectstone2"},
                                               {.flag = "stone3up", .icon = "objectstone3"}},
                                     .stepSelf = true});
    addRun(slots, {.stops = {2, 3, 16}, .sounds = {{2, "screwwav"}, {3, "screwwav"}, {4, "unlock"}}});
    r.bind("stoneplaceall_5996", std::move(slots));
}

}  // namespace game
