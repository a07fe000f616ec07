// Stage 18, the dungeon and the red bull: the red towel on the bull gate makes the bull charge and break
// it open; four hanging chains carry three codes, one per wall lever, each lever opening its cage; the
// plain lever gives the lever item, the lever socket the button, the button socket the wheel; the wheel
// on the winch raises the big chain, whose top ends the stage.
#include <string>
#include <utility>
#include <vector>

#include "kit/arm.h"
#include "platform/clip.h"
#include "stages/common/chain_steps.h"
#include "stages/common/check.h"
#include "stages/common/check_button.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/driven_clip.h"
#include "stages/common/inventory.h"
#include "stages/common/item_target.h"
#include "stages/common/locked_door.h"
#include "stages/common/movable_scenery.h"
#include "stages/common/pickup.h"
#include "stages/common/pull_lever.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/ride_clip.h"
#include "stages/common/stage_opener.h"
#include "stages/common/stage_reach.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard; the inventory plays on to its open frame.
constexpr StageConventions kStage{.number = 18, .inventory = {.open = InventoryOpen::Play}};

// The three codes: each chain's frame for code A (the button socket), B (the plain lever), C (the
// lever socket).
const std::vector<std::string> kCodeA = {"castlechain01", "castlechain02", "castlechain03", "castlechain04"};
const std::vector<std::string> kCodeB = {"bcastlechain01", "bcastlechain02", "bcastlechain03", "bcastlechain04"};
const std::vector<std::string> kCodeC = {"ccastlechain01", "ccastlechain02", "ccastlechain03", "ccastlechain04"};

// A hanging chain: a press runs it to its next stop; each flag it carries holds only on its own frame.
rt::Behaviour chain(std::vector<std::pair<int, std::string>> flags) {
    std::vector<FlagMark> marks;
    for (const auto& [frame, flag] : flags)
        for (const FlagMark& m : wantedFrame(frame, flag)) marks.push_back(m);
    return cyclingPiece(kStage, {.stops = {1, 5, 10, 15, 20}, .marks = std::move(marks), .input = rt::Pointer::Press});
}

// A lever socket: it takes its item on a click, and its pull control pulls it; a wrong code brings it back
// to its fitted frame with the item still in.
rt::Behaviour leverSocket(const char* flag, const char* icon, const std::vector<std::string>& code,
                          const Opens& opens, int returnFrame) {
    return pullLever(kStage, {.take = {.flag = flag, .icon = icon},
                              .fittedSound = "screwwav",
                              .pullHitArea = "",
                              .pullSound = "LEVERfadeoutwav",
                              .check = {.frame = 9, .lock = {.flags = code}, .opens = opens},
                              .returnFrame = returnFrame});
}

// The bull waits for the gate to send it charging; tapped on its own it roars and comes back. Its charge
// breaks the gate open.
rt::Behaviour redBull() {
    rt::Behaviour b;
    b.frame(1, restUntilTapped);
    addRun(b, {.stops = {2, 3, 27}});
    b.frame(22, [](rt::Clip& c) { c.up(1).gotoAndPlay("done"); });
    return b;
}

// The winch takes the wheel; a press on its handle raises the big chain and turns the winch once.
rt::Behaviour winch() {
    rt::Behaviour b;
    reachesContainer(b, 2);
    b.frame(1, handlerItemStep(kStage.flags, {.flag = "wheelup", .icon = "objectwheel"}, 2));
    b.frame(2, [](rt::Clip& c) {
        c.stop();
        c.playSound("screwwav");
        arm(c, "playnowbutton2", rt::Pointer::Press, handlerFor("playnowbutton2"), [](rt::Clip& self) {
            self.up(1).at("chain1").play();
            self.play();
        });
    });
    addRun(b, {.stops = {49}});
    return b;
}

}  // namespace

