// Stage 5, the nursery: a dial lock opens the box, and each item opens the place of the next
// until the toddler gets the teddy.
#include "kit/arm.h"
#include "platform/clip.h"
#include "stages/common/closeup_view.h"
#include "stages/common/conventions.h"
#include "stages/common/item_target.h"
#include "stages/common/movable_scenery.h"
#include "stages/common/pickup.h"
#include "stages/common/sounds.h"
#include "stages/common/stage_opener.h"
#include "stages/common/stage_reach.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags and its guard, which only the inventory's close and the icons test.
constexpr StageConventions kStage = kFlagsOnGuardedContainer.stage(5);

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
    bindOpener(r, s, {.container = "scene05_1421",
                      .rooms = {.frames = 4,
                                .flagsFalse = {"square1", "square2", "square3", "teddyup"},
                                .roomSounds = {{3, {"scaryfadeout"}}}},
                      .inventory = "inventorycopy4_1498",
                      .held = {{"keyup"}, {"nailfileup", "objectnailfile_1502"},
                               {"coathangerup", "objectcoathanger_1508"}, {"teddyup", "objectteddy_1510"}},
                      .counter = "objectminimonkeycopy3_1511"});

    // The box opens from its close-up view, the shared code pad `puzzleall_1519`.
    r.bind("box_1477", viewOpener({.view = "puzzle", .run = {.stops = {18}, .sounds = {{2, "unlock"}}}}));

    // The chain of places, each opened by the item found in the one before.
    r.bind("cabinetall_1459", itemTarget(s, {.take = {.flag = "nailfileup", .icon = "objectnailfile"},
                                             .testSound = {.name = kRattle},
                                             .success = PlayFrom{"unlock"},
                                             .run = {.stops = {31}, .sounds = {{15, "unlock"}}, .back = {{9, 1}}}}));
    r.bind("doorall_1424", itemTarget(s, {.take = {.flag = "keyup", .icon = "objectkey", .clearFlag = true},
                                          .testSound = {.name = kRattle},
                                          .success = PlayFrom{"unlock"},
                                          .run = {.stops = {26}, .sounds = {{15, "unlock"}}, .back = {{9, 1}}}}));
    r.bind("bad_1447", itemTarget(s, {.take = {.flag = "coathangerup", .icon = "objectcoathanger"},
                                      .testAt = TestAt::Frame1,
                                      .success = PlayFrom{"get"},
                                      .run = {.stops = {42}, .sounds = {{2, "rattle"}}, .back = {{8, 1}}}}));
    r.bind("ballg_1465", ball());
    r.bind("kttlemove_1468", movableScenery(s, {.sound = "screwwav", .stopFrame = 14}));

    r.bind("Nailfile_1479", nestedPickup("objectnailfile", 9));
    r.bind("coatpiikcup_1428", nestedPickup("objectcoathanger", 6));
    r.bind("tedyypickup_1450", nestedPickup("objectteddy", 11, {{2, "fallin"}}));

    r.bind("toddler_1480", wantingCharacter(s, {.take = {.flag = "teddyup", .icon = "objectteddy", .clearFlag = true},
                                                .success = PlayFrom{3},
                                                .backOnRefusal = true,
                                                .finale = {.frame = 27, .finale = {.pose = 5}}}));
}

}  // namespace game
