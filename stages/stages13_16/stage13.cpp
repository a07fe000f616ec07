// Stage 13, the bunny's hill: the code pad behind the hill door gives the carrot key, the carrot key opens
// the carrot door and its lever fits the left pull lever; three wheels set to the left lever's code open
// the first cave door into the cave, set to the right lever's code the second cave door, behind which the
// carrot window holds the carrot for the bunny.
#include <string>

#include "stages/common/check.h"
#include "stages/common/check_button.h"
#include "stages/common/closeup_view.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/inventory.h"
#include "stages/common/item_hotspot.h"
#include "stages/common/item_target.h"
#include "stages/common/movable_scenery.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/sounds.h"
#include "stages/common/stage_opener.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard; the inventory plays on into its open frame.
constexpr StageConventions kStage{.number = 13, .inventory = {.open = InventoryOpen::Play}};

// A wheel: eight letters on frames 1, 3, 5, 7, 10, 12, 15 and 17, turned on a press without a sound; it
// carries one letter of each lever's code.
rt::Behaviour wheel(int first, const std::string& firstFlag, int second, const std::string& secondFlag) {
    std::vector<FlagMark> marks = wantedFrame(first, firstFlag);
    for (const FlagMark& m : wantedFrame(second, secondFlag)) marks.push_back(m);
    return cyclingPiece(kStage, {.positions = 1, .stops = {3, 5, 7, 10, 12, 15, 17}, .marks = marks,
                                 .input = rt::Pointer::Press});
}

// A pull lever reads the wheels on frame 4; with its code it stops there and opens its cave door, and its
// hit area, on its resting frame only, is gone, so a pulled lever cannot run the door open again.
CheckButton pullLever(const std::string& door, const std::vector<std::string>& code) {
    return {.event = rt::Pointer::Press,
            .check = {.frame = 4, .lock = {.flags = code}, .opens = {.path = door, .label = "unlock"}}};
}

rt::Behaviour nestedPickup(const std::string& icon) {
    return pickup(kStage, {.toContainer = 3, .icon = icon, .flash = Flash::PlayOn, .pickedFrame = 8});
}

}  // namespace

void registerStage13(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene13_2375",
                      .rooms = {.frames = 5,
                                .flagsFalse = {"square1", "square2", "square3", "wheel01", "wheel02", "wheel03",
                                               "letter01", "letter02", "letter03"},
                                .roomSounds = {{5, {"scaryfadeout"}}}},
                      .inventory = "inventorycopy13_2448",
                      .held = {{"carrotkeyup", "objectcarrotkey_2457"}, {"carrotup", "objectcarrot_2452"}, {"leverup"}},
                      .counter = "objectminimonkeycopy13_2462"});

    // The hill door: its click rattles it and opens the code pad, whose enter key opens the door.
    r.bind("doorhill_2378", viewOpener({.view = "puzzle",
                                        .playOnOpen = true,
                                        .openFrame = 2,
                                        .run = {.stops = {27},
                                                .sounds = {{2, kRattle}, {14, "unlock"}},
                                                .back = {{9, 1}}}}));
    r.bind("puzzle13_s13", closeupPanel({.returnFrame = 2}));
    r.bind("buttonallstars01copy_2475", cyclingPiece(s, codeDial(4, 4, "square1")));
    r.bind("buttonallstars02b_2480", cyclingPiece(s, codeDial(4, 2, "square2")));
    r.bind("buttonallstars03b_2481", cyclingPiece(s, codeDial(4, 3, "square3")));
    r.bind("buttonallspacebarcopy3_2478", checkButton(s, enterKey({"square1", "square2", "square3"}, "hilldoor", 2)));

    r.bind("keypickupcopy4_2381", nestedPickup("objectcarrotkey"));
    r.bind("carotpickup_2420", nestedPickup("objectcarrot"));
    r.bind("carrotwindow_2400", movableScenery(s, {.sound = "opendrawerwav", .stopFrame = 9}));
    r.bind("carrotdoor_2402",
           itemTarget(s, itemDoor({.flag = "carrotkeyup", .icon = "objectcarrotkey", .openFrame = 20})));

    // The wheels, and the two levers that read them.
    r.bind("wheelturn1_2415", wheel(5, "wheel01", 7, "letter01"));
    r.bind("wheelturn02_2414", wheel(15, "wheel02", 3, "letter02"));
    r.bind("wheelturn03_2412", wheel(10, "wheel03", 17, "letter03"));
    // Without the lever the slot rattles the cave door; with it the lever goes in and lever 1 can be pulled.
    // The slot lies on lever 1's empty frame only, so once the lever is in it is not there to rattle an
    // opened door shut.
    r.bind("Symbol10copy3_2417", itemHotspot(s, {.items = {{.flag = "leverup", .icon = "objectlever"}},
                                                 .otherwise = "scene1.cavedoor"}));
    CheckButton lever1 = pullLever("cavedoor", {"wheel01", "wheel02", "wheel03"});
    lever1.clickSound = "LEVERfadeoutwav";
    lever1.waitFrame = 2;
    lever1.run = {.back = {{7, 2}}};
    r.bind("leverpullcopy_2416", checkButton(s, lever1));
    CheckButton lever2 = pullLever("cavedoor2", {"letter01", "letter02", "letter03"});
    lever2.run = {.sounds = {{2, "LEVERfadeoutwav"}}, .back = {{7, 1}}};
    r.bind("leverpull2_2422", checkButton(s, lever2));
    // The cave doors have no click of their own: the slot rattles the first, the levers open both.
    r.bind("scenedoor_2407",
           runClip({.stops = {1, 27}, .sounds = {{2, kRattle}, {14, "unlock"}}, .back = {{9, 1}}}));
    r.bind("arrowdirection3copy6_2409",
           navArrow(s, {.target = 5, .toContainer = 3, .stepSound = "GRAVELFOOTSTEPGOODwav"}));

    // The bunny takes the carrot; without it his refusal brings him back to waiting.
    r.bind("bunnyscene_2423", wantingCharacter(s, {.take = {.flag = "carrotup", .icon = "objectcarrot"},
                                                   .success = PlayOn{},
                                                   .finale = {.frame = 3,
                                                              .finale = {.pose = 13},
                                                              .sound = "splatsoftwav"}}));
    r.bind("bunnyallstandshow_2435", refusalClip({.endFrame = 16}));
    r.bind("tinymonkeyallscene_2b_2404", tinyMonkey(s, {.voice = "mm05", .toContainer = 3}));
}

}  // namespace game
