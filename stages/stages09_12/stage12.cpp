// Stage 12, the town fire: the code pad behind the garage door, the car key for the car, the branch
// for the sewer cover, and the fireman, who takes the extinguisher and the axe one at a time and
// then breaks the house door open and puts the fire out.
#include "kit/arm.h"
#include "platform/clip.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/finale.h"
#include "stages/common/item_target.h"
#include "stages/common/locked_door.h"
#include "stages/common/movable_scenery.h"
#include "stages/common/pickup.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/socket.h"
#include "stages/common/stage_opener.h"
#include "stages/common/stage_reach.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard.
constexpr StageConventions kStage = kFlagsOnContainer.stage(12);

// The garage door opens the code pad from its frame 2 and runs back behind the view.
rt::Behaviour garageDoor() {
    rt::Behaviour b = runClip({.stops = {27}, .sounds = {{14, "unlock"}}, .back = {{9, 1}}});
    reachesContainer(b, 2);
    b.frame(1, [](rt::Clip& c) {
        c.stop();
        armPlayOn(c);
    });
    b.frame(2, [](rt::Clip& c) { StageReach{c, 2}.container().gotoAndPlay("puzzle"); });
    return b;
}

// The fireman takes one tool per entry into frame 2 and runs once both are in. After an entry that
// leaves a tool missing, his refusal clip brings him back to waiting for the next give.
rt::Behaviour fireman() {
    rt::Behaviour b =
        socket(kStage, {.items = {{.flag = "fireexup", .icon = "objectfireex", .done = "fireexdone", .shows = "fireex"},
                                  {.flag = "axeup", .icon = "objectaxe", .done = "axedone", .shows = "fireaxe"}},
                        .testFrame = 2,
                        .runFrame = 3});
    addRun(b, {.stops = {21}});
    b.frame(41, [](rt::Clip& c) { c.up(1).at("window").gotoAndStop(3); });
    addFinale(b, kStage, {.frame = 84, .finale = {.pose = 12}});
    return b;
}

// The fireman's blow on the house door, shown on his run.
rt::Behaviour blow() {
    rt::Behaviour b;
    b.frame(14, [](rt::Clip& c) {
        c.up(2).at("door").gotoAndPlay("unlock");
        c.playSound("crash");
    });
    b.frame(21, [](rt::Clip& c) {
        c.up(1).play();
        c.stop();
    });
    return b;
}

rt::Behaviour nestedPickup(const std::string& icon) {
    return pickup(kStage, {.toContainer = 3, .icon = icon, .flash = Flash::PlayOn, .pickedFrame = 8});
}

}  // namespace

void registerStage12(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene12_2247",
                      .rooms = {.frames = 5,
                                .flagsFalse = {"square1", "square2", "square3", "square4", "fireexdone", "axedone"}},
                      .inventory = "inventorycopy12_2336",
                      .held = {{"branchup"}, {"fireexup", "objectfireex_2340"}, {"axeup"}, {"carkeyup"}},
                      .counter = "objectminimonkeycopy12_2351"});

    r.bind("fireextinguisherpickup_2269", nestedPickup("objectfireex"));
    r.bind("axepickupcopy_2313", nestedPickup("objectaxe"));
    r.bind("keypickupcopy3_2327", pickup(s, {.icon = "objectcarkey", .flash = Flash::PlayOn, .pickedFrame = 8}));
    r.bind("branchpickup_2326", pickup(s, {.icon = "objectbranch", .pickedFrame = 10, .sounds = {{2, "branchwav"}}}));

    // The garage door opens from its close-up view, the shared code pad `puzzleallcopy2_2359`.
    r.bind("garagedoor_2250", garageDoor());

    r.bind("carall_2311", itemTarget(s, itemDoor({.flag = "carkeyup", .icon = "objectcarkey", .openFrame = 22})));
    r.bind("sewer_2319", itemTarget(s, {.take = {.flag = "branchup", .icon = "objectbranch"},
                                        .testSound = kRattleAfterTest,
                                        .run = {.stops = {44}, .sounds = {{26, "fallin"}}, .back = {{9, 1}}}}));
    r.bind("treebushmove_2315", movableScenery(s, {.sound = "branchwav", .stopFrame = 9}));

    r.bind("firemanallstand_2275", fireman());
    r.bind("firemanallwhat_s12", refusalClip({.endFrame = 20}));
    r.bind("firemantool_s12", runClip({.stops = {1, 2}}));
    r.bind("firemanallhitdoor_2293", blow());
    r.bind("doorcopy4_2271", lockedDoor({.rattleEnd = 9, .opening = {.stops = {27}, .sounds = {{14, "unlock"}}}}));
    r.bind("window_2303", runClip({.stops = {2, 3}, .sounds = {{2, "firefadeout"}}}));
}

}  // namespace game
