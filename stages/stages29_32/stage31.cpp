// Stage 31, the maze of sixteen rooms: twenty gumdrops counted by their icon, three gates that each
// open with the key of their colour and show the arrow into the rooms behind them, and the gumdrop
// eater, who wants all twenty at once.
#include <string>

#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/counted_pickup.h"
#include "stages/common/finale.h"
#include "stages/common/item_icon.h"
#include "stages/common/item_target.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/stage_opener.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard.
constexpr StageConventions kStage = kFlagsOnContainer.stage(31);

}  // namespace

void registerStage31(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene31_4965",
                      .rooms = {.frames = 17, .flagsFalse = {"gumdropsdone"}},
                      .inventory = "inventorycopy32_5080",
                      .held = {{"redkeyup", "objectredkey_5090"},
                               {"bluekeyup", "objectbluekey_5084"},
                               {"yellowkeyup", "objectyellowkey_5089"},
                               // A twenty-first gumdrop would only move the icon to its frame 22.
                               {"gumdropsup", "objectgumdrops_5094",
                                Pieces{.doneFlag = "gumdropsdone", .count = 20, .extraStops = {22}}}},
                      .counter = "objectminimonkeycopy32_5095"});

    r.bind("gumdroppickup_5040", countedPickup({.counter = "objectgumdrops"}));

    const struct {
        const char* icon;
        const char* flag;
        const char* pickup;
        const char* gate;
    } keys[] = {{"objectredkey", "redkeyup", "keypickip_4979", "gateall1_4968"},
                {"objectbluekey", "bluekeyup", "keypickip2_5019", "gateall2_4987"},
                {"objectyellowkey", "yellowkeyup", "keypickip3_5021", "gateall3_5013"}};
    for (const auto& k : keys) {
        r.bind(k.pickup, pickup(s, {.icon = k.icon, .show = ShowIcon::Play}));
        // A gate takes its key once: the assets arm it on its shut frame only, so an opened gate stays open.
        r.bind(k.gate, itemTarget(s, {.take = {.flag = k.flag, .icon = k.icon},
                                      .testSound = kRattleAfterTest,
                                      .run = {.stops = {21}, .sounds = {{13, "unlock"}}, .back = {{10, 1}}}}));
    }

    // Each arrow leads to its maze room; those of depth 3 stand inside the gates.
    const char* step = "footstepsoftwav";
    bindArrows(r, s, {{"arrowdirection1copy27_4978", "maze01", step}, {"arrowdirection2copy27_4977", "maze02", step},
                      {"arrowdirection3a_4984", "maze03", step}, {"arrowdirection3copy19_4974", "maze03", step, 3},
                      {"arrowdirection4copy9_4982", "maze04", step}, {"arrowdirection5_4985", "maze05", step},
                      {"arrowdirection6_4986", "maze06", step}, {"arrowdirection7_4983", "maze07", step},
                      {"arrowdirection8_5009", "maze08", step}, {"arrowdirection9_5008", "maze09", step},
                      {"arrowdirection10_5010", "maze10", step}, {"arrowdirection111_5011", "maze11", step},
                      {"arrowdirection12_5012", "maze12", step}, {"arrowdirection13b_5015", "maze13", step, 3},
                      {"arrowdirection14nack_5017", "maze14", step}, {"arrowdirection14b_5006", "maze14", step, 3},
                      {"arrowdirection15_5016", "maze15", step}, {"arrowdirection16_5018", "maze16", step}});

    // The eater wants the gumdrops selected and all twenty collected; its wish bubble sends it back.
    r.bind("gumdropsall_5023",
           wantingCharacter(s, {.take = {.flag = "gumdropsup", .doneFlag = "gumdropsdone", .icon = "objectgumdrops"},
                                .finale = {.frame = 3, .finale = {.pose = 7}, .sound = "splatsoftwav"}}));
    r.bind("gumallshow_5033", refusalClip({.endFrame = 23}));

    r.bind("tinymonkeyallscene2b_5072", tinyMonkey(s, {.voice = "mm07"}));
    r.bind("tinymonkeyallscene2c_5073", tinyMonkey(s, {.voice = "mm08"}));
    r.bind("tinymonkeyallscene2e_5075", tinyMonkey(s, {.voice = "mm10"}));
}

}  // namespace game
