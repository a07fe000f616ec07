// Stage 16, the goblin's house: the key behind the window opens the blue door into the house; the colour
// circles of the cabinet's close-up give the knife, the knife lifts the floor plank over the second key,
// the second key takes out the brick over two shields, and the tiles of the box's close-up open the box
// over a third; with all six shields the goblin is paid.
#include <string>

#include "stages/common/check.h"
#include "stages/common/closeup_view.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/counted_pickup.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/inventory.h"
#include "stages/common/item_target.h"
#include "stages/common/movable_scenery.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/stage_opener.h"
#include "stages/common/step_control.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard; the inventory plays on into its open frame.
constexpr StageConventions kStage{.number = 16, .inventory = {.open = InventoryOpen::Play}};

// A colour circle or a tile: each step one frame on with the screw sound, round from its last frame to 1.
rt::Behaviour piece(int positions, std::vector<FlagMark> marks, bool clickable = true) {
    return cyclingPiece(kStage, {.positions = positions,
                                 .marks = std::move(marks),
                                 .clickable = clickable,
                                 .sound = clickable ? "screwwav" : ""});
}

rt::Behaviour nestedPickup(const std::string& icon) {
    return pickup(kStage, {.toContainer = 3, .icon = icon, .flash = Flash::PlayOn, .pickedFrame = 6});
}

}  // namespace

void registerStage16(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene16_2701",
                      .rooms = {.frames = 5,
                                .flagsFalse = {"square01", "square02", "square03", "coindone"},
                                .roomSounds = {{3, {"firefadeout"}}}},
                      .inventory = "inventorycopy16_2792",
                      .held = {{"keyup"}, {"coinup"}, {"key2up"}, {"knifeup"}},
                      .counter = "objectminimonkeycopy16_2806"});

    r.bind("tinymonkeyallscene2copy12_2783", tinyMonkey(s, {.voice = "mm05"}));

    // Outside: the window over the key, the blue door with the way in, the squash, the clue picture.
    r.bind("windowhouse_2712", movableScenery(s, {.sound = "opendrawerwav", .stopFrame = 20}));
    r.bind("bluedoor_2704",
           itemTarget(s, itemDoor({.flag = "keyup", .icon = "objectkey", .back = 7, .openFrame = 26})));
    r.bind("arrowdirection1copy11_2709", navArrow(s, {.target = 3,
                                                      .toContainer = 3,
                                                      .stepSound = "GRAVELFOOTSTEPGOODwav",
                                                      .soundOnShow = true}));
    r.bind("tipsquash3_2719", movableScenery(s, {.sound = "ropesnap", .stopFrame = 10}));
    r.bind("clue_2788", movableScenery(s, {.sound = "screwwav", .backFrame = 22}));

    // The cabinet and its colour circles; the check button plays the panel into its test.
    r.bind("cabinetdoorall_2750", viewOpener({.view = "puzzle", .run = {.stops = {21}, .sounds = {{2, "unlock"}}}}));
    r.bind("hillcirclebutton01blue_2816", piece(4, wantedLast(4, "color01")));
    r.bind("hillcirclebutton02blue_2818", piece(4, wantedFrame(2, "color02"), false));
    r.bind("hillcirclebutton03blue_2820", piece(4, wantedFrame(3, "color03"), false));
    r.bind("ButtonCircle2_2821", stepControl({.form = StepForm::Parent}));
    r.bind("butt_2826", stepControl({.form = StepForm::Parent, .hitArea = "playnowbuttong"}));
    r.bind("Puzzle_2814", closeupPanel({.returnLabel = "room",
                                        .hitArea = "playnowbutton2",
                                        .check = PanelCheck{.hitArea = "",
                                                            .check = {.lock = {.flags = {"color01", "color02",
                                                                                         "color03"}},
                                                                      .opens = {.path = "scene1.cabinet",
                                                                                .label = "unlock",
                                                                                .containerFrame = 3}}}}));
    r.bind("pocketknifepickup_2755", nestedPickup("objectknife"));

    // The plank, the brick and the box, and what they hold.
    r.bind("floorplank_2757", itemTarget(s, itemDoor({.flag = "knifeup", .icon = "objectknife", .openFrame = 28})));
    r.bind("keypickup_2759", nestedPickup("objectkey2"));
    r.bind("brickinhouseall_2789", itemTarget(s, itemDoor({.flag = "key2up",
                                                           .icon = "objectkey2",
                                                           .back = 10,
                                                           .unlockFrame = 18,
                                                           .openFrame = 31})));
    r.bind("lidboxf_2768", viewOpener({.view = "puzzle2", .run = {.stops = {11}, .sounds = {{2, "unlock"}}}}));
    r.bind("trapdoorbutton01hilldoor_2830", cyclingPiece(s, codeDial(5, 3, "square01")));
    r.bind("trapdoorbutton02hilldoor_2834", piece(5, wantedLast(5, "square02")));
    r.bind("trapdoorbutton03hilldoor_2835", cyclingPiece(s, codeDial(5, 2, "square03")));
    r.bind("puzzle2_2828", closeupPanel({.returnLabel = "room",
                                         .check = PanelCheck{.hitArea = "playnowbutton2",
                                                             .check = {.lock = {.flags = {"square01", "square02",
                                                                                          "square03"}},
                                                                       .opens = {.path = "scene1.housebox",
                                                                                 .containerFrame = 3}}}}));

    // The shields step the coin counter: one lying in a room, one held a level deeper. Both step it at once;
    // the deeper one playing it on instead would lose a coin to a second shield picked in the same tick.
    r.bind("shieldpickup2_2791", countedPickup({.counter = "objectcoin", .pickedFrame = 6, .flash = Flash::PlayOn}));
    r.bind("shieldpickup_2753",
           countedPickup({.counter = "objectcoin", .toContainer = 3, .pickedFrame = 6, .flash = Flash::PlayOn}));

    // The goblin takes all six coins; with fewer, or without them selected, his refusal brings him back.
    r.bind("goblinall_2770", wantingCharacter(s, {.take = {.flag = "coinup",
                                                           .doneFlag = "coindone",
                                                           .icon = "objectcoin"},
                                                  .success = PlayFrom{3},
                                                  .run = {.stops = {63}, .sounds = {{3, "splatsoftwav"}}},
                                                  .finale = {.frame = 19, .finale = {.pose = 16}, .stop = false}}));
    r.bind("goblinstandshow_2778", refusalClip({.endFrame = 40}));
}

}  // namespace game
