// Stage 26, the snowy village: the clue's code opens the bridge gate's nine-square lock, the snowman man
// behind it takes ten pieces of wood and leaves the axe, the axe chops the crate open on the code of the
// colour dials, the dials open the snow door, and the bird takes the sock that lay behind it.
#include <string>
#include <vector>

#include "stages/common/check.h"
#include "stages/common/closeup_view.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/counted_pickup.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/item_icon.h"
#include "stages/common/item_target.h"
#include "stages/common/movable_scenery.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/stage_opener.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard.
constexpr StageConventions kStage = kFlagsOnContainer.stage(26);

std::vector<int> frames(int first, int last) {
    std::vector<int> f;
    for (int i = first; i <= last; ++i) f.push_back(i);
    return f;
}

// A lock square: turned one frame per release of its step control, it sounds on entering each of its
// frames 2 to 11 and runs from 11 back to 1.
rt::Behaviour lockSquare(int right, const std::string& flag) {
    return cyclingPiece(kStage, {.positions = 10,
                                 .marks = wantedFrame(right, flag),
                                 .clickable = false,
                                 .sound = "screwwav",
                                 .soundOnClick = false,
                                 .soundFrames = frames(2, 11)});
}

// A colour dial: turned on a press of its own hit area, it sounds on entering its frames 2 to 9 and runs
// from 9 back to 1.
rt::Behaviour colourDial(int right, const std::string& flag) {
    return cyclingPiece(kStage, {.positions = 8,
                                 .marks = wantedFrame(right, flag),
                                 .input = rt::Pointer::Press,
                                 .sound = "screwwav",
                                 .soundOnClick = false,
                                 .soundFrames = frames(2, 9)});
}

// A checking panel of the stage: its cross returns to `room`, its check plays its press look and, with
// the code, opens `opens` from the room holder.
rt::Behaviour lockPanel(const std::string& room, std::vector<std::string> code, Opens opens) {
    opens.from = From::Container;
    opens.containerLabel = room;
    return closeupPanel({.returnLabel = room,
                         .hitArea = "crossbutton",
                         .check = PanelCheck{.check = {.lock = {.flags = std::move(code)}, .opens = opens}}});
}

rt::Behaviour arrowTo(const std::string& room, int toContainer = 2) {
    return navArrow(kStage, {.targetLabel = room, .toContainer = toContainer, .stepSound = "snowthump"});
}

}  // namespace

void registerStage26(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene26_4199",
                      .rooms = {.frames = 7,
                                .flagsFalse = {"wooddone", "yellow", "white", "red", "blue", "square01", "square02",
                                               "square03", "square04"}},
                      .inventory = "inventorycopy27_4295",
                      .held = {{"axeup"},
                               {"woodup", "objectwood_4299", Pieces{.doneFlag = "wooddone", .count = 10}},
                               {"sockup", "objecttubesock_4312"}},
                      .counter = "objectminimonkeycopy27_4313"});

    r.bind("tinymonkeyallscene_2a_4208", tinyMonkey(s, {.voice = "mm02", .toContainer = 3}));

    r.bind("arrowdirection1copy22_4226", arrowTo("house01"));
    r.bind("arrowdirection3copy14_4238", arrowTo("house03"));
    r.bind("arrowdirection2b_4234", arrowTo("house02", 3));  // the open bridge gate's

    r.bind("treemove_4204", movableScenery(s, {.sound = "fallin", .stopFrame = 13}));
    r.bind("windowopen_4235", movableScenery(s, {.sound = "opendrawerwav", .stopFrame = 11}));
    r.bind("woodpickup2_4275", movableScenery(s, {.sound = "snowthump", .stopFrame = 11}));

    r.bind("axepixku_4269", pickup(s, {.toContainer = 3, .icon = "objectaxe"}));
    r.bind("tubesock_4281", pickup(s, {.toContainer = 3, .icon = "objectsock", .show = ShowIcon::Play}));
    r.bind("woodpickup_4273", countedPickup({.counter = "objectwood", .playsCounter = true}));
    r.bind("woodpickup2_4286", countedPickup({.counter = "objectwood", .toContainer = 3, .playsCounter = true}));

    // Neither the snowman man nor the bird has a refusal of its own: refused, each goes back to waiting.
    r.bind("snowdudescene_4257",
           wantingCharacter(s, {.take = {.flag = "woodup", .doneFlag = "wooddone", .icon = "objectwood"},
                                .success = PlayFrom{3},
                                .backOnRefusal = true,
                                .run = {.stops = {61}, .sounds = {{3, "splatsoftwav"}, {55, "unlock"}}}}));
    r.bind("birdscene_4243",
           wantingCharacter(s, {.take = {.flag = "sockup", .icon = "objectsock"},
                                .backOnRefusal = true,
                                .finale = {.frame = 3, .finale = {.pose = 3}, .sound = "splatsoftwav"}}));
    r.bind("crateallcopy_4279", itemTarget(s, {.take = {.flag = "axeup", .icon = "objectaxe"},
                                               .testSound = kRattleAfterTest,
                                               .run = {.stops = {35},
                                                       .sounds = {{21, "swordswingwav"}},
                                                       .back = {{10, 1}}}}));

    // The bridge gate and its nine-square lock.
    r.bind("bridgedoor_4229", viewOpener({.view = "puzzle1", .run = {.stops = {18}, .sounds = {{12, "unlock"}}}}));
    r.bind("puzzle3copy4_4336", lockPanel("house01",
                                          {"square01", "square02", "square03", "square04", "square05", "square06",
                                           "square07", "square08", "square09"},
                                          {.path = "scene1.bridgedoor", .label = "open"}));
    const struct {
        const char* symbol;
        int right;
        const char* flag;
    } squares[] = {{"button01copy7_4338", 10, "square01"}, {"button02_4340", 7, "square02"},
                   {"button03_4341", 4, "square03"},      {"button04_4342", 8, "square04"},
                   {"button05_4343", 2, "square05"},      {"button06_4344", 9, "square06"},
                   {"button07_4345", 2, "square07"},      {"button08_4346", 9, "square08"},
                   {"button09_4347", 6, "square09"}};
    for (const auto& q : squares) r.bind(q.symbol, lockSquare(q.right, q.flag));

    // The snow door and its colour dials.
    r.bind("snowdoor_4239", viewOpener({.view = "puzzle", .run = {.stops = {13}, .sounds = {{2, "unlock"}}}}));
    r.bind("puzzlecopy3_4322",
           lockPanel("house03", {"yellow", "red", "blue", "white"}, {.path = "scene1.snowdoor"}));
    r.bind("cirturn_4324", colourDial(7, "yellow"));
    r.bind("cirturn2_4326", colourDial(6, "blue"));
    r.bind("cirturn3_4328", colourDial(4, "red"));
    r.bind("cirturn4_4330", colourDial(2, "white"));

    // The clue: a view that only closes.
    r.bind("cluepress_4288", viewOpener({.view = "clue"}));
    r.bind("puzzleclue_4348", closeupPanel({.returnLabel = "house01", .hitArea = "crossbutton"}));
}

}  // namespace game
