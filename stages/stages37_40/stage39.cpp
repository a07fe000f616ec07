// Stage 39, the harvest farm: three pegs in the peg tree climb to the hut, whose door opens on nine
// dials; the wall box inside opens on six and holds the cotton ball, which the fox trades for the key of
// the key door; ten leaves buy the hat man's pitchfork, which takes the hay behind that door for the
// turkey, the goal.
#include <string>
#include <utility>
#include <vector>

#include "platform/clip.h"
#include "stages/common/check.h"
#include "stages/common/check_button.h"
#include "stages/common/closeup_view.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/counted_pickup.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/item_icon.h"
#include "stages/common/item_target.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/socket.h"
#include "stages/common/stage_opener.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard.
constexpr StageConventions kStage = kFlagsOnContainer.stage(39);

std::vector<std::string> numbered(const char* stem, int count) {
    std::vector<std::string> flags;
    for (int k = 1; k <= count; ++k) flags.push_back(stem + std::string("0") + std::to_string(k));
    return flags;
}

// A dial of a lock view: every position stops and its flag is true on its wanted position only. Dial 1
// of each view wants its last position, so its frame 1 clears its flag, also on every new visit.
rt::Behaviour dial(int positions, int wanted, const std::string& flag, const char* press) {
    std::vector<FlagMark> marks = wanted == positions ? wantedLast(wanted, flag) : wantedFrame(wanted, flag);
    return cyclingPiece(kStage,
                        {.positions = positions, .marks = std::move(marks), .sound = "screwwav", .press = press});
}

// A lock view's check: a click plays it on, frame 2 sounds, frame 3 reads the dials and, with the code,
// plays the opener on and sends the container back to its room.
rt::Behaviour check(std::vector<std::string> flags, const char* opener, const char* room) {
    return checkButton(kStage, {.check = {.frame = 3,
                                          .lock = {.flags = std::move(flags)},
                                          .opens = {.from = From::Container,
                                                    .path = std::string("scene1.") + opener,
                                                    .containerLabel = room}},
                                .run = {.sounds = {{2, "screwwav"}}}});
}

}  // namespace

