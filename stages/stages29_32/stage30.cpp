// Stage 30, the taxi rank: the square lock sends the helicopter off its stand, over the key; the key
// opens the bonnet over a wheel and stays; the four wheels go into any of the four sockets and are
// turned right; the lever opens the wall door over the tab, which takes the key; the tab opens the
// barrier, whose opening sets the taxi man going; his jump starts the taxi, and its drive ends the stage.
#include <string>
#include <vector>

#include "kit/arm.h"
#include "platform/clip.h"
#include "stages/common/check.h"
#include "stages/common/check_button.h"
#include "stages/common/closeup_view.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/finale.h"
#include "stages/common/fitted_piece.h"
#include "stages/common/item_target.h"
#include "stages/common/locked_door.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/ride_clip.h"
#include "stages/common/socket.h"
#include "stages/common/stage_opener.h"
#include "stages/common/stage_reach.h"
#include "stages/common/tiny_monkey.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard.
constexpr StageConventions kStage = kFlagsOnContainer.stage(30);

// Any wheel fits any socket, the first selected in this order.
const std::vector<SocketItem> kWheels = {{.flag = "wheel01up", .icon = "objectwheel01"},
                                         {.flag = "wheel02up", .icon = "objectwheel02"},
                                         {.flag = "wheel03up", .icon = "objectwheel03"},
                                         {.flag = "wheel04up", .icon = "objectwheel04"}};

// A wheel socket takes one wheel on its empty frame, whose hit area is the only one that fits, so a
// set socket never spends another wheel; from then on its step control turns the wheel through four
// positions, frame 6 coming back to frame 2 with the fit's `screwwav` again.
rt::Behaviour wheelSocket(int right, const char* flag) {
    rt::Behaviour b = socket(kStage, {.items = kWheels, .takenFrame = 2, .takenSound = "screwwav"});
    b.merge(fittedPiece(kStage, {.flag = flag, .toContainer = 2, .right = right, .last = 5, .hitArea = "", .sound = ""}));
    return b;
}

// A lock square: each click plays its press look, steps it one frame on and plays `screwwav`; from
// frame 7 it wraps to frame 1.
rt::Behaviour square(std::vector<FlagMark> marks) {
    return cyclingPiece(kStage, {.positions = 7, .marks = std::move(marks), .sound = "screwwav", .press = "button01"});
}

// The wall door rattles at its own click; the lever's opening run takes the key from the inventory.
rt::Behaviour wallDoor() {
    rt::Behaviour b = lockedDoor({.rattleEnd = 10, .opening = {.stops = {21}}});
    reachesContainer(b, 2);
    b.frame(13, [](rt::Clip& c) {
        StageReach{c, 2}.take("objectkey");
        c.playSound("unlock");
    });
    return b;
}

// The barrier opens with the tab; its opening sends the taxi man running.
rt::Behaviour barrier() {
    return itemTarget(kStage, {.take = {.flag = "tabup", .icon = "objecttab"},
                               .testSound = kRattleAfterTest,
                               .run = {.stops = {29},
                                       .cues = {{13, {.sibling = "taxidude", .frame = 3}}},
                                       .sounds = {{13, "unlock"}},
                                       .back = {{10, 1}}}});
}

// The taxi man takes nothing: a click leaves him waiting on frame 2, where he has no hit area, until
// the barrier's opening plays him on from frame 3.
rt::Behaviour taxiMan() {
    rt::Behaviour b = runClip({.stops = {2, 28}, .sounds = {{3, "firefadeout"}}});
    b.frame(1, restUntilTapped);
    return b;
}

}  // namespace

