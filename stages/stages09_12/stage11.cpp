// Stage 11, the dinosaur and the statue: the pig for the dinosaur, a star for the side door, two
// sticks that wake the wall button and the stick slot of the stick lock, which opens the cave door,
// and the nose for the statue, whose two dials open it.
#include "kit/arm.h"
#include "stages/common/chain_steps.h"
#include "stages/common/container_icon.h"
#include "stages/common/container_inventory.h"
#include "stages/common/container_run.h"
#include "stages/common/container_scene.h"
#include "stages/common/container_target.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/dial_lock.h"
#include "stages/common/fitted_piece.h"
#include "stages/common/item_hotspot.h"
#include "stages/common/locked_door.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

const std::vector<std::string> stickLock = {"stick01", "stick02", "stick03", "stick04"};

// A stick piece turns on a press, with its step sound.
rt::Behaviour stickPiece(std::vector<FlagMark> marks) {
    return cyclingPiece({.positions = 3,
                         .marks = std::move(marks),
                         .input = rt::Pointer::Press,
                         .sound = "screwwav",
                         .toContainer = 3});
}

}  // namespace

void registerStage11(rt::Registry& r) {
    r.bind("scene11_2135", containerScene({.frames = 5,
                                           .flagsFalse = {"stick01", "stick02", "stick03", "stick04", "square01", "square02"},
                                           .roomSounds = {{4, "firefadeout"}}}));
    r.bind("inventorycopy10_2221",
           containerInventory({.heldFlags = {"stickup", "stick2up", "pigup", "noseup", "starup", "star2up"}}));
    r.bind("objectstick2_2225", containerIcon({.flag = "stick2up", .guard = IconGuard::None}));
    r.bind("objectpig_2229", containerIcon({.flag = "pigup", .guard = IconGuard::None}));
    r.bind("objectnose_2234", containerIcon({.flag = "noseup", .guard = IconGuard::None}));
    r.bind("objectstar_2231", containerIcon({.flag = "starup", .guard = IconGuard::None}));
    r.bind("objectstar2_2232", containerIcon({.flag = "star2up", .guard = IconGuard::None}));
    r.bind("objectminimonkeycopy10_2235", monkeyCounter({.sound = "yey1", .saveMethod = "monkeyfoundsave11",
                                                         .tailFrame = 17, .tailEnd = 14}));
    r.bind("arrowdirection4copy_2220", navArrow({.target = 5, .guard = Guard::None, .stepSound = "GRAVELFOOTSTEPGOODwav"}));
    // The open cave door's way on to the statue.
    r.bind("arrowdirectioncave_s11", navArrow({.target = 5, .guard = Guard::None, .toContainer = 3, .stepSound = "GRAVELFOOTSTEPGOODwav"}));

    const struct {
        const char* symbol;
        const char* icon;
        int toContainer;
    } pickups[] = {{"stickpickup_2212", "objectstick", 2}, {"stickpickup2_2172", "objectstick2", 2},
                   {"starpickup_2211", "objectstar", 2},   {"starpickup2_2210", "objectstar2", 2},
                   {"pig_2178", "objectpig", 3},           {"statuenose_2155", "objectnose", 3}};
    for (const auto& p : pickups)
        r.bind(p.symbol, pickup({.toContainer = p.toContainer, .icon = p.icon, .pickedFrame = 7}));

    r.bind("stickpuzzle_2165", stickPiece({{3, "stick02", true}, {4, "stick02", false}}));
    r.bind("stickpuzzle2_2167", stickPiece({{2, "stick03", true}, {3, "stick03", false}}));
    r.bind("stickpuzzle3_2168", stickPiece({{2, "stick04", true}, {3, "stick04", false}}));
    r.bind("stickpuzzleplace_2169", fittedPiece({.flag = "stick01", .toContainer = 3, .right = 4, .last = 4}));
    r.bind("Buttons_2175", itemHotspot({.items = {{"stickup", "objectstick"}, {"stick2up", "objectstick2"}}, .toContainer = 4}));

    // The wall button waits inert on frame 1 until a stick wakes it; then every click rattles and
    // reads the stick lock once, at frame 6, and the button comes back to frame 2.
    rt::Behaviour wall;
    addRun(wall, {.stops = {1, 2}, .back = {{11, 2}}});
    wall.frame(2, [](rt::Clip& c) {
        arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [](rt::Clip& self) {
            self.play();
            self.playSound("rattlewav");
        });
    });
    wall.frame(6, [](rt::Clip& c) {
        if (codeRight(c.up(3), stickLock)) c.up(2).at("cavedoor").gotoAndPlay("open");
    });
    r.bind("wallbutt_2174", wall);
    r.bind("cavedoor_2159", lockedDoor({.rattleEnd = 10, .opening = {.stops = {26}, .sounds = {{16, "unlock"}}}}));

    // The side door takes either star; the first one selected in that order.
    rt::Behaviour side = containerTarget({.flag = "starup",
                                          .icon = "objectstar",
                                          .successLabel = "unlock",
                                          .run = {.stops = {27}, .sounds = {{3, "rattlewav"}, {14, "unlock"}}, .back = {{9, 1}}}});
    side.frame(2, [](rt::Clip& c) {
        if (!c.up(2).isTrue("star2up")) return;
        takeHeldItem(c.up(2), "objectstar2", true, "");
        c.gotoAndPlay("unlock");
    });
    r.bind("doorside2_2207", side);

    // Given the pig, the dinosaur plays on from its test frame: frame 2 does not run again, and
    // his run starts with frame 3 on the next tick.
    r.bind("dinoallscene_2138", wantingCharacter({.flag = "pigup",
                                                  .on = FlagsOn::Container,
                                                  .icon = "objectpig",
                                                  .successFrame = 2,
                                                  .successPlays = true,
                                                  .run = {.stops = {31}, .sounds = {{3, "splatsoftwav"}}},
                                                  .guard = Guard::None}));
    r.bind("dinoallstandshow_2152", refusalClip({.sounds = {{2, "beargrowl"}}, .endFrame = 28}));

    r.bind("square2_2205", cyclingPiece({.positions = 4, .marks = {{4, "square01", true}, {5, "square01", false}}, .toContainer = 3}));
    r.bind("square_2209", cyclingPiece({.positions = 4, .marks = {{2, "square02", true}, {3, "square02", false}}, .toContainer = 3}));

    // The statue takes the nose, then reads its two dials on each click, at frame 16.
    rt::Behaviour statue = containerTarget({.flag = "noseup",
                                            .icon = "objectnose",
                                            .testSound = "rattlewav",
                                            .soundAfterTest = true,
                                            .successLabel = "on",
                                            .run = {.stops = {13},
                                                    .sounds = {{14, "screwwav"}, {25, "unlock"}},
                                                    .back = {{9, 1}},
                                                    .backLabel = {{19, "on"}}}});
    statue.frame(16, [](rt::Clip& c) {
        if (codeRight(c.up(2), {"square01", "square02"})) c.gotoAndPlay("unlock");
    });
    addFinale(statue, {.frame = 38, .finale = {.pose = 11, .save = "save11"}});
    r.bind("statueall_2184", statue);
}

}  // namespace game
