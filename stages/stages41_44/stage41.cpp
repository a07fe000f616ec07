// Stage 41, the island and the tomb: the key opens the chest with the wood, the fire turns the wood
// into the torch, six coins buy the pirate's sword, the stick opens the gate, the sword cuts the tomb
// door free for its circle lock, the torch lights the dark room behind it, the idol lock opens the
// statue door over the mask, and the tribe member takes the mask.
#include <string>
#include <vector>

#include "stages/common/check.h"
#include "stages/common/check_button.h"
#include "stages/common/closeup_view.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/item_target.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/sounds.h"
#include "stages/common/stage_opener.h"
#include "stages/common/step_control.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard.
constexpr StageConventions kStage = kFlagsOnContainer.stage(41);

rt::Behaviour arrowTo(const std::string& room, const std::string& step, int toContainer = 2) {
    return navArrow(kStage, {.targetLabel = room, .toContainer = toContainer, .stepSound = step});
}

// A lock piece: each release steps it and plays `screwwav`, from its last position back to 1.
rt::Behaviour lockPiece(int positions, std::vector<FlagMark> marks) {
    return cyclingPiece(kStage, {.positions = positions, .marks = std::move(marks), .sound = "screwwav"});
}

// The tomb door opens its circle lock once the sword has cut it free; until then its overgrowth, a step
// control on its frame 1, plays it into the sword test, and nothing else takes a click there.
rt::Behaviour tombDoor() {
    rt::Behaviour b = viewOpener({.view = "water4puzzle",
                                  .waitFrame = 25,
                                  .run = {.stops = {47},
                                          .sounds = {{12, "swordswingwav"}, {36, "unlock"}},
                                          .back = {{9, 1}}}});
    addItemTest(b, kStage, 2,
                {.take = {.flag = "swordup", .icon = "objectsword"},
                 .testSound = {.name = "branchwav", .afterTest = true},
                 .success = PlayFrom{"start"}});
    return b;
}

}  // namespace

