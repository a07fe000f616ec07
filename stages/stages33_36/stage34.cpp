// Stage 34, the cemetery: the six symbol circles, checked by the check button, move the knight off the
// cross; the cross on the grave top opens the grave door and its empty watering can; the shovel digs the
// handle out of the dirt pile, the handle fits the pump, and the pump's pull fills the can; three rocks on
// the scale open the chapel, and the full can poured on the bush on the grave raises the ghost: the finale.
#include <string>
#include <vector>

#include "kit/arm.h"
#include "platform/clip.h"
#include "stages/common/chain_steps.h"
#include "stages/common/check.h"
#include "stages/common/check_button.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/finale.h"
#include "stages/common/inventory.h"
#include "stages/common/item_target.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/socket.h"
#include "stages/common/stage_opener.h"
#include "stages/common/stage_reach.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard.
constexpr StageConventions kStage = kFlagsOnContainer.stage(34);

const std::vector<std::string> kSymbols = {"symbol01", "symbol02", "symbol03", "symbol04", "symbol05", "symbol06"};

rt::Behaviour arrowTo(const std::string& room, int toContainer = 2) {
    return navArrow(kStage, {.targetLabel = room, .toContainer = toContainer, .stepSound = "GRAVELFOOTSTEPGOODwav"});
}

rt::Behaviour symbolCircle(std::vector<FlagMark> marks) {
    return cyclingPiece(kStage, {.positions = 5, .marks = std::move(marks), .sound = "screwwav"});
}

// Plays the sibling `name` from `label`.
void playSibling(rt::Clip& c, const std::string& name, const std::string& label) {
    openTarget(c, {.from = From::Parent, .path = name, .label = label}, 2);
}

// The grave door and the chapel door: each takes the key from "open", and opens from "unlock" when
// another clip sends it there; both runs sound `unlock` and stand open on frame 28.
rt::Behaviour stoneDoor() {
    return itemTarget(kStage, {.take = {.flag = "keyup", .icon = "objectkey"},
                               .testSound = kRattleAfterTest,
                               .run = {.stops = {28}, .sounds = {{12, "unlock"}}, .back = {{9, 1}}}});
}

// The pump takes the handle at a click and stands fitted on frame 2, where a press on its pull plays it
// on to frame 3, which fills the empty can from "place"; without the can it runs back to frame 2.
rt::Behaviour pump() {
    rt::Behaviour b;
    b.frame(1, handlerItemStep(kStage.flags, {.flag = "handleup", .icon = "objecthandle"}, 2));
    b.frame(2, [](rt::Clip& c) {
        c.stop();
        c.playSound("screwwav");
        arm(c, "playnowbutton2", rt::Pointer::Press, "playNow2", [](rt::Clip& self) { self.play(); });
    });
    addItemTest(b, kStage, 3, {.take = {.flag = "wateringcanup", .icon = "objectwateringcan"},
                               .testSound = {.name = "watersplashsoft", .afterTest = true},
                               .success = PlayFrom{"place"}});
    addRun(b, {.stops = {44}, .sounds = {{26, "watersplashsoft"}}, .back = {{21, 2}}});
    return b;
}

}  // namespace

