// Stage 5, the nursery: a dial lock opens the box, and each item opens the place of the next
// until the toddler gets the teddy.
#include "kit/arm.h"
#include "platform/clip.h"
#include "stages/common/closeup_view.h"
#include "stages/common/conventions.h"
#include "stages/common/inventory.h"
#include "stages/common/item_icon.h"
#include "stages/common/item_target.h"
#include "stages/common/movable_scenery.h"
#include "stages/common/pickup.h"
#include "stages/common/scene_container.h"
#include "stages/common/stage_reach.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags and its guard, which only the inventory's close and the icons test.
constexpr const StageConventions& kStage = kFlagsOnGuardedContainer;

// The ball falls by itself whenever it comes back to frame 1 with no key selected, and a click on
// the fallen ball rolls it back. It takes no key: the door is the only key target.
rt::Behaviour ball() {
    rt::Behaviour b = movableScenery(kStage, {.sound = "fallin", .stopFrame = 14});
    reachesContainer(b, 2);
    b.frame(1, [](rt::Clip& c) {
        if (c.up(2).isFalse("keyup")) c.play();
    });
    b.frame(14, [](rt::Clip& c) { armPlayOn(c); });
    return b;
}

// Nested in the box, the door and the bed; each runs to its picked frame first. The key in the
// cabinet is a shared pickup of this kind.
rt::Behaviour nestedPickup(const std::string& icon, int pickedFrame, std::map<int, std::string> sounds = {}) {
    return pickup(kStage, {.toContainer = 3, .icon = icon, .flash = Flash::PlayOn, .pickedFrame = pickedFrame,
                           .sounds = std::move(sounds)});
}

}  // namespace

void registerStage05(rt::Registry& r) {
    const StageConventions& s = kStage;
    r.bind("scene05_1421", sceneContainer(s, {.frames = 4,
                                              .flagsFalse = {"square1", "square2", "square3", "teddyup"},
                                              .roomSounds = {{3, {"scaryfadeout"}}}}));
    r.bind("inventorycopy4_1498", stageInventory(s, {.heldFlags = {"keyup", "nailfileup", "coathangerup", "teddyup"}}));
    r.bind("objectnailfile_1502", itemIcon(s, {.flag = "nailfileup"}));
    r.bind("objectcoathanger_1508", itemIcon(s, {.flag = "coathangerup"}));
    r.bind("objectteddy_1510", itemIcon(s, {.flag = "teddyup"}));
    r.bind("objectminimonkeycopy3_1511", monkeyCounter({.sound = "yey1", .saveMethod = "monkeyfoundsave5",
                                                        .tailFrame = 17, .tailEnd = 14}));

    // The box opens from its close-up view, the shared code pad `puzzleall_1519`.
    r.bind("box_1477", viewOpener({.view = "puzzle", .run = {.stops = {18}, .sounds = {{2, "unlock"}}}}));

    // The chain of places, each opened by the item found in the one before.
    r.bind("cabinetall_1459", itemTarget(s, {.flag = "nailfileup",
                                             .icon = "objectnailfile",
                                             .testSound = "rattlewav",
                                             .successLabel = "unlock",
                                             .run = {.stops = {31}, .sounds = {{15, "unlock"}}, .back = {{9, 1}}}}));
    r.bind("doorall_1424", itemTarget(s, {.flag = "keyup",
                                          .icon = "objectkey",
                                          .testSound = "rattlewav",
                                          .clearFlag = true,
                                          .successLabel = "unlock",
                                          .run = {.stops = {26}, .sounds = {{15, "unlock"}}, .back = {{9, 1}}}}));
    r.bind("bad_1447", itemTarget(s, {.flag = "coathangerup",
                                      .icon = "objectcoathanger",
                                      .testAt = TestAt::Frame1,
                                      .successLabel = "get",
                                      .run = {.stops = {42}, .sounds = {{2, "rattle"}}, .back = {{8, 1}}}}));
    r.bind("ballg_1465", ball());
    r.bind("kttlemove_1468", movableScenery(s, {.sound = "screwwav", .stopFrame = 14}));

    r.bind("Nailfile_1479", nestedPickup("objectnailfile", 9));
    r.bind("coatpiikcup_1428", nestedPickup("objectcoathanger", 6));
    r.bind("tedyypickup_1450", nestedPickup("objectteddy", 11, {{2, "fallin"}}));

    r.bind("toddler_1480", wantingCharacter(s, {.flag = "teddyup",
                                                .icon = "objectteddy",
                                                .clearFlag = true,
                                                .successPlays = true,
                                                .backOnRefusal = true,
                                                .finale = {.frame = 27, .finale = {.pose = 5, .save = "save5"}}}));
}

}  // namespace game
