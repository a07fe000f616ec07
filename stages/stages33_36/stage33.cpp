// Stage 33, the inn: the key from the window opens the first door into the bar; the empty mug from the
// bush, filled at the barrel, goes to the man in the scarf three times, and his closing run moves him off
// the crowbar; the crowbar opens the cart and the square lock the cabinet, which hold twelve coins for the
// girl; her second key opens the second door, which sends the man behind it on his way to the finale.
#include <string>
#include <vector>

#include "kit/arm.h"
#include "platform/clip.h"
#include "stages/common/check.h"
#include "stages/common/closeup_view.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/counted_pickup.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/finale.h"
#include "stages/common/item_icon.h"
#include "stages/common/item_target.h"
#include "stages/common/movable_scenery.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/socket.h"
#include "stages/common/stage_opener.h"
#include "stages/common/stage_reach.h"
#include "stages/common/step_control.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard.
constexpr StageConventions kStage = kFlagsOnContainer.stage(33);

const std::vector<std::string> kSquares = {"square01", "square02", "square03", "square04"};

// Every pickup of the stage plays its icon on into view.
rt::Behaviour itemPickup(const std::string& icon, int toContainer) {
    return pickup(kStage, {.toContainer = toContainer, .icon = icon, .show = ShowIcon::Play});
}

rt::Behaviour arrowTo(const std::string& room, const std::string& step, int toContainer = 2) {
    return navArrow(kStage, {.targetLabel = room, .toContainer = toContainer, .stepSound = step});
}

// A door or the cart: rattles with its item or without, opens from "open" with it.
rt::Behaviour opener(const std::string& flag, const std::string& icon, Run run) {
    return itemTarget(kStage, {.take = {.flag = flag, .icon = icon},
                               .testSound = kRattleAfterTest,
                               .run = std::move(run)});
}

// A square of the cabinet lock: each click plays its press look and steps it, from frame 6 back to 1.
rt::Behaviour lockSquare(std::vector<FlagMark> marks) {
    return cyclingPiece(kStage, {.positions = 6, .marks = std::move(marks), .sound = "screwwav", .press = "button01"});
}

// The man in the scarf drinks each full mug; at the end of a drink he hands the empty mug back, so the
// one mug of the stage serves all three drinks (it is never there beside a full one), and waits again.
rt::Behaviour drinking(const std::string& ready) {
    rt::Behaviour b;
    reachesContainer(b, 3);
    b.frame(23, [ready](rt::Clip& c) {
        StageReach reach{c, 3};
        reach.flashInventory();
        reach.showIcon("objectmug");
        c.up(1).gotoAndStop(ready);  // last: the drink leaves with the frame it is shown on
    });
    return b;
}

// The man behind the second door: a click shows his refusal, the door sends him off from "go", and the
// end of his run is the finale.
rt::Behaviour manBehindTheDoor() {
    rt::Behaviour b = runClip({.stops = {2}, .sounds = {{3, "splatsoftwav"}}});
    b.frame(1, restUntilTapped);
    addFinale(b, kStage, {.frame = 51, .finale = {.pose = 8}});
    return b;
}

}  // namespace

