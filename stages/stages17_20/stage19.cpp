// Stage 19, the bazaar: the elephant wants a hat, which the angry man sells for ten coins. The coins lie
// about the rooms, in the bush and the loose brick, behind the wall door that the knob lever opens once its
// three knobs are set, and in the wall safe that six tiles of its close-up open.
#include <string>
#include <utility>
#include <vector>

#include "platform/clip.h"
#include "stages/common/check.h"
#include "stages/common/closeup_view.h"
#include "stages/common/conventions.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/finale.h"
#include "stages/common/inventory.h"
#include "stages/common/movable_scenery.h"
#include "stages/common/pull_lever.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/stage_opener.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard; the inventory plays on to its open frame.
constexpr StageConventions kStage{.number = 19, .inventory = {.open = InventoryOpen::Play}};

// A knob on the wall: four positions, each click with its screw sound.
rt::Behaviour knob(std::vector<FlagMark> marks) {
    return cyclingPiece(kStage, {.positions = 4, .marks = std::move(marks), .sound = "screwwav"});
}

// A tile of the wall safe's close-up, on its panel: its press look plays with each click.
rt::Behaviour tile(std::vector<FlagMark> marks) {
    return cyclingPiece(kStage, {.positions = 4, .marks = std::move(marks), .sound = "screwwav", .press = "button01"});
}

}  // namespace

void registerStage19(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene19_3098",
                      .rooms = {.frames = 6},
                      .inventory = "inventorycopy19_3191",
                      .held = {{"hatup"}, {"coinup"}, {"knobup"}},
                      .counter = "objectminimonkeycopy19_3208"});

    r.bind("tinymonkeyallscene_2bcopy2_3160",
           tinyMonkey(s, {.voice = "mm12", .step = CounterStep::PlayOn, .toContainer = 3}));

    r.bind("bushmovecopy6_3107", movableScenery(s, {.sound = "branchwav", .stopFrame = 11}));
    r.bind("brickoutcopy_3171", movableScenery(s, {.sound = "rubbingrocksoundveryshortwav", .stopFrame = 11}));
    r.bind("piconwall_3127", movableScenery(s, {.sound = "fallin_wavcopy", .stopFrame = 11}));

    // The knob code: knob 1 down, knob 2 right, knob 3 left; knob 3's last turn is cleared on frame 1.
    r.bind("knobmove_3101", knob(wantedFrame(3, "knob01")));
    r.bind("knobmove2_3105", knob(wantedFrame(2, "knob02")));
    r.bind("knobmove3_3106", knob(wantedLast(4, "knob03")));
    r.bind("knobplace_3186",
           pullLever(s, {.take = {.flag = "knobup", .icon = "objectknob"},
                         .fittedSound = "screwwav",
                         .pullHitArea = "",
                         .pullSound = "LEVERfadeoutwav",
                         .check = {.frame = 9,
                                   .lock = {.flags = {"knob01", "knob02", "knob03"}},
                                   .opens = {.from = From::Parent, .path = "walldoor", .label = "unlock"}},
                         .returnFrame = 16}));

    // The wall safe's tiles: their flags do not follow their numbers.
    r.bind("squareg1_3219", tile(wantedFrame(3, "square06")));
    r.bind("squareg2_3221", tile(wantedFrame(2, "square05")));
    r.bind("squareg3_3222", tile(wantedLast(4, "square02")));
    r.bind("squareg4_3223", tile(wantedFrame(2, "square04")));
    r.bind("squareg5_3224", tile(wantedLast(4, "square03")));
    r.bind("squareg6_3225", tile(wantedFrame(3, "square01")));
    r.bind("puzzle2_3216",
           closeupPanel({.returnFrame = 5,
                         .check = PanelCheck{.hitArea = "playnowbutton2",
                                             .check = {.frame = 2,
                                                       .lock = {.flags = {"square01", "square02", "square03", "square04",
                                                                          "square05", "square06"}},
                                                       .opens = {.from = From::Container,
                                                                 .path = "scene1.wallsafe",
                                                                 .containerFrame = 5}}}}));
    r.bind("walldoor_3173", viewOpener({.view = "puzzle", .run = {.stops = {12}, .sounds = {{2, "unlock"}}}}));

    // The angry man takes all ten coins at once; his run shows the hat he sold.
    r.bind("arabangry2_3132", wantingCharacter(s, {.take = {.flag = "coinup",
                                                            .doneFlag = "coindone",
                                                            .icon = "objectcoin"},
                                                   .success = PlayFrom{3},
                                                   .run = {.stops = {39}, .sounds = {{3, "splatsoftwav"}}}}));
    r.bind("arab2standshow_3142", refusalClip({.endFrame = 21}));

    // Given the hat, the elephant ends the stage on frame 16 and loops its dance from "loop" after it.
    rt::Behaviour elephant =
        wantingCharacter(s, {.take = {.flag = "hatup", .icon = "objecthat"},
                             .success = PlayFrom{3},
                             .run = {.sounds = {{3, "splatsoftwav"}}},
                             .finale = {.frame = 16, .finale = {.pose = 19}, .stop = false}});
    elephant.frame(270, [](rt::Clip& c) { c.gotoAndPlay("loop"); });
    r.bind("elephantallscene_3148", elephant);
    r.bind("elephantallstandshow_3159", refusalClip({.endFrame = 15}));
}

}  // namespace game
