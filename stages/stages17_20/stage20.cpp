// Stage 20, the desert temple: the machete cuts the stone temple free, the crate open and the tree down,
// and comes back after each cut; the six arms open the desert door, the count buttons and the peg open the
// wall door through the peg-hole lever; the felled tree bridges the gap; the key and the sixteen circles
// open the grid door, and the cup starts the aeroplane, whose flight ends the stage.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "stages/common/check.h"
#include "stages/common/check_button.h"
#include "stages/common/conventions.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/finale.h"
#include "stages/common/grid_door.h"
#include "stages/common/inventory.h"
#include "stages/common/item_target.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/pull_lever.h"
#include "stages/common/ride_clip.h"
#include "stages/common/sounds.h"
#include "stages/common/stage_opener.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard; the inventory plays on to its open frame.
constexpr StageConventions kStage{.number = 20, .inventory = {.open = InventoryOpen::Play}};

// A machete target takes the machete on its test frame and gives it back at the end of its cut.
rt::Behaviour macheteTarget(const std::string& testSound, int returnFrame, const char* label,
                            std::map<int, std::string> sounds, int endFrame) {
    return itemTarget(kStage, {.take = {.flag = "machetteup", .icon = "objectmachette"},
                               .testSound = {.name = testSound, .afterTest = true},
                               .success = Gives{.from = label, .frame = endFrame, .icon = "objectmachette"},
                               .run = {.sounds = std::move(sounds), .back = {{returnFrame, 1}}}});
}

// A piece with its step sound: a count button in the room holder, or an arm inside the stone temple.
rt::Behaviour piece(int positions, std::vector<FlagMark> marks, int toContainer = 2) {
    return cyclingPiece(kStage,
                        {.positions = positions, .marks = std::move(marks), .sound = "screwwav", .toContainer = toContainer});
}

std::string circleFlag(int k) { return (k < 10 ? "cir0" : "cir") + std::to_string(k); }

// The grid door's pattern: nine circles on, the other seven off.
DialLock gridPattern() {
    DialLock lock;
    for (int k = 1; k <= 16; ++k) {
        const bool on = k == 2 || k == 5 || k == 6 || k == 8 || k == 10 || k == 11 || k == 12 || k == 14 || k == 16;
        (on ? lock.flags : lock.off).push_back(circleFlag(k));
    }
    return lock;
}

}  // namespace

