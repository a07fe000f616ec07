// Stage 12, the town fire: the code pad behind the garage door, the car key for the car, the branch
// for the sewer cover, and the fireman, who takes the extinguisher and the axe one at a time and
// then breaks the house door open and puts the fire out.
#include "kit/arm.h"
#include "stages/common/chain_steps.h"
#include "stages/common/closeup_view.h"
#include "stages/common/container_icon.h"
#include "stages/common/container_inventory.h"
#include "stages/common/container_run.h"
#include "stages/common/container_scene.h"
#include "stages/common/container_target.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/locked_door.h"
#include "stages/common/movable_scenery.h"
#include "stages/common/multicode_lock.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/socket.h"
#include "stages/common/tiny_monkey.h"

namespace game {

namespace {

rt::Behaviour codeDial(const std::string& flag, int wanted) {
    return cyclingPiece({.positions = 10,
                         .marks = {{wanted, flag, true}, {wanted + 1, flag, false}},
                         .wrap = 11,
                         .sound = "screwwav",
                         .toContainer = 2});
}

}  // namespace

void registerStage12(rt::Registry& r) {
    r.bind("scene12_2247", containerScene({.frames = 5,
                                           .flagsFalse = {"square1", "square2", "square3", "square4", "fireexdone", "axedone"}}));
    r.bind("inventorycopy12_2336", containerInventory({.heldFlags = {"branchup", "fireexup", "axeup", "carkeyup"}}));
    r.bind("objectfireex_2340", containerIcon({.flag = "fireexup", .guard = IconGuard::None}));
    r.bind("objectminimonkeycopy12_2351", monkeyCounter({.sound = "yey1", .saveMethod = "monkeyfoundsave12",
                                                         .tailFrame = 17, .tailEnd = 14}));

    r.bind("fireextinguisherpickup_2269", pickup({.toContainer = 3,
                                                  .icon = "objectfireex",
                                                  .flash = Flash::PlayOn,
                                                  .pickedFrame = 8}));
    r.bind("axepickupcopy_2313", pickup({.toContainer = 3,
                                         .icon = "objectaxe",
                                         .flash = Flash::PlayOn,
                                         .pickedFrame = 8}));
    r.bind("keypickupcopy3_2327", pickup({.icon = "objectcarkey", .flash = Flash::PlayOn, .pickedFrame = 8}));
    r.bind("branchpickup_2326", pickup({.icon = "objectbranch", .pickedFrame = 10, .sounds = {{2, "branchwav"}}}));

    // The garage door opens the code pad from its frame 2 and runs back behind the view.
    rt::Behaviour garage = runClip({.stops = {27}, .sounds = {{14, "unlock"}}, .back = {{9, 1}}});
    garage.frame(1, [](rt::Clip& c) {
        c.stop();
        armPlayOn(c);
    });
    garage.frame(2, [](rt::Clip& c) { c.up(2).gotoAndPlay("puzzle"); });
    r.bind("garagedoor_2250", garage);
    r.bind("puzzleallcopy2_2359", closeupPanel({.returnFrame = 3, .playOnReturn = true}));
    r.bind("buttonallstars01_2364", codeDial("square1", 4));
    r.bind("buttonallstars02_2368", codeDial("square2", 3));
    r.bind("buttonallstars03_2369", codeDial("square3", 9));
    r.bind("buttonallstars04_2370", codeDial("square4", 7));
    r.bind("buttonallspacebarcopy2_2366",
           codeCheck({.clickSound = "screwwav",
                        .press = "playnowbutton",
                        .flags = {"square1", "square2", "square3", "square4"},
                        .opens = {.from = From::Container, .path = "scene1.garagedoor", .label = "unlock", .containerFrame = 3},
                        .run = {.back = {{11, 1}}}}));

    r.bind("carall_2311", containerTarget({.flag = "carkeyup",
                                           .icon = "objectcarkey",
                                           .testSound = "rattlewav",
                                           .soundAfterTest = true,
                                           .successLabel = "unlock",
                                           .run = {.stops = {22}, .sounds = {{14, "unlock"}}, .back = {{9, 1}}}}));
    r.bind("sewer_2319", containerTarget({.flag = "branchup",
                                          .icon = "objectbranch",
                                          .testSound = "rattlewav",
                                          .soundAfterTest = true,
                                          .successLabel = "open",
                                          .run = {.stops = {44}, .sounds = {{26, "fallin"}}, .back = {{9, 1}}}}));
    r.bind("arrowdirection1copy7_2323", navArrow({.target = 5,
                                                  .guard = Guard::None,
                                                  .toContainer = 3,
                                                  .stepSound = "GRAVELFOOTSTEPGOODwav",
                                                  .soundOnShow = true}));
    r.bind("treebushmove_2315", movableScenery({.sound = "branchwav", .stopFrame = 9}));

    // The fireman takes one tool per entry into frame 2 and runs once both are in. After an entry
    // that leaves a tool missing, his refusal clip brings him back to waiting for the next give.
    rt::Behaviour fireman = socket({.items = {{.flag = "fireexup", .icon = "objectfireex", .done = "fireexdone", .shows = "fireex"},
                                              {.flag = "axeup", .icon = "objectaxe", .done = "axedone", .shows = "fireaxe"}},
                                    .testFrame = 2,
                                    .runFrame = 3});
    addRun(fireman, {.stops = {21}});
    fireman.frame(41, [](rt::Clip& c) { c.up(1).at("window").gotoAndStop(3); });
    addFinale(fireman, {.frame = 84, .finale = {.pose = 12, .save = "save12"}});
    r.bind("firemanallstand_2275", fireman);
    r.bind("firemanallwhat_s12", refusalClip({.endFrame = 20}));
    r.bind("firemantool_s12", runClip({.stops = {1, 2}}));

    rt::Behaviour blow;
    blow.frame(14, [](rt::Clip& c) {
        c.up(2).at("door").gotoAndPlay("unlock");
        c.playSound("crash");
    });
    blow.frame(21, [](rt::Clip& c) {
        c.up(1).play();
        c.stop();
    });
    r.bind("firemanallhitdoor_2293", blow);
    r.bind("doorcopy4_2271", lockedDoor({.rattleEnd = 9, .opening = {.stops = {27}, .sounds = {{14, "unlock"}}}}));
    rt::Behaviour window = runClip({.stops = {2, 3}, .sounds = {{2, "firefadeout"}}});
    r.bind("window_2303", window);
}

}  // namespace game