void registerStage18(rt::Registry& r) {
    const StageConventions& s = kStage;
    std::vector<std::string> chainFlags = kCodeA;
    chainFlags.insert(chainFlags.end(), kCodeB.begin(), kCodeB.end());
    chainFlags.insert(chainFlags.end(), kCodeC.begin(), kCodeC.end());
    bindOpener(r, s, {.container = "scene18_2940",
                      .rooms = {.frames = 3, .flagsFalse = chainFlags, .roomSounds = {{3, {"scaryfadeout"}}}},
                      .inventory = "inventorycopy18_3060",
                      .held = {{"redtowelup", "objecttowel_3069"}, {"wheelup"}, {"leverup"},
                               {"buttonup", "objectbutton_3074"}},
                      .counter = "objectminimonkeycopy18_3075"});

    r.bind("redtowelpickup_3010", pickup(s, {.icon = "objectredtowel", .show = ShowIcon::Play}));
    r.bind("buttonpickup_2948", pickup(s, {.toContainer = 3, .icon = "objectbutton", .show = ShowIcon::Play}));
    r.bind("wheelpickup_2973", pickup(s, {.toContainer = 3, .icon = "objectwheel", .show = ShowIcon::Play}));
    r.bind("brickout_3035", movableScenery(s, {.sound = "rubbingrocksoundveryshortwav", .stopFrame = 10}));
    r.bind("redrock_3040", movableScenery(s, {.sound = "rubbingrocksoundveryshortwav", .stopFrame = 24}));
    r.bind("redrock4_3056", movableScenery(s, {.sound = "rubbingrocksoundveryshortwav", .stopFrame = 17}));

    // The bull gate takes the towel onto its door and sends the bull charging; it rattles either way.
    r.bind("redbulldoor_3012", itemTarget(s, {.take = {.flag = "redtowelup",
                                                       .icon = "objectredtowel",
                                                       .drives = {{.steps = 0, .path = "redbull", .frame = 3},
                                                                  {.steps = 0, .path = "door", .frame = 2}}},
                                              .testSound = kRattleAfterTest,
                                              .success = StayOnTest{},
                                              .run = {.stops = {28}, .sounds = {{21, "crash"}}, .back = {{13, 1}}}}));
    r.bind("bulldoor_3013", drivenClip({.sounds = {{2, "splatsoftwav"}}, .stopFrame = 2}));
    r.bind("redmonsterscene_3016", redBull());
    r.bind("redmonsterallscream_3027", refusalClip({.sounds = {{2, "beargrowl"}}, .endFrame = 20}));
    r.bind("redmonsterallscreamrun_3030",
           drivingClip({.frame = 8, .playsParent = true, .run = {.sounds = {{2, "beargrowl"}}}}));

    // Chain 1 and chain 4 serve codes A and C on the same frames; chains 2 and 3 change between them.
    r.bind("chainpullal_3051", chain({{5, "bcastlechain01"}, {20, "castlechain01"}, {20, "ccastlechain01"}}));
    r.bind("chainpullal2_3053", chain({{10, "castlechain02"}, {10, "bcastlechain02"}, {15, "ccastlechain02"}}));
    r.bind("chainpullal3_3054", chain({{10, "ccastlechain03"}, {15, "castlechain03"}, {15, "bcastlechain03"}}));
    r.bind("chainpullal4_3055", chain({{5, "castlechain04"}, {5, "ccastlechain04"}, {20, "bcastlechain04"}}));

    // The plain lever runs on round to frame 1 after a wrong code.
    r.bind("leverallonwall2_3059",
           checkButton(s, {.event = rt::Pointer::Press,
                           .check = {.frame = 9, .lock = {.flags = kCodeB}, .opens = {.from = From::Parent, .path = "cage2"}},
                           .run = {.sounds = {{2, "LEVERfadeoutwav"}}}}));
    r.bind("leverallonwall_3058", leverSocket("buttonup", "objectbutton", kCodeA,
                                              {.from = From::Parent, .path = "cage", .label = "unlock"}, 18));
    r.bind("leverallonwall3_2950",
           leverSocket("leverup", "objectlever", kCodeC, {.from = From::Parent, .path = "cage3"}, 20));

    r.bind("cagedoorbybull_2952", lockedDoor({.rattleEnd = 13, .opening = {.stops = {36}, .sounds = {{23, "unlock"}}}}));
    r.bind("ninjawalldoor2_2942", drivenClip({.sounds = {{2, "unlock"}}, .stopFrame = 16}));

    r.bind("wheelplace_3050", winch());
    r.bind("chainrun_3045", rideClip(s, {.stops = {1},
                                      .run = {.sounds = {{2, "platformmovingwav"}}},
                                      .finale = {.frame = 45, .finale = {.pose = 18}}}));
}

}  // namespace game