void registerStage33(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene33_5268",
                      .rooms = {.frames = 5,
                                .flagsFalse = {"square01", "square02", "square03", "square04", "coinsdone"},
                                .roomSounds = {{3, {"firefadeout"}}}},
                      .inventory = "inventorycopy34_5412",
                      .held = {{"keyup"},
                               {"key2up"},
                               {"coinsup", "objectcoins_5416",
                                Pieces{.doneFlag = "coinsdone", .count = 12, .extraStops = {14}}},
                               {"mugup", "objectmug_5427"},
                               {"mugfullup", "objectmugfull_5423"},
                               {"crowbarup"}},
                      .counter = "objectminimonkeycopy34_5428"});

    r.bind("mugpickup2_5277", itemPickup("objectmug", 3));        // in the bush
    r.bind("crownbarpicku_5380", itemPickup("objectcrowbar", 2));  // under the man in the scarf
    r.bind("keypickup2_5333", itemPickup("objectkey2", 3));       // in the girl
    r.bind("coinpickup2_5312", countedPickup({.counter = "objectcoins", .toContainer = 3}));

    r.bind("arrowdirection1copy29_5316", arrowTo("inn01", "GRAVELFOOTSTEPGOODwav"));
    r.bind("arrowdirection1b_5362", arrowTo("inn02", "footstepwood"));
    r.bind("arrowdirection3copy21_5361", arrowTo("inn03", "footstepwood"));
    r.bind("arrowdirection2copy28_5304", arrowTo("inn02", "footstepsoftwav", 3));  // the open door's

    r.bind("doorggcopy2_5302", opener("keyup", "objectkey", {.stops = {21}, .sounds = {{13, "unlock"}}, .back = {{10, 1}}}));
    r.bind("windowbmove_5282", movableScenery(s, {.sound = "opendrawerwav", .stopFrame = 10}));
    // The bush runs to its shaken frame with the key or without; held, the key goes with it. It stands
    // in the bar, behind the door the only key opens, so the key is spent before the bush is reached.
    r.bind("bushallg_5271", itemTarget(s, {.take = {.flag = "keyup", .icon = "objectkey"},
                                           .testSound = {.name = "branchwav", .afterTest = true},
                                           .run = {.stops = {17}}}));

    // The barrel fills the empty mug and stands ready for the next one.
    r.bind("barrle_5337",
           itemTarget(s, {.take = {.flag = "mugup", .icon = "objectmug"},
                          .testSound = {.name = "watersplashsoft", .afterTest = true},
                          .success = Gives{.from = "open",
                                           .frame = 29,
                                           .icon = "objectmugfull",
                                           .playsIcon = true,
                                           .thenFrame = 1},
                          .run = {.back = {{10, 1}}}}));

    // The man in the scarf is moved on by the step control on his waiting frames; refused, he waits again.
    rt::Behaviour scarfMan = steppedSocket(s, {.flag = "mugfullup",
                                               .icon = "objectmugfull",
                                               .testFrames = {2, 5, 8},
                                               .backOnRefusal = true});
    addRun(scarfMan, {.stops = {1, 3, 4, 6, 7, 9, 60},
                      .sounds = {{3, "splatsoftwav"}, {6, "splatsoftwav"}, {9, "splatsoftwav"}, {10, "splatsoftwav"}}});
    r.bind("scarfdudeall_5341", scarfMan);
    r.bind("scarfbutton_s33", stepControl({.form = StepForm::Parent, .sound = "", .startsHitArea = false}));
    r.bind("scarfdudeshow2_5358", drinking("ready2"));
    r.bind("scarfdudeshow3_5359", drinking("ready3"));

    // The cabinet opens the square lock; the right code plays it open.
    r.bind("cabinet_5363", viewOpener({.view = "puzzle", .run = {.stops = {14}, .sounds = {{2, "unlock"}}}}));
    r.bind("puzzlecopy7_5437",
           closeupPanel({.returnLabel = "inn03",
                         .hitArea = "crossbutton",
                         .check = PanelCheck{.check = {.lock = {.flags = kSquares},
                                                       .opens = {.from = From::Container,
                                                                 .path = "scene1.cabinet",
                                                                 .containerLabel = "inn03"}}}}));
    r.bind("square00001_5440", lockSquare(wantedFrame(4, "square01")));
    // The second square is right on its last frame and wrong again as it comes back to frame 1.
    r.bind("square00001b_5443", lockSquare({{6, "square02", true}, {1, "square02", false}}));
    r.bind("square00001c_5444", lockSquare(wantedFrame(3, "square03")));
    r.bind("square00001d_5445", lockSquare(wantedFrame(2, "square04")));

    r.bind("cartall_5307", opener("crowbarup", "objectcrowbar", {.stops = {31}, .sounds = {{17, "crateopen"}}, .back = {{10, 1}}}));
    // The girl has no refusal of her own: refused, she goes back to waiting for all twelve coins.
    r.bind("girlstand_5319", wantingCharacter(s, {.take = {.flag = "coinsup",
                                                           .doneFlag = "coinsdone",
                                                           .icon = "objectcoins"},
                                                  .backOnRefusal = true,
                                                  .run = {.stops = {3}, .sounds = {{3, "splatsoftwav"}}}}));

    // The second door, opening, sends the man behind it off.
    rt::Behaviour secondDoor = opener("key2up", "objectkey2", {.stops = {19}, .back = {{9, 1}}});
    secondDoor.frame(12, [](rt::Clip& c) {
        openTarget(c, {.from = From::Parent, .path = "blackdude", .label = "go"}, 2);
        c.playSound("unlock");
    });
    r.bind("doorcopy10_5366", secondDoor);
    r.bind("blackdudeall_5369", manBehindTheDoor());
    r.bind("bdudeallshow_5378", refusalClip({.endFrame = 31}));
}

}  // namespace game
