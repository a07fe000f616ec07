// Stage 36, the ghost train: the cart rolls one car on for each start it is given. The wall button opens
// the first door and gives the first; the lever base, fitted and pulled over the three chains, opens the
// second door and gives the second; three skulls on the skull pillar open the wall door, whose run opens
// the third door and gives the third; the zombie, passing the bone puzzle, opens the fourth door over the
// coffin, and the joker's key for twelve tokens opens the coffin, which gives the fourth: the finale.
#include <string>
#include <vector>

#include "kit/arm.h"
#include "platform/clip.h"
#include "stages/common/check.h"
#include "stages/common/check_button.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/counted_pickup.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/driven_clip.h"
#include "stages/common/fitted_lever.h"
#include "stages/common/fitted_piece.h"
#include "stages/common/item_hotspot.h"
#include "stages/common/item_icon.h"
#include "stages/common/item_target.h"
#include "stages/common/locked_door.h"
#include "stages/common/movable_scenery.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/ride_clip.h"
#include "stages/common/socket.h"
#include "stages/common/stage_opener.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard.
constexpr StageConventions kStage = kFlagsOnContainer.stage(36);

// The cart, given a start by a room object beside it.
const Opens kCartStart{.from = From::Parent, .path = "cart", .rideStart = true};

rt::Behaviour arrowTo(const std::string& car, int toContainer) {
    return navArrow(kStage, {.targetLabel = car, .toContainer = toContainer, .stepSound = "footstepsoftwav"});
}

// A target that rattles with its item or without and opens with it from its label.
ItemTarget rattling(const std::string& flag, const std::string& icon, const std::string& label, Run run,
                    int toContainer = 2) {
    return {.take = {.flag = flag, .icon = icon},
            .testSound = kRattleAfterTest,
            .success = PlayFrom{label},
            .run = std::move(run),
            .toContainer = toContainer};
}

// A chain of the lever base's lock: a press turns it, and each frame it enters from frame 2 on sounds.
rt::Behaviour chain(int right, const char* flag) {
    return cyclingPiece(kStage, {.positions = 4,
                                 .marks = wantedFrame(right, flag),
                                 .input = rt::Pointer::Press,
                                 .sound = "screwwav",
                                 .soundOnClick = false,
                                 .soundFrames = {2, 3, 4, 5}});
}

rt::Behaviour bone(std::vector<FlagMark> marks) {
    return cyclingPiece(kStage, {.positions = 4, .marks = std::move(marks), .sound = "screwwav", .toContainer = 3});
}

}  // namespace