void registerStage39(rt::Registry& r) {
    const StageConventions& s = kStage;
    std::vector<std::string> flags = numbered("turkeysquare", 9);
    for (const std::string& f : numbered("turkeynumber", 6)) flags.push_back(f);
    bindOpener(r, s, {.container = "scene39_6455",
                      .rooms = {.frames = 8, .flagsFalse = flags},
                      .inventory = "inventorycopy40_6599",
                      .held = {{"cottonballup", "objectcottonball_6609"},
                               {"keyup"},
                               {"peg01up", "objectpegcopy_6603"},
                               {"peg02up", "objectpeg02_6608"},
                               {"peg03up", "objectpeg03_6613"},
                               {"forkup", "objectpitchfork_6611"},
                               {"hayup", "objecthay_6617"},
                               // Ten leaves set the done flag; later ones only show.
                               {"leafup", "objectleafs_6612",
                                Pieces{.doneFlag = "leafdone",
                                       .count = 10,
                                       .extraStops = {12, 13, 14, 15, 16, 17, 18, 19}}}},
                      .counter = "objectminimonkeycopy40_6614"});

    r.bind("tinymonkeyallscene10_6593", tinyMonkey(s, {.voice = "mm03"}));
    r.bind("tinymonkeyallscene8copy12_6561", tinyMonkey(s, {.voice = "mm05", .step = CounterStep::PlayOn}));

    // "thanks03" is reached by the arrow class numbered 04 only.
    const char* step = "footstepwood";
    bindArrows(r, s, {{"arrowdirectionthanks01_6510", "thanks01", step},
                      {"arrowdirectionthanks02_6489", "thanks02", step},
                      {"arrowdirectionthanks04_6511", "thanks03", step},
                      {"arrowdirectionthanks04_6560", "thanks04", step},
                      {"arrowdirectionthanks06_6461", "thanks04", step, 3},
                      {"arrowdirectionthanks07_6548", "thanks05", step, 3}});
    bindPickups(r, s, {{"pegpickup_6538", "objectpeg01", 3}, {"pegpickup2_6543", "objectpeg02", 3},
                       {"pegpickup03_6545", "objectpeg03", 3}, {"cottonballpickup_6486", "objectcottonball", 3},
                       {"forkpickup_6534", "objectfork", 3}});
    r.bind("leafpickup_6464", countedPickup({.counter = "objectleaf"}));

    // The peg tree takes one peg per click, the lowest-numbered one selected.
    rt::Behaviour tree = socket(s, {.items = {{.flag = "peg01up", .icon = "objectpeg01"},
                                              {.flag = "peg02up", .icon = "objectpeg02"},
                                              {.flag = "peg03up", .icon = "objectpeg03"}},
                                    .stepSelf = true});
    addRun(tree, {.stops = {2, 3, 4}, .sounds = {{2, "screwwav"}, {3, "screwwav"}, {4, "screwwav"}}});
    r.bind("pegsontree_6458", std::move(tree));

    // The fox and the turkey have no refusal clip: refused, they wait on frame 1 again.
    r.bind("foxallscene_6491", wantingCharacter(s, {.take = {.flag = "cottonballup", .icon = "objectcottonball"},
                                                    .backOnRefusal = true,
                                                    .run = {.sounds = {{3, "splatsoftwav"}}}}));
    r.bind("hatdudeallscene_6520", wantingCharacter(s, {.take = {.flag = "leafup",
                                                                 .doneFlag = "leafdone",
                                                                 .icon = "objectleaf"},
                                                        .success = PlayFrom{3},
                                                        .run = {.stops = {27}, .sounds = {{3, "splatsoftwav"}}}}));
    r.bind("hatdudeallshow_6529", refusalClip({.endFrame = 33}));
    r.bind("turkeyscene_6550",
           wantingCharacter(s, {.take = {.flag = "hayup", .icon = "objecthay"},
                                .success = PlayFrom{3},
                                .backOnRefusal = true,
                                .finale = {.frame = 3, .finale = {.pose = 12}, .sound = "splatsoftwav"}}));

    // The key door, and the hay pile behind it: both rattle on their test frame, with the item or without.
    r.bind("doorgcopy_6512",
           itemTarget(s, itemDoor({.flag = "keyup", .icon = "objectkey", .unlockFrame = 12, .openFrame = 23})));
    r.bind("move_6515", itemTarget(s, {.take = {.flag = "forkup", .icon = "objectfork"},
                                       .testSound = kRattleAfterTest,
                                       .success = Gives{.from = "gethay", .frame = 44, .icon = "objecthay"},
                                       .run = {.back = {{13, 1}}},
                                       .toContainer = 3}));

    // The view openers, and their views.
    r.bind("hutdoor_6546", viewOpener({.view = "thanks04puzzle", .run = {.stops = {13}, .sounds = {{2, "unlock"}}}}));
    r.bind("wallbox_6467", viewOpener({.view = "thanks05puzzle", .run = {.stops = {15}, .sounds = {{2, "unlock"}}}}));
    r.bind("puzzleontree_6624", closeupPanel({.returnLabel = "thanks04", .hitArea = "crossbutton"}));
    r.bind("puzzleTurkeyinside_6651", closeupPanel({.returnLabel = "thanks05", .hitArea = "crossbutton"}));
    r.bind("turkeypress_s39", runClip({.stops = {1}}));  // a box dial's press look: plays once, rests on frame 1

    const char* hut[] = {"turkeybuttonall01_6632", "turkeybuttonall02_6643", "turkeybuttonall03_6644",
                         "turkeybuttonall04_6645", "turkeybuttonall05_6646", "turkeybuttonall06_6647",
                         "turkeybuttonall07_6648", "turkeybuttonall08_6649", "turkeybuttonall09_6650"};
    const int hutCode[] = {9, 7, 8, 2, 5, 3, 7, 7, 6};
    const std::vector<std::string> hutFlags = numbered("turkeysquare", 9);
    for (int k = 0; k < 9; ++k) r.bind(hut[k], dial(9, hutCode[k], hutFlags[k], ""));
    const char* box[] = {"squareturkey1_6654", "squareturkey2_6656", "squareturkey3_6657",
                         "squareturkey4_6658", "squareturkey5_6659", "squareturkey6_6660"};
    const int boxCode[] = {7, 4, 3, 5, 2, 6};
    const std::vector<std::string> boxFlags = numbered("turkeynumber", 6);
    for (int k = 0; k < 6; ++k) r.bind(box[k], dial(7, boxCode[k], boxFlags[k], "button"));
    r.bind("squaregreenspace_6629", check(hutFlags, "treedoor", "thanks04"));
    r.bind("squarecratespaceturkey_6652", check(boxFlags, "wallbox", "thanks05"));
}

}  // namespace game