void registerStage34(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene34_5452",
                      .rooms = {.frames = 4},
                      .inventory = "inventorycopy35_5570",
                      .held = {{"keyup"}, {"shovelup", "objectshovel1_5574"}, {"rock1up", "objectrock1_5581"},
                               {"rock2up", "objectrock2_5582"}, {"rock3up", "objectrock3_5583"},
                               {"wateringcanup", "objectwateringcan_5579"},
                               {"wateringcanfullup", "objectwateringcanfull_5584"}, {"crossup", "objectcross_5580"},
                               {"handleup", "objecthandle_5588"}},
                      .counter = "objectminimonkeycopy35_5585"});

    r.bind("circleflashcopy34_5589", inventoryFlash());

    // Every pickup plays its icon on into view, from where it lies: the room, a room object, the stone
    // under the knight.
    bindPickups(r, s, {{"shovelpickup_5525", "objectshovel"}, {"rock01_5526", "objectrock1"},
                       {"rock02_5501", "objectrock2"}, {"rock03_5527", "objectrock3"},
                       {"crosspickup_5523", "objectcross", 4}, {"handlepickup_5495", "objecthandle", 3},
                       {"wateringcanpickup_5506", "objectwateringcan", 3},
                       {"wateringcanfullpickup_5517", "objectwateringcanfull", 3}}, {.show = ShowIcon::Play});

    r.bind("arrowdirection1bcopy_5503", arrowTo("cemetry01"));
    r.bind("arrowdirection2copy29_5502", arrowTo("cemetry02"));
    r.bind("arrowdirection3in_5490", arrowTo("cemetry03", 3));  // the open chapel door's

    r.bind("circleall01_5458", symbolCircle(wantedFrame(4, "symbol01")));
    r.bind("circleall02_5461", symbolCircle(wantedFrame(2, "symbol02")));
    r.bind("circleall03_5463", symbolCircle(wantedFrame(4, "symbol03")));
    r.bind("circleall04_5464", symbolCircle(wantedFrame(3, "symbol04")));
    r.bind("circleall05_5465", symbolCircle(wantedFrame(4, "symbol05")));
    // The last circle is right on its last frame and sets its flag false on frame 1.
    r.bind("circleall06_5466", symbolCircle({{5, "symbol06", true}, {1, "symbol06", false}}));
    // The check button acts on a press and takes none once the knight has moved: its hit area is on
    // frame 1 only, so a second right check cannot play the knight back over the cross.
    r.bind("buttonmove_5455", checkButton(s, {.event = rt::Pointer::Press,
                                              .check = {.frame = 6,
                                                        .lock = {.flags = kSymbols},
                                                        .opens = {.from = From::Parent, .path = "knight"}},
                                              .run = {.sounds = {{2, "screwwav"}}}}));
    r.bind("knight_5521", runClip({.stops = {1, 80}, .sounds = {{2, "platformmovingwav"}}}));

    // The cross laid on the grave top opens the grave door.
    rt::Behaviour graveTop =
        itemTarget(s, itemDoor({.flag = "crossup", .icon = "objectcross", .unlockFrame = 12, .openFrame = 24}));
    graveTop.frame(24, [](rt::Clip& c) { playSibling(c, "gravedoor", "unlock"); });
    r.bind("gravetopmove_5519", graveTop);
    r.bind("gravedoor_5504", stoneDoor());
    r.bind("chapeldoor_5471", stoneDoor());

    // The scale takes one rock per click, in the order rock 1, 2, 3; the third opens the chapel door.
    rt::Behaviour scale = socket(s, {.items = {{.flag = "rock1up", .icon = "objectrock1"},
                                               {.flag = "rock2up", .icon = "objectrock2"},
                                               {.flag = "rock3up", .icon = "objectrock3"}},
                                     .stepSelf = true});
    scale.frame(4, [](rt::Clip& c) { playSibling(c, "chapeldoor", "unlock"); });
    addRun(scale, {.stops = {2, 3, 4}, .sounds = {{2, "screwwav"}, {3, "screwwav"}, {4, "screwwav"}}});
    r.bind("weights_5467", scale);

    r.bind("ditpile_5493", itemTarget(s, {.take = {.flag = "shovelup", .icon = "objectshovel"},
                                          .testAt = TestAt::Click,
                                          .success = PlayFrom{2},  // "dig"
                                          .run = {.stops = {21}, .sounds = {{2, "zipfastwav"}}}}));
    r.bind("pump_5515", pump());

    // The bush on the grave, given the full can, raises the ghost and ends the stage.
    rt::Behaviour bush = itemTarget(s, {.take = {.flag = "wateringcanfullup", .icon = "objectwateringcanfull"},
                                        .testSound = {.name = "branchwav", .afterTest = true},
                                        .success = PlayFrom{"pour"},
                                        .run = {.sounds = {{20, "watersplashsoft"}}, .back = {{15, 1}}}});
    bush.frame(41, [](rt::Clip& c) { c.up(1).at("ghost").gotoAndStop(3); });
    addFinale(bush, s, {.frame = 56, .finale = {.pose = 8}});
    r.bind("bushongrave_5509", bush);
    r.bind("ghost_s34", runClip({.stops = {1, 3}}));
}

}  // namespace game