void registerStage30(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene30_4815",
                      .rooms = {.frames = 5,
                                .flagsFalse = {"square01", "square02", "square03", "square04", "wheeldone01",
                                               "wheeldone02", "wheeldone03", "wheeldone04"}},
                      .inventory = "inventorycopy31_4926",
                      .held = {{"wheel01up", "objectwheel01_4936"}, {"wheel02up", "objectwheel02_4930"},
                               {"wheel03up", "objectwheel03_4935"}, {"wheel04up", "objectwheel04_4940"}, {"keyup"},
                               {"tabup", "objecttab_4938"}},
                      .counter = "objectminimonkeycopy31_4941"});

    r.bind("tinymonkeyallscene_3copy3_4827", tinyMonkey(s, {.voice = "mm11", .toContainer = 4}));

    // Every pickup plays its icon on into view: wheels 1 and 4 lie in rooms, wheels 2 and 3 two levels
    // inside the taxi, the tab behind the wall door.
    bindPickups(r, s, {{"wheelpickupcopy_4885", "objectwheel01"}, {"wheelpickup2_4826", "objectwheel02", 4},
                       {"wheelpickup3_4847", "objectwheel03", 4}, {"wheelpickup4_4886", "objectwheel04"},
                       {"tabpickup_4889", "objecttab", 3}}, {.show = ShowIcon::Play});

    const char* step = "footstepsoftwav";
    bindArrows(r, s, {{"arrowdirection1copy26_4869", "taxi01", step}, {"arrowdirection2copy26_4853", "taxi02", step},
                      {"arrowdirection3copy18_4856", "taxi03", step}});

    // The helicopter stand opens the square lock; the right code flies the helicopter off, over the key.
    r.bind("helistand_4870",
           viewOpener({.view = "puzzle",
                       .run = {.stops = {157}, .sounds = {{2, "Helicopter"}, {66, "Helicopter"}, {100, "fallin"}}}}));
    r.bind("puzzlecopy5_4950",
           closeupPanel({.returnLabel = "taxi03",
                         .hitArea = "crossbutton",
                         .check = PanelCheck{.check = {.lock = {.flags = {"square01", "square02", "square03", "square04"}},
                                                       .opens = {.from = From::Container,
                                                                 .path = "scene1.heli",
                                                                 .containerLabel = "taxi03"}}}}));
    // Square 1's frame 1 clears its flag each time the view shows it anew; the others keep theirs.
    r.bind("square001copy_4953", square({{7, "square01", true}, {1, "square01", false}}));
    r.bind("square002_4956", square(wantedFrame(4, "square02")));
    r.bind("square003_4957", square(wantedFrame(2, "square03")));
    r.bind("square004_4958", square(wantedFrame(5, "square04")));

    // The bonnet opens with the key, which stays in the inventory, and flashes it.
    r.bind("bonet_4845", itemTarget(s, {.take = {.flag = "keyup",
                                                 .icon = "objectkey",
                                                 .keepsTool = true,
                                                 .flashes = true},
                                        .testSound = kRattleAfterTest,
                                        .run = {.stops = {21}, .sounds = {{13, "unlock"}}, .back = {{10, 1}}},
                                        .toContainer = 3}));

    // The wheel sockets, right on frames 3, 5, 4 and 5; the lever opens the wall door when all four are.
    r.bind("wheelplace_4884", wheelSocket(3, "wheeldone01"));
    r.bind("wheelplace2_4883", wheelSocket(5, "wheeldone02"));
    r.bind("wheelplace3_4882", wheelSocket(4, "wheeldone03"));
    r.bind("wheelplace4_4878", wheelSocket(5, "wheeldone04"));
    r.bind("levercopy3_4891",
           checkButton(s, {.event = rt::Pointer::Press,
                           .check = {.frame = 7,
                                     .lock = {.flags = {"wheeldone01", "wheeldone02", "wheeldone03", "wheeldone04"}},
                                     .opens = {.from = From::Parent, .path = "door", .label = "open"}},
                           .run = {.sounds = {{2, "LEVERfadeoutwav"}}, .back = {{15, 1}}}}));
    r.bind("walldoorcopy2_4887", wallDoor());

    // The barrier, the taxi man, his jump and the taxi's drive to the finale.
    r.bind("barries_4893", barrier());
    r.bind("taxidudeall_4857", taxiMan());
    r.bind("taxidudelljumo_4868",
           drivingClip({.frame = 14, .stops = true, .drives = {{.steps = 2, .path = "taxicar", .plays = true}}}));
    r.bind("carg_4821", rideClip(s, {.stops = {1},
                                  .run = {.sounds = {{2, "carstart"}}},
                                  .finale = {.frame = 61, .finale = {.pose = 6}}}));
}

}  // namespace game