void registerStage41(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene41_6839",
                      .rooms = {.frames = 9,
                                .flagsFalse = {"coinup", "coindone", "circledone01", "circledone02", "circledone03",
                                               "circledone04", "circledone05", "circledone06", "idol01", "idol02",
                                               "idol03", "idol04", "lighton"},
                                .roomSounds = {{2, {"tropicalbirdsfadeoutwav"}},
                                               {3, {"waterdripfadeout"}},
                                               {4, {"sea"}},
                                               {8, {"firefadeout"}},
                                               {9, {"scaryfadeout"}}},
                                // Once the fire light burns, the dark room shows lit.
                                .redirects = {{7, {.flag = "lighton", .label = "water6"}}}},
                      .inventory = "inventorycopy42_7004",
                      // Seven held-item flags: every item of the stage has one, and no eighth exists.
                      .held = {{"coinup"}, {"keyup"}, {"swordup"}, {"woodup", "objectwood_7019"}, {"torchup"},
                               {"stickup"}, {"maskup"}},
                      .counter = "objectminimonkeycopy42_7020",
                      .saveFirst = true});

    r.bind("stickpickup_6986", pickup(s, {.icon = "objectstick"}));
    r.bind("woodpickup_6984", pickup(s, {.toContainer = 3, .icon = "objectwood"}));

    r.bind("arrowdirectionwater1_6851", arrowTo("water1", "GRAVELFOOTSTEPGOODwav"));
    r.bind("arrowdirectionwater1b_6853", arrowTo("water1", "footstepsoftwav"));
    r.bind("arrowdirectionwater2_6848", arrowTo("water2", "watersplashsoft"));
    r.bind("arrowdirectionwater2b_6899", arrowTo("water2", "footstepsoftwav"));
    r.bind("arrowdirectionwater4_6852", arrowTo("water3", "GRAVELFOOTSTEPGOODwav"));
    r.bind("arrowdirectionwater3_6937", arrowTo("water4", "footstepsoftwav"));
    r.bind("arrowdirectionwater3b_6981", arrowTo("water4", "footstepsoftwav", 3));  // the open gate's
    r.bind("arrowdirectionwater5_6928", arrowTo("water5", "footstepsoftwav", 3));   // the open tomb door's

    r.bind("chest_6982",
           itemTarget(s, itemDoor({.flag = "keyup", .icon = "objectkey", .unlockFrame = 18, .openFrame = 27})));
    r.bind("fire_6929", itemTarget(s, {.take = {.flag = "woodup", .icon = "objectwood"},
                                       .testSound = {.name = "firefadeout", .afterTest = true},
                                       .success = Gives{.from = "unlock", .frame = 36, .icon = "objecttorch"},
                                       .run = {.back = {{11, 1}}}}));
    r.bind("firelightall_6944", itemTarget(s, {.take = {.flag = "torchup",
                                                        .icon = "objecttorch",
                                                        .setsFlag = "lighton",
                                                        .roomLabel = "water6"},
                                               .testAt = TestAt::Click,
                                               .success = StayOnTest{}}));
    // The gate rattles on every click and tests the stick only on its frame 8.
    r.bind("gate_6978", itemTarget(s, {.take = {.flag = "stickup", .icon = "objectstick"},
                                       .testFrame = 8,
                                       .success = StopAt{"unlock"},
                                       .run = {.stops = {25},
                                               .sounds = {{2, kRattle}, {25, "splatsoftwav"}},
                                               .back = {{20, 1}}}}));

    // Neither the pirate nor the tribe member has a refusal of its own: refused, each goes back to waiting.
    r.bind("pirateallscene_6876",
           wantingCharacter(s, {.take = {.flag = "coinup", .doneFlag = "coindone", .icon = "objectcoin"},
                                .backOnRefusal = true,
                                .run = {.sounds = {{3, "splatsoftwav"}}}}));
    r.bind("tribememberall_6991",
           wantingCharacter(s, {.take = {.flag = "maskup", .icon = "objectmask"},
                                .backOnRefusal = true,
                                .finale = {.frame = 3, .finale = {.pose = 15}, .sound = "splatsoftwav"}}));

    // The tomb door and its circle lock.
    r.bind("overgrowth_s41", stepControl({.form = StepForm::Parent, .sound = "", .startsHitArea = false}));
    r.bind("doorintomb_6900", tombDoor());
    r.bind("puzzleondoorwater_7033", closeupPanel({.returnLabel = "water4", .hitArea = "crossbutton"}));
    r.bind("circle01press_7041", lockPiece(4, wantedFrame(2, "circledone01")));
    r.bind("circle02press_7044", lockPiece(4, wantedLast(4, "circledone02")));
    r.bind("circle03press_7045", lockPiece(4, wantedFrame(3, "circledone03")));
    r.bind("circle04press_7046", lockPiece(4, wantedFrame(2, "circledone04")));
    r.bind("circle05press_7047", lockPiece(4, wantedLast(4, "circledone05")));
    r.bind("circle06press_7048", lockPiece(4, wantedFrame(3, "circledone06")));
    r.bind("squarewaterdoor_7038",
           checkButton(s, viewCheck({"circledone01", "circledone02", "circledone03", "circledone04", "circledone05",
                                     "circledone06"},
                                    "waterdoor", "water4")));

    // The statue door and its idol lock.
    r.bind("statuedoor_6938",
           viewOpener({.view = "water6puzzle", .run = {.stops = {23}, .sounds = {{12, "unlock"}}}}));
    r.bind("puzzleondoorwateridol_7049", closeupPanel({.returnLabel = "water6", .hitArea = "crossbutton"}));
    r.bind("idolbutton01_7051", lockPiece(6, wantedLast(6, "idol01")));
    r.bind("idolbutton02_7054", lockPiece(6, wantedFrame(4, "idol02")));
    r.bind("idolbutton03_7055", lockPiece(6, wantedFrame(5, "idol03")));
    r.bind("idolbutton04_7056", lockPiece(6, wantedFrame(3, "idol04")));
    r.bind("squarewaterdooridol_7050",
           checkButton(s, viewCheck({"idol01", "idol02", "idol03", "idol04"}, "idoldoor", "water6", "screwwav")));
}

}  // namespace game