void registerStage20(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene20_3232",
                      .rooms = {.frames = 5,
                                .flagsFalse = {"square01", "square02", "square03", "square04"},
                                .roomSounds = {{5, {"scaryfadeout"}}}},
                      .inventory = "inventorycopy20_3390",
                      .held = {{"machetteup", "objectmachette_3399"}, {"pegup", "objectpeg_3394"},
                               {"treeup", "objecttree_3398"}, {"keyup"}, {"cupup", "objectcup_3400"}},
                      .counter = "objectminimonkeycopy20_3404"});

    bindPickups(r, s, {{"maxhettepickup_3313", "objectmachette", 3}, {"pegpickup_3239", "objectpeg", 3},
                       {"treepickup_3248", "objecttree", 3}, {"cuppickpup_3347", "objectcup", 3}},
                {.show = ShowIcon::Play});
    r.bind("tinymonkeyallscene_2bcopy3_3268", tinyMonkey(s, {.voice = "mm15", .toContainer = 3}));
    r.bind("tinymonkeyallscene_2c_3314", tinyMonkey(s, {.voice = "mm07", .toContainer = 3}));

    r.bind("stonetemple_3235", macheteTarget("branchwav", 9, "unlock", {{14, "swordswingwav"}}, 22));
    r.bind("crateall_3348", macheteTarget(kRattle, 7, "cut", {{11, "swordswingwav"}}, 19));
    r.bind("treealll_3244", macheteTarget("branchwav", 7, "cut", {{11, "swordswingwav"}, {20, "fallin"}}, 27));

    // The felled tree laid across the gap shows the one way over to the aeroplane's room.
    r.bind("treeplace_3302", itemTarget(s, {.take = {.flag = "treeup", .icon = "objecttree"},
                                            .testAt = TestAt::Click,
                                            .success = StopAt{2},
                                            .run = {.stops = {2}, .sounds = {{2, "branchwav"}}},
                                            .toContainer = 3}));
    r.bind("arrowdirection4copy5_3303",
           navArrow(s, {.target = 5, .toContainer = 4, .stepSound = "GRAVELFOOTSTEPGOODwav"}));

    // The count buttons want three, five, four, five; buttons 2 and 4 clear theirs on coming round to frame 1.
    r.bind("buttonscoun1_3339", piece(5, wantedFrame(3, "square01")));
    r.bind("buttonscoun2_3338", piece(5, wantedLast(5, "square02")));
    r.bind("buttonscoun3_3340", piece(5, wantedFrame(4, "square03")));
    r.bind("buttonscoun4_3341", piece(5, wantedLast(5, "square04")));
    r.bind("pehhole_3290",
           pullLever(s, {.take = {.flag = "pegup", .icon = "objectpeg", .toFrame = 2},
                         .fittedSound = "screwwav",
                         .pullHitArea = "",
                         .pullSound = "LEVERfadeoutwav",
                         .check = {.frame = 6,
                                   .lock = {.flags = {"square01", "square02", "square03", "square04"}},
                                   .opens = {.from = From::Parent, .path = "door", .label = "unlock"}},
                         .returnFrame = 10}));

    // The arms want frame 4, each; an arm's flag exists only once the cut temple shows it.
    const char* const arms[] = {"armmove1_3312", "armmove2_3309", "armmove3_3311",
                                "armmove4_3308", "armmove5_3310", "armmove6_3306"};
    std::vector<std::string> armFlags;
    for (int k = 0; k < 6; ++k) {
        armFlags.push_back("arm0" + std::to_string(k + 1) + "done");
        r.bind(arms[k], piece(4, wantedLast(4, armFlags.back()), 3));
    }
    r.bind("desertdoor_3300", checkButton(s, {.check = {.frame = 2,
                                                        .lock = {.flags = armFlags},
                                                        .opens = {.from = From::Self, .label = "unlock"},
                                                        .sound = kRattle,
                                                        .soundAfterTest = true},
                                              .run = {.sounds = {{14, "unlock"}}, .back = {{9, 1}}},
                                              .openFrame = 27}));

    // The grid door takes the key, which retires the machete with it, then tries its circles.
    const char* const circles[] = {"circle01_3384", "circle02_3376", "circle03_3368", "circle04_3360",
                                   "circle05_3382", "circle06_3374", "circle07_3366", "circle08_3358",
                                   "circle09_3380", "circle10_3372", "circle11_3364", "circle12_3356",
                                   "circle13_3378", "circle14_3370", "circle15_3362", "circle16_3352"};
    for (int k = 0; k < 16; ++k) r.bind(circles[k], cyclingPiece(s, {.positions = 2, .marks = onOff(circleFlag(k + 1))}));
    r.bind("walldoorcopy_3343",
           gridDoor(s, {.key = GridKey{.flag = "keyup", .icons = {"objectmachette", "objectkey"}},
                        .door = {.check = {.frame = 12, .lock = gridPattern(), .opens = {.from = From::Self, .label = "unlock"}},
                                 .run = {.sounds = {{11, "screwwav"}, {19, "unlock"}}, .backLabel = {{15, "in"}}},
                                 .openFrame = 27}}));

    // Given the cup, the body starts the flight at once; without it, it waits again for the cup.
    r.bind("aeroplaneallstill_3250", wantingCharacter(s, {.take = {.flag = "cupup", .icon = "objectcup"},
                                                          .success = PlayParent{2},
                                                          .backOnRefusal = true,
                                                          .toContainer = 3}));
    r.bind("aeroplanemove_3249",
           rideClip(s, {.stops = {1, 208},
                     .run = {.sounds = {{2, "aeroplanestart"}}},
                     .finale = {.frame = 48, .finale = {.pose = 20}, .stop = false}}));
}

}  // namespace game