void registerStage36(rt::Registry& r) {
    const StageConventions& s = kStage;
    // Bone piece 1 starts on its right frame, so its flag starts true.
    bindOpener(r, s, {.container = "scene36_5786",
                      .rooms = {.frames = 6,
                                .flagsFalse = {"chain01", "chain02", "chain03", "skull02", "skull03", "skull04",
                                               "tokensdone"},
                                .flagsTrue = {"skull01"}},
                      .inventory = "inventorycopy37_5964",
                      // The tokens select from any of three hit areas, the later two shown from frames 6 and 10.
                      .held = {{"tokensup", "objecttokens_5974",
                                Pieces{.doneFlag = "tokensdone",
                                 .count = 12,
                                 .extraStops = {14, 15, 17},
                                 .moreHitAreas = {{6, "playnowbutton2"}, {10, "playnowbutton3"}}}},
                               {"chainhandleup", "objectchainhandle_5968"},
                               {"leverup"},
                               {"skull01up", "objectskull01_5975"},
                               {"skull02up", "objectskull02_5977"},
                               {"skull03up", "objectskull03_5982"},
                               {"sawup"},
                               {"crowbarup"},
                               {"keyup"}},
                      .counter = "objectminimonkeycopy37_5979"});

    r.bind("tinymonkeyallscene_3copy4_5804", tinyMonkey(s, {.voice = "mm15", .toContainer = 4}));

    bindPickups(r, s, {{"chainpickup_5865", "objectchainhandle"}, {"sawpickup_5873", "objectsaw"},
                       {"crowbarpickup_5846", "objectcrowbar", 3}, {"skullpickup3_5948", "objectskull01", 3},
                       {"skullpickup2_5877", "objectskull02"}, {"skullpickup_5849", "objectskull03", 3}});
    r.bind("tokenpickup_5832", countedPickup({.counter = "objecttokens"}));
    r.bind("tokenpickup3_5801", countedPickup({.counter = "objecttokens", .toContainer = 4, .playsCounter = true}));

    r.bind("arrowdirectiontrain01_5854", arrowTo("train02", 3));  // the open train doors'
    r.bind("arrowdirectiontrain02_5862", arrowTo("train03", 3));
    r.bind("arrowdirectiontrain03_5871", arrowTo("train04", 3));
    r.bind("arrowdirectiontrain01_5863", arrowTo("train01", 2));
    r.bind("arrowdirectiontrain02_5872", arrowTo("train02", 2));
    r.bind("arrowdirectiontrain03_5895", arrowTo("train03", 2));

    const LockedDoor trainDoor{.rattleEnd = 9, .opening = {.stops = {23}, .sounds = {{12, "unlock"}}}};
    for (const char* symbol : {"traindoors_5850", "traindoors2_5861", "traindoors3_s36"})
        r.bind(symbol, lockedDoor(trainDoor));
    r.bind("traindoors4_5883",
           lockedDoor({.rattleEnd = 9, .opening = {.stops = {50}, .sounds = {{12, "unlock"}, {24, "wheelsqueal"}}}}));
    r.bind("facemove_5880", drivenClip({.waitOnFrame1 = false, .sounds = {{2, "witchlaugh"}}, .stopFrame = 105}));

    // The cart counts its starts: one that comes while it rolls runs from its next stop.
    r.bind("cartallmoving_5931",
           rideClip(s, {.stops = {1, 80, 159, 238},
                     .run = {.sounds = {{2, "platformmovingwav"}, {81, "platformmovingwav"}, {160, "platformmovingwav"}}},
                     .finale = {.frame = 239, .finale = {.pose = 10}},
                     .keepsStarts = true}));
    // The cart's seat rocks on a tap and back; it sets nothing.
    rt::Behaviour seat = runClip({.stops = {2, 3}});
    seat.frame(1, restUntilTapped);
    r.bind("cartclick_s36", seat);

    // The wall button takes one press (its hit area is on frame 1 only): it opens the first door and
    // gives the cart its first start.
    rt::Behaviour wallButton = movableScenery(s, {.sound = "buttonpressing", .stopFrame = 9});
    addOpens(wallButton, 9, {{.path = "traindoor1", .label = "unlock"}, kCartStart}, 2);
    r.bind("buttonwall_5927", wallButton);

    // The saw brings the skeleton down on the crowbar; the crowbar opens the planks over skull 1.
    r.bind("skeleton_5842", itemTarget(s, rattling("sawup", "objectsaw", "saw",
                                                   {.stops = {58}, .sounds = {{26, "sawing"}, {43, "fallin"}},
                                                    .back = {{21, 1}}})));
    r.bind("planksall_5945", itemTarget(s, rattling("crowbarup", "objectcrowbar", "open",
                                                    {.stops = {31}, .sounds = {{17, "crateopen"}}, .back = {{9, 1}}})));

    // The joker wants all twelve tokens; his refusal is the sitting show, which sends him back to waiting.
    r.bind("jokerscene_5949", wantingCharacter(s, {.take = {.flag = "tokensup",
                                                            .doneFlag = "tokensdone",
                                                            .icon = "objecttokens"},
                                                   .success = PlayFrom{3},
                                                   .run = {.stops = {34}, .sounds = {{3, "splatsoftwav"}}}}));
    r.bind("boyallsitshow_5940", refusalClip({.endFrame = 29}));

    // The coffin takes the key whichever leg the cart has reached, and gives it a start.
    rt::Behaviour coffin = itemTarget(s, rattling("keyup", "objectkey", "unlock",
                                                  {.stops = {27}, .sounds = {{12, "unlock"}}, .back = {{9, 1}}}, 3));
    addOpens(coffin, 27, {{.from = From::Container, .path = "scene1.cart", .rideStart = true}}, 3);
    r.bind("coffin_5884", coffin);

    // The chains and the lever base: the chain handle fits the third chain at its socket; the lever,
    // fitted, is pulled on its own hit area, and a pull over the right chains opens the second door,
    // gives the cart its second start and sets the ghost off. Its hit area is off the pulled frame, so
    // the open lock gives no further start.
    r.bind("chainall_5834", chain(2, "chain01"));
    r.bind("chainall2_5841", chain(4, "chain02"));
    r.bind("chainall3_5838", fittedPiece(s, {.flag = "chain03",
                                             .toContainer = 2,
                                             .right = 4,
                                             .last = 5,
                                             .soundOnClick = false,
                                             .soundFrames = {2, 3, 4, 5, 6}}));
    r.bind("chainbutting_5840",
           itemHotspot(s, {.items = {{.flag = "chainhandleup", .icon = "objectchainhandle"}}, .holderFrame = 2}));
    r.bind("leverallcopy_5867",
           fittedLever(s, {.fit = {.take = {.flag = "leverup", .icon = "objectlever"},
                                   .label = "lever",
                                   .testSound = kRattleAfterTest,
                                   .plays = true},
                           .pull = {.hitArea = "playnowbutton", .back = 23},
                           .check = {.frame = 17,
                                     .lock = {.flags = {"chain01", "chain02", "chain03"}},
                                     .opens = {.path = "traindoor2", .label = "unlock"},
                                     .alsoOpens = {kCartStart, {.path = "ghost"}}},
                           .run = {.sounds = {{13, "LEVERfadeoutwav"}}, .back = {{9, 1}}}}));
    r.bind("ghostal_5857", runClip({.stops = {1, 126}, .sounds = {{2, "ropesnap"}, {9, "witchlaugh"}}}));

    // The skull pillar takes one skull per click, in the order 1, 2, 3; the third opens the wall door,
    // whose run opens the third door and gives the cart its third start.
    rt::Behaviour pillar = socket(s, {.items = {{.flag = "skull01up", .icon = "objectskull01"},
                                                {.flag = "skull02up", .icon = "objectskull02"},
                                                {.flag = "skull03up", .icon = "objectskull03"}},
                                      .stepSelf = true,
                                      .stepsChild = "pillar"});
    addRun(pillar, {.stops = {2, 3, 4}});
    addOpens(pillar, 4, {{.path = "walldoor", .label = "unlock"}}, 2);
    r.bind("poleall_5874", pillar);
    r.bind("ploe_5875", runClip({.stops = {1, 2, 3, 4}, .sounds = {{2, "screwwav"}, {3, "screwwav"}, {4, "screwwav"}}}));
    rt::Behaviour wallDoor = lockedDoor({.rattleEnd = 9, .opening = {.stops = {21}, .sounds = {{12, "unlock"}}}});
    addOpens(wallDoor, 21, {{.path = "traindoor3", .label = "unlock"}, kCartStart}, 2);
    r.bind("doorwall_5878", wallDoor);

    // The bone puzzle: piece k is right on frame k. The zombie checks it once, on its frame 10 (its hit
    // area is on frame 1 only), and opens the fourth door over the coffin.
    r.bind("bonepuzlle_5793", bone({{1, "skull01", true}, {2, "skull01", false}}));
    r.bind("bonepuzlle02_5790", bone(wantedFrame(2, "skull02")));
    r.bind("bonepuzlle03_5822", bone(wantedFrame(3, "skull03")));
    r.bind("bonepuzlle04_5823", bone({{4, "skull04", true}, {1, "skull04", false}}));
    r.bind("zombieall_5824", checkButton(s, {.check = {.frame = 10,
                                                       .lock = {.flags = {"skull01", "skull02", "skull03", "skull04"}},
                                                       .opens = {.path = "traindoor4", .label = "unlock"},
                                                       .alsoOpens = {{.path = "skull.skull"}}},
                                             .run = {.sounds = {{2, "LEVERfadeoutwav"}}}}));
    r.bind("skullheadall_5794", runClip({.stops = {1, 28}, .sounds = {{2, "firefadeout"}}}));
}

}  // namespace game
