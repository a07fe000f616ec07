// Stage 27, the cliffs and cave people: ten worms feed the frog, which gives the knob; the knob in its
// socket arms the lever, whose pull on the tiles' code opens the cliff door with the key; the key opens
// the door to the helmet, the caveman trades the meat leg for it, and the meat leg on the table calls up
// the monster, whose run is the finale.
#include <string>
#include <vector>

#include "stages/common/check.h"
#include "stages/common/check_button.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/counted_pickup.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/finale.h"
#include "stages/common/item_hotspot.h"
#include "stages/common/item_icon.h"
#include "stages/common/item_target.h"
#include "stages/common/movable_scenery.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/stage_opener.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard.
constexpr StageConventions kStage = kFlagsOnContainer.stage(27);

const std::vector<std::string> kTiles = {"square01", "square02", "square03", "square04", "square05", "square06"};

// A symbol tile: each release steps it, and it sounds on entering its frames 2 to 7.
rt::Behaviour symbolTile(int right, const std::string& flag) {
    return cyclingPiece(kStage, {.positions = 7,
                                 .marks = wantedFrame(right, flag),
                                 .sound = "screwwav",
                                 .soundOnClick = false,
                                 .soundFrames = {2, 3, 4, 5, 6, 7}});
}

rt::Behaviour nestedPickup(const std::string& icon) { return pickup(kStage, {.toContainer = 3, .icon = icon}); }

rt::Behaviour arrowTo(const std::string& room) {
    return navArrow(kStage, {.targetLabel = room, .toContainer = 2, .stepSound = "footstepsoftwav"});
}

// The monster: played by the table, it runs the finale on frame 113 and then loops from "loop" to 198.
rt::Behaviour monster() {
    rt::Behaviour b = runClip({.stops = {1}});
    addFinale(b, kStage, {.frame = 113, .finale = {.pose = 4}, .stop = false, .loopFrame = 198,
                  .loopLabel = "loop"});
    return b;
}

}  // namespace

void registerStage27(rt::Registry& r) {
    const StageConventions& s = kStage;
    std::vector<std::string> flags = {"wormdone"};
    flags.insert(flags.end(), kTiles.begin(), kTiles.end());
    bindOpener(r, s, {.container = "scene27_4355",
                      .rooms = {.frames = 4, .flagsFalse = flags},
                      .inventory = "inventorycopy28_4477",
                      .held = {{"meatlegup", "objectmeatleg_4486"},
                               {"helmetup", "objecthelmet_4481"},
                               {"wormup", "objectworm_4487", Pieces{.doneFlag = "wormdone", .count = 10}},
                               {"knobup"},
                               {"keyup"}},
                      .counter = "objectminimonkeycopy28_4495"});

    r.bind("tinymonkeyallscene2copy2_4446", tinyMonkey(s, {.voice = "mm09"}));
    r.bind("tinymonkeyallscene_3copy2_4365", tinyMonkey(s, {.voice = "mm03", .toContainer = 4}));

    r.bind("arrowdirection1copy23_4402", arrowTo("cliff01"));
    r.bind("arrowdirection2copy23_4399", arrowTo("cliff02"));
    r.bind("arrowdirection3copy15_4426", arrowTo("cliff03"));
    r.bind("rockmovec2_4427", movableScenery(s, {.sound = "rubbingrocksoundveryshortwav", .stopFrame = 15}));

    r.bind("wormpickup_4432", countedPickup({.counter = "objectworm"}));
    r.bind("helmetpickupcopy_4388", nestedPickup("objecthelmet"));
    r.bind("meatlegpickup_4425", nestedPickup("objectmeatleg"));

    // The frog eats all ten worms; short of them its refusal sends it back to waiting.
    r.bind("frogall_4435", wantingCharacter(s, {.take = {.flag = "wormup",
                                                         .doneFlag = "wormdone",
                                                         .icon = "objectworm"},
                                                .success = PlayFrom{3},
                                                .run = {.stops = {25},
                                                        .sounds = {{3, "splatsoftwav"}, {4, "flyeat"}}}}));
    r.bind("frogshow_4438", refusalClip({.endFrame = 20}));

    // The tiles and the lever that tests them. The lever waits on frame 1 until its socket takes the
    // knob and sends it to frame 2, where a press pulls it.
    const struct {
        const char* symbol;
        int right;
        const char* flag;
    } tiles[] = {{"symbolg2_4394", 3, "square01"}, {"symbolg1_4391", 6, "square02"}, {"symbolg3_4393", 2, "square03"},
                 {"symbolg4_4403", 7, "square04"}, {"symbolg5_4404", 4, "square05"}, {"symbolg6_4434", 5, "square06"}};
    for (const auto& t : tiles) r.bind(t.symbol, symbolTile(t.right, t.flag));
    r.bind("buttonggg_4397",
           itemHotspot(s, {.items = {{.flag = "knobup", .icon = "objectknob"}}, .toContainer = 3, .holderFrame = 2}));
    r.bind("leverpullcopy3_4396",
           checkButton(s, {.event = rt::Pointer::Press,
                           .clickSound = "screwwav",
                           .waitFrame = 2,
                           .check = {.frame = 6,
                                     .lock = {.flags = kTiles},
                                     .opens = {.from = From::Parent, .path = "cliffdoor", .label = "open"}},
                           .run = {.sounds = {{3, "LEVERfadeoutwav"}}, .back = {{10, 2}}}}));

    r.bind("doorgcopy12_4386", itemTarget(s, {.take = {.flag = "keyup", .icon = "objectkey"},
                                              .testSound = kRattleAfterTest,
                                              .run = {.stops = {22}, .sounds = {{12, "unlock"}}, .back = {{9, 1}}}}));
    // The caveman has no refusal of his own: refused, he goes back to waiting for the helmet.
    r.bind("cavemanalll_4409",
           wantingCharacter(s, {.take = {.flag = "helmetup", .icon = "objecthelmet"},
                                .backOnRefusal = true,
                                .run = {.stops = {3}, .sounds = {{3, "splatsoftwav"}}}}));
    // The table takes the meat leg at a click and calls up the monster beside it.
    r.bind("table_4383", itemTarget(s, {.take = {.flag = "meatlegup", .icon = "objectmeatleg"},
                                        .testAt = TestAt::Click,
                                        .success = StopAt{2},
                                        .run = {.stops = {2},
                                                .cues = {{2, {.sibling = "monster"}}},
                                                .sounds = {{2, "splatsoftwav"}}}}));
    r.bind("foremonster_4358", monster());
}

}  // namespace game
