// Stage 8, the truck yard: six chimneys open the sand door, the helmet sends the pig into the
// truck, the tyre iron opens the crate, the key and four circles open the back wall, and the shell
// given to the pig in the truck drives it on through the wall to the finale.
#include "stages/common/check_button.h"
#include "stages/common/conventions.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/driven_clip.h"
#include "stages/common/fitted_lever.h"
#include "stages/common/item_target.h"
#include "stages/common/locked_door.h"
#include "stages/common/movable_scenery.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/ride_clip.h"
#include "stages/common/stage_opener.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags and its guard, which only the inventory's close and the icons test.
constexpr StageConventions kStage = kFlagsOnGuardedContainer.stage(8);

// A chimney or circle: every resting frame stops, its flag true on its wanted frame only.
rt::Behaviour turn(int wanted, int clearedOn, const std::string& flag) {
    return cyclingPiece(kStage, {.positions = 5, .marks = {{wanted, flag, true}, {clearedOn, flag, false}},
                                 .sound = "screwwav"});
}

rt::Behaviour pickupTo(const std::string& icon, int toContainer) {
    return pickup(kStage, {.toContainer = toContainer, .icon = icon, .flash = Flash::PlayOn, .pickedFrame = 7});
}

}  // namespace

void registerStage08(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene08_1779",
                      .rooms = {.frames = 5,
                                .flagsFalse = {"square1", "square2", "square3", "square4", "chimney1", "chimney2",
                                               "chimney3", "chimney4", "chimney5", "chimney6"}},
                      .inventory = "inventorycopy7_1883",
                      .held = {{"helmetup", "objecthelmet_1893"}, {"shellup", "objectshell_1892"}, {"keyup"},
                               {"tyreironup", "objecttyreiron_1895"}},
                      .counter = "objectminimonkeycopy7_1896"});

    r.bind("arrowsanddoor08", navArrow(s, {.target = 5, .toContainer = 3, .stepSound = "GRAVELFOOTSTEPGOODwav"}));

    r.bind("helmetpickup_1869", pickupTo("objecthelmet", 2));
    r.bind("tryeironpickup_1836", pickupTo("objecttyreiron", 3));
    r.bind("shellpcikup_1802", pickupTo("objectshell", 3));
    r.bind("rockmove_1808", movableScenery(s, {.sound = "GRAVELFOOTSTEPGOODwav", .stopFrame = 15}));

    // The chimney lock and the sand door it opens.
    r.bind("chimneyall1_1804", turn(2, 3, "chimney1"));
    r.bind("chimneyall2_1806", turn(4, 5, "chimney2"));
    r.bind("chimneyall3_1807", turn(3, 4, "chimney3"));
    r.bind("chimneyall4_1857", turn(5, 6, "chimney4"));  // its sixth frame runs on to frame 1
    r.bind("chimneyall5_1858", turn(3, 4, "chimney5"));
    r.bind("chimneyall6_1859", turn(2, 3, "chimney6"));
    r.bind("levesand_1860",
           checkButton(s, {.event = rt::Pointer::Press,
                           .clickSound = "screwwav",
                           .armFrames = {3},
                           .check = {.frame = 3,
                                     .lock = {.flags = {"chimney1", "chimney2", "chimney3", "chimney4", "chimney5",
                                                        "chimney6"}},
                                     .opens = {.path = "sanddoor", .label = "unlock"}}}));
    r.bind("sanddoor_1852", lockedDoor({.opening = {.stops = {33}, .sounds = {{20, "unlock"}}}}));

    // The pig jumps into the truck and starts its first leg.
    r.bind("pigallscene_1811", wantingCharacter(s, {.take = {.flag = "helmetup", .icon = "objecthelmet"},
                                                    .success = PlayFrom{3},
                                                    .backOnRefusal = true,
                                                    .run = {.stops = {3}}}));
    r.bind("pigalljumpintruck_1826",
           drivingClip({.frame = 52,
                        .stops = true,
                        .drives = {{.steps = 2, .path = "truck", .frame = 2}},
                        .run = {.sounds = {{14, "fallin"}, {40, "splatsoftwav"}}}}));

    // The crate, the keyhole with its circles, and the back-wall door with the shell.
    r.bind("crateall_1865", itemTarget(s, {.take = {.flag = "tyreironup", .icon = "objecttyreiron"},
                                           .testSound = kRattleAfterTest,
                                           .run = {.stops = {28}, .sounds = {{16, "crateopen"}}, .back = {{10, 1}}}}));
    r.bind("circle_1871", turn(3, 4, "square1"));
    r.bind("circle2_1873", turn(4, 5, "square2"));
    r.bind("circle3_1874", turn(5, 1, "square3"));  // its frame 1 clears the flag, also when first shown
    r.bind("circle4_1875", turn(2, 3, "square4"));
    r.bind("wallkey_1862",
           fittedLever(s, {.fit = {.take = {.flag = "keyup", .icon = "objectkey", .iconFirst = false},
                                   .label = "keyin",
                                   .event = rt::Pointer::Press,
                                   .testSound = {.name = "screwwav", .afterTest = true},
                                   .plays = true},
                           .pull = {.back = 25},
                           .check = {.frame = 19,
                                     .lock = {.flags = {"square1", "square2", "square3", "square4"}},
                                     .opens = {.path = "door", .label = "open"}},
                           .run = {.sounds = {{15, "LEVERfadeoutwav"}}, .back = {{10, 1}}}}));
    r.bind("backwlal_1782", lockedDoor({.opening = {.stops = {28}, .sounds = {{16, "unlock"}}}}));

    // The truck's ride: the pig in the truck takes the shell, the tank shoots the wall, the finale.
    r.bind("truckscene_1830",
           rideClip(s, {.stops = {1, 115, 116, 250, 251, 252},
                     .playsOn = {2, 117},
                     .run = {.sounds = {{2, "platformmovingwav"}}},
                     .finale = {.frame = 128, .finale = {.pose = 8}, .stop = false}}));
    r.bind("pigintruck_1840", wantingCharacter(s, {.take = {.flag = "shellup", .icon = "objectshell"},
                                                   .success = PlayParent{},
                                                   .toContainer = 3}));
    r.bind("pigallintruckshow_1843", refusalClip({.endFrame = 25, .toCharacter = 2}));
    r.bind("truckall2shoot_1845",
           drivingClip({.frame = 26,
                        .drives = {{.steps = 2, .path = "wallhole", .frame = 2}},
                        .playsParent = true,
                        .sound = "gunshotwav",
                        .run = {.stops = {41}, .sounds = {{2, "screwwav"}, {31, "explosiongooddeep"}}}}));
    r.bind("wallhole08", drivenClip({.stopFrame = 2}));
}

}  // namespace game
