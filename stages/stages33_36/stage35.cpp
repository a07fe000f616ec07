// Stage 35, the farm and the barn: the branch opens the car's bonnet and door and stays in the inventory;
// the barn key from the car door opens the barn, where the wall box's keypad gives the spanner; the
// spanner frees the battery under the bonnet, the battery in its socket lets the red button open the
// basement, and down the wooden steps the lollypop and then the branch bring the anthill down on the car
// key; the car key opens the side door over the mask, and the masked boy is the finale.
#include <string>

#include "platform/clip.h"
#include "stages/common/check.h"
#include "stages/common/check_button.h"
#include "stages/common/closeup_view.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/item_hotspot.h"
#include "stages/common/item_target.h"
#include "stages/common/keypad.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/sounds.h"
#include "stages/common/stage_opener.h"
#include "stages/common/stage_reach.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard.
constexpr StageConventions kStage = kFlagsOnContainer.stage(35);

rt::Behaviour arrowTo(const std::string& room, const std::string& step, int toContainer) {
    return navArrow(kStage, {.targetLabel = room, .toContainer = toContainer, .stepSound = step});
}

// A car part or a door: rattles with its item or without, and opens with it from its label.
rt::Behaviour opener(const std::string& flag, const std::string& icon, const std::string& label, Run run,
                     bool keepsTool = false, int toContainer = 2) {
    return itemTarget(kStage, {.take = {.flag = flag, .icon = icon, .keepsTool = keepsTool},
                               .testSound = kRattleAfterTest,
                               .success = PlayFrom{label},
                               .run = std::move(run),
                               .toContainer = toContainer});
}

}  // namespace

void registerStage35(rt::Registry& r) {
    const StageConventions& s = kStage;
    // The init frame clears flags that no clip of the stage reads, as the stage always has.
    bindOpener(r, s, {.container = "scene35_5598",
                      .rooms = {.frames = 7,
                                .flagsFalse = {"gumdropsdone", "square01", "square02", "square03", "square04",
                                               "coinsdone"}},
                      .inventory = "inventorycopy36_5744",
                      .held = {{"barnkeyup", "objectbarnkey_5754"}, {"spannerup", "objectspanner_5755"}, {"carkeyup"},
                               {"carbatteryup", "objectcarbattery_5758"}, {"lollypopup", "objectlollypop_5756"},
                               {"branchup"}, {"maskup"}},
                      .counter = "objectminimonkeycopy36_5759"});

    r.bind("tinymonkeyallscene_2bcopy2_5650", tinyMonkey(s, {.voice = "mm09", .toContainer = 3}));

    r.bind("branchpickupcopy_5639", pickup(s, {.icon = "objectbranch", .sounds = {{2, "branchwav"}}}));
    bindPickups(r, s, {{"keypickupall_5613", "objectbarnkey", 3}, {"spannerpickup_5693", "objectspanner", 3},
                       {"carbatterypickup_5608", "objectcarbattery", 4}, {"lollypoppickup_5743", "objectlollypop"},
                       {"carkeypickupall_5682", "objectcarkey", 3}});

    r.bind("arrowdirection1copy30_5667", arrowTo("barn01", "GRAVELFOOTSTEPGOODwav", 2));
    r.bind("arrowdirection2copy30_5641", arrowTo("barn02", "GRAVELFOOTSTEPGOODwav", 2));
    r.bind("arrowdirection3copy22_5708", arrowTo("barn03", "GRAVELFOOTSTEPGOODwav", 2));
    r.bind("arrowdirection3incopy_5636", arrowTo("barn03", "GRAVELFOOTSTEPGOODwav", 3));  // the open barn door's
    r.bind("arrowdirection4copy11_5689", arrowTo("barn04", "footstepwood", 3));            // the open basement's
    r.bind("arrowdirection4b_5690", arrowTo("barn05", "footstepwood", 3));                 // the wooden steps'

    // The branch pries the bonnet and the car door open and stays in the inventory, deselected.
    r.bind("carbonet_5601",
           opener("branchup", "objectbranch", "open", {.stops = {28}, .sounds = {{17, kRattle}}, .back = {{9, 1}}},
                  true));
    r.bind("cardoogmove_5611",
           opener("branchup", "objectbranch", "open", {.stops = {22}, .sounds = {{12, "crateopen"}}, .back = {{9, 1}}},
                  true));
    r.bind("barndoor_5615", opener("barnkeyup", "objectbarnkey", "unlock",
                                   {.stops = {23}, .sounds = {{12, "unlock"}}, .back = {{9, 1}}}));
    r.bind("carbatteryall_5604", opener("spannerup", "objectspanner", "open",
                                        {.stops = {27}, .sounds = {{12, "screw"}}, .back = {{9, 1}}}, false, 3));
    r.bind("wallside_5740", opener("carkeyup", "objectcarkey", "open",
                                   {.stops = {22}, .sounds = {{12, "unlock"}}, .back = {{9, 1}}}));

    // The wall box opens the keypad, whose code plays it open: 7, 5, 3, 6.
    r.bind("wallbox_5691", viewOpener({.view = "puzzle", .run = {.stops = {18}, .sounds = {{2, "unlock"}}}}));
    r.bind("puzzle3copy5_5769",
           keypadPanel({.code = {"squaregoodcopy3_5775", "squaregood2_3845", "squaregood3_3846", "squaregood4copy3_5778"},
                        .close = "crossbutton",
                        .room = "barn03",
                        .opens = {.from = From::Container, .path = "scene1.box"}}));

    // The battery in its socket lets the red button open the basement.
    rt::Behaviour batterySocket = itemTarget(s, {.take = {.flag = "carbatteryup", .icon = "objectcarbattery"},
                                                 .testAt = TestAt::Click,
                                                 .success = PlayOn{},
                                                 .run = {.stops = {2}}});
    batterySocket.frame(2, [](rt::Clip& c) {
        StageReach{c, 2}.set("carbatteryplaced", true);
        c.playSound("splatsoftwav");
    });
    batterySocket.declares(rt::MemberMark{.frame = 2, .steps = 2, .member = "carbatteryplaced"});
    r.bind("carbatteryplace_5684", batterySocket);
    r.bind("redbuttonpress_5686",
           checkButton(s, {.check = {.frame = 5,
                                     .lock = {.flags = {"carbatteryplaced"}},
                                     .opens = {.from = From::Parent, .path = "basement", .label = "open"}},
                           .run = {.sounds = {{2, "buttonpressing"}}}}));
    r.bind("basement_s35", runClip({.stops = {1, 2}}));

    // The anthill takes the lollypop at a click and eats it on frame 2, where its hotspot waits for the
    // branch, which brings it down on the car key. It lies below the basement, so the branch has opened
    // the bonnet and the car door before the anthill can take it.
    r.bind("anthillall_5668", itemTarget(s, {.take = {.flag = "lollypopup", .icon = "objectlollypop"},
                                             .testAt = TestAt::Click,
                                             .success = PlayOn{},
                                             .takeFrame = 2,
                                             .run = {.stops = {2, 14},
                                                     .sounds = {{2, "splatsoftwav"}, {3, "fallin"}}}}));
    r.bind("buttongggg2_5677", itemHotspot(s, {.items = {{.flag = "branchup", .icon = "objectbranch"}}}));

    // The boy has no refusal of his own: refused, he goes back to waiting for the mask.
    r.bind("boystandall_5694", wantingCharacter(s, {.take = {.flag = "maskup", .icon = "objectmask"},
                                                    .backOnRefusal = true,
                                                    .finale = {.frame = 3, .finale = {.pose = 9}}}));
}

}  // namespace game
