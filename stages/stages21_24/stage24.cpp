// Stage 24, the aeroplane cabin: six trays for the trolley, whose run brings the bottle and the
// chocolate; the bottle for the man who wants a drink, whose blanket goes to the man standing in the
// aisle; the chocolate for the child in front of the medicine box, whose keypad gives the aspirin for
// the couple; the key they uncover for the toilet's pane door, and the man inside runs out.
#include "kit/arm.h"
#include "platform/clip.h"
#include "stages/common/closeup_view.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/counted_pickup.h"
#include "stages/common/finale.h"
#include "stages/common/inventory.h"
#include "stages/common/item_icon.h"
#include "stages/common/item_target.h"
#include "stages/common/keypad.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/ride_clip.h"
#include "stages/common/stage_opener.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard; the inventory opens straight to frame 2.
constexpr StageConventions kStage{.number = 24, .inventory = {.open = InventoryOpen::Frame2}};

// A passenger takes its item on frame 2 and is content on frame 3; without it it goes back to waiting,
// so that it can take the item later and is never content without it.
rt::Behaviour passenger(const std::string& item, std::string contentSound) {
    Run run{.stops = {3}};
    if (!contentSound.empty()) run.sounds[3] = std::move(contentSound);
    return wantingCharacter(kStage, {.take = {.flag = item + "up", .icon = "object" + item},
                                     .backOnRefusal = true,
                                     .run = run});
}

rt::Behaviour nestedPickup(const std::string& icon, ShowIcon show) {
    return pickup(kStage, {.toContainer = 3, .icon = icon, .show = show});
}

rt::Behaviour arrowTo(const std::string& room) {
    return navArrow(kStage, {.targetLabel = room, .toContainer = 2, .stepSound = "footstepwood"});
}

}  // namespace

void registerStage24(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene24_3855",
                      .rooms = {.frames = 4, .flagsFalse = {"traysdone"}},
                      .inventory = "inventorycopy25_4001",
                      .held = {{"bottleup", "objectbottle_4011"},
                               {"blanketup", "objectblanket_4005"},
                               {"keyup"},
                               {"trayup", "objecttray_4016",
                                Pieces{.doneFlag = "traysdone", .count = 6, .extraStops = {8}}},
                               {"chocolateup"},
                               {"aspirinup", "objectsleepaid_4014"}},
                      .counter = "objectminimonkeycopy25_4017"});

    r.bind("tinymonkeyallscene_2b_3881", tinyMonkey(s, {.voice = "mm04", .toContainer = 3}));
    r.bind("arrowdirection1copy20_3987", arrowTo("plane1"));
    r.bind("arrowdirection2copy21_3954", arrowTo("plane2"));

    // The trays: on the seats, a level inside them, and lying in the cabin.
    r.bind("traypickup_3901", countedPickup({.counter = "objecttray", .toContainer = 3}));
    r.bind("traypickup1_3923", countedPickup({.counter = "objecttray"}));

    // The trolley takes all six trays and runs to the bottle and the chocolate; without them the
    // attendant's refusal clip sends it back.
    r.bind("trolley_3902", wantingCharacter(s, {.take = {.flag = "trayup",
                                                         .doneFlag = "traysdone",
                                                         .icon = "objecttray"},
                                                .success = PlayFrom{"go"},
                                                .run = {.stops = {72}, .sounds = {{3, "wheelsqueal"}}}}));
    r.bind("blackwomanshow_3916", refusalClip({.endFrame = 19}));
    r.bind("bottlepickup_3913", nestedPickup("objectbottle", ShowIcon::GotoFrame2));
    r.bind("chocolatepickup_3915", nestedPickup("objectchocolate", ShowIcon::Play));

    r.bind("winedudeall_3957", passenger("bottle", ""));
    r.bind("blanketpickup_3972", nestedPickup("objectblanket", ShowIcon::GotoFrame2));
    r.bind("asiandudeall_3973", passenger("blanket", "splatsoftwav"));
    r.bind("kidplane_3988", passenger("chocolate", "splatsoftwav"));
    r.bind("seats2couple_3883", passenger("aspirin", "splatsoftwav"));

    // The medicine box opens its keypad's view; the keypad's right code plays it open.
    r.bind("medbox_3936", viewOpener({.view = "puzzle", .run = {.stops = {16}, .sounds = {{2, "unlock"}}}}));
    r.bind("puzzle3copy2_4026",
           keypadPanel({.code = {"squaregood_3844", "squaregood2copy_4033", "squaregood3copy_4034", "squaregood4_3847"},
                        .room = "plane2",
                        .opens = {.path = "scene1.medbox"}}));
    r.bind("aspirinpickup_3937", nestedPickup("objectaspirin", ShowIcon::Play));

    // The pane door takes the key and lets the man out on the same click; it rattles either way.
    r.bind("panedoor_3859", itemTarget(s, {.take = {.flag = "keyup",
                                                    .icon = "objectkey",
                                                    .drives = {{.path = "bathroomdude", .frame = 3}}},
                                           .testSound = kRattleAfterTest,
                                           .run = {.stops = {23}, .sounds = {{13, "unlock"}}, .back = {{10, 1}}}}));
    // The man in the toilet: a click plays him to his refusal, the door to his run, which ends the
    // stage. His hit area lies on his frame 1 only, so no click during the run can cut it short.
    r.bind("cartall_5932", runClip({.stops = {2, 3}}).frame(1, restUntilTapped));
    r.bind("dudebathroomshow_3932", refusalClip({.endFrame = 26}));
    r.bind("dudebathroomrun_3933", rideClip(s, {.finale = {.frame = 75, .finale = {.pose = 3},
                                                        .toRoot = 4}}));
}

}  // namespace game
