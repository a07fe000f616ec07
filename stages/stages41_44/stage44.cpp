// Stage 44, the Christmas house: the press sequence opens the letterbox, the keypad the cabinet and the
// square dials the box; the key, the knob, the wrench, the remote and the plunger go to the bush, the
// closet, the sink, the man in the armchair and the drain; fifteen gingerbread men buy the cord from the
// girl, and the cord man starts Santa's sleigh.
#include <string>
#include <vector>

#include "stages/common/check.h"
#include "stages/common/check_button.h"
#include "stages/common/closeup_view.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/counted_pickup.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/item_icon.h"
#include "stages/common/item_target.h"
#include "stages/common/keypad.h"
#include "stages/common/movable_scenery.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/press_sequence.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/ride_clip.h"
#include "stages/common/sounds.h"
#include "stages/common/stage_opener.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard.
constexpr StageConventions kStage = kFlagsOnContainer.stage(44);

rt::Behaviour arrowTo(const std::string& room, const std::string& step = "footstepwood", int toContainer = 2) {
    return navArrow(kStage, {.targetLabel = room, .toContainer = toContainer, .stepSound = step});
}

// A view opener that the view's solution plays open: `unlock` on frame 2, open on frame 10. Its hit
// area lies on its closed frame only, so an open one cannot be opened again and played on, closed.
rt::Behaviour opener(const std::string& view) {
    return viewOpener({.view = view, .run = {.stops = {10}, .sounds = {{2, "unlock"}}}});
}

// A target whose test frame sounds either way: the item plays it from `label`, a refusal runs back to
// frame 1 on `back` (to "start" for the drain).
ItemTarget target(const std::string& item, const std::string& sound, Run run, const std::string& label = "unlock") {
    return {.take = {.flag = item + "up", .icon = "object" + item},
            .testSound = {.name = sound, .afterTest = true},
            .success = PlayFrom{label},
            .run = std::move(run)};
}

// A refusal clip of the stage's characters, ending on `last`.
rt::Behaviour refusal(int last) { return refusalClip({.endFrame = last}); }

}  // namespace

void registerStage44(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene44_7633",
                      .rooms = {.frames = 8,
                                .flagsFalse = {"puzzle01", "puzzle02", "puzzle03", "puzzle04", "gingerbreadmandone"},
                                .flagsTrue = {"wrongsquare"},
                                .roomSounds = {{2, {"nightowlfadeout"}},
                                               {4, {"firefadeout"}},
                                               {8, {"waterdripfadeout"}}}},
                      .inventory = "inventorycopy45_7784",
                      .held = {{"keyup"},
                               {"plungerup", "objectplunger_7788"},
                               {"wrenchup", "objectwrench_7793"},
                               {"knobup"},
                               {"gingerbreadmanup", "objectgingerbreadman_7796",
                                Pieces{.doneFlag = "gingerbreadmandone",
                                 .count = 15,
                                 .extraStops = {17, 18, 19, 20, 21, 22}}},
                               {"cordup", "objectcord_7794"},
                               {"remoteup", "objectremote_7795"}},
                      .counter = "objectminimonkeycopy45_7798"});

    r.bind("arrowdirectionxmas1_7702", arrowTo("xmas1", "snowthump"));
    r.bind("arrowdirectionxmas2_7707", arrowTo("xmas2"));
    r.bind("arrowdirectionxmas3_7706", arrowTo("xmas3"));
    r.bind("arrowdirectionxmas4_7717", arrowTo("xmas4"));
    r.bind("arrowdirectionsanta2copy_7646", arrowTo("xmas2", "footstepwood", 3));  // in the kitchen's doorway

    r.bind("plungerpickup_7715", pickup(s, {.icon = "objectplunger"}));
    r.bind("wrenchpickup_7671", pickup(s, {.toContainer = 3, .icon = "objectwrench"}));
    r.bind("remotepickup_7710", pickup(s, {.toContainer = 3, .icon = "objectremote"}));
    r.bind("cordpickup_7762", pickup(s, {.toContainer = 3, .icon = "objectcord"}));
    r.bind("gingerbreadmanpickup_7746", countedPickup({.counter = "objectgingerbreadman"}));
    r.bind("gingerbreadmanpickup2_7639", countedPickup({.counter = "objectgingerbreadman", .toContainer = 3}));

    // The bush refuses without the key and goes back to frame 1; as drawn it had no way back, so a tap
    // without the key played it open and the lock was passed by.
    r.bind("bushallg_7636", itemTarget(s, target("key", "branchwav", {.stops = {17}, .back = {{6, 1}}}, "open")));
    r.bind("closet_7711", itemTarget(s, target("knob", kRattle,
                                               {.stops = {29}, .sounds = {{12, "opendrawerwav"}}, .back = {{9, 1}}})));
    r.bind("sinkgal_7718", itemTarget(s, target("wrench", "watersplashsoft",
                                                {.stops = {32},
                                                 .cues = {{32, {.sibling = "mom", .frame = 3}}},
                                                 .sounds = {{14, "screwwav"}, {20, "fallin"}},
                                                 .back = {{10, 1}}})));
    // The drain waits on frame 1 until the turn control inside it drops it in to "start", where it takes
    // the plunger: nothing else in the house starts it, and without that control the plunger had no use.
    ItemTarget drain = target("plunger", kRattle,
                              {.stops = {48}, .sounds = {{2, "fallin"}, {28, "fallin"}}, .backLabel = {{24, "start"}}});
    drain.waitFrame = 15;
    drain.testFrame = 16;
    r.bind("floorthing_7739", itemTarget(s, drain));
    r.bind("cabinetdoorcopy_7737", movableScenery(s, {.sound = "opendrawerwav", .stopFrame = 14}));
    rt::Behaviour tv = movableScenery(s, {.sound = "buttonpressing", .stopFrame = 2});
    addRun(tv, {.stops = {3}});  // the man in the armchair turns it on
    r.bind("tv_7703", tv);

    // The characters: each refusal clip sends its character back to waiting, so the item can come later.
    r.bind("bdudeall_7655",
           wantingCharacter(s, {.take = {.flag = "cordup", .icon = "objectcord"},
                                .run = {.stops = {3},
                                        .cues = {{3, {.sibling = "santa"}}},
                                        .sounds = {{3, "splatsoftwav"}}}}));
    // Given the remote he plays on from frame 2, so his run starts a frame later.
    r.bind("dudeinchairall_7673",
           wantingCharacter(s, {.take = {.flag = "remoteup", .icon = "objectremote"},
                                .success = PlayFrom{2},
                                .run = {.stops = {23},
                                        .cues = {{3, {.sibling = "tv", .frame = 3}}},
                                        .sounds = {{3, "splatsoftwav"}}}}));
    // The girl waits for the fifteenth gingerbread man and never gives the cord without them.
    r.bind("gallscene_7747",
           wantingCharacter(s, {.take = {.flag = "gingerbreadmanup",
                                         .doneFlag = "gingerbreadmandone",
                                         .icon = "objectgingerbreadman"},
                                .run = {.stops = {3}, .sounds = {{3, "splatsoftwav"}}}}));
    // Mom wants nothing of the player: her frame 2 only waits for her refusal clip. The sink sets her going.
    r.bind("momallscene_7723", wantingCharacter(s, {.run = {.stops = {24}, .sounds = {{3, "splatsoftwav"}}}}));
    r.bind("bdudeallshow_7665", refusal(36));
    r.bind("dudesitinchairshow_7680", refusal(22));
    r.bind("gallsceneshow_s44", refusal(30));
    r.bind("momshow_s44", refusal(20));
    r.bind("santa_7763", rideClip(s, {.stops = {1, 150},
                                   .finale = {.frame = 2, .finale = {.pose = 9}, .stop = false,
                                              .sound = "sleigh"}}));

    // The letterbox and its press sequence: five presses, none on a blue square.
    r.bind("letterbo_7649", opener("xmas1puzzle"));
    r.bind("puzzlexmaspuzzle1_7814", closeupPanel({.returnLabel = "xmas1", .hitArea = "crossbutton"}));
    r.bind("squarespuzzle_7819", pressSequence(s, {.target = "scene1.letterbox", .returnLabel = "xmas1"}));
    r.bind("squarebuttonlarge_7827", rightSquare("uno01"));
    r.bind("squarebuttonmid_7823", rightSquare("uno02"));
    r.bind("squarebuttonsmall_7825", rightSquare("uno03"));
    r.bind("square01_7820", wrongSquare(s, {}));
    r.bind("starscopy5_7829", refusal(17));  // the failed count starts over

    // The cabinet and its keypad, 8 5 4 6.
    r.bind("cabinetcopy_7669", opener("xmas2puzzle"));
    r.bind("puzzle3copy7_7841",
           keypadPanel({.code = {"squaregoodcopy5_7850", "squaregood2_3845", "squaregood3copy_4034",
                                 "squaregood4copy3_5778"},
                        .close = "crossbutton",
                        .room = "xmas2",
                        .opens = {.from = From::Container, .path = "scene1.safe"}}));

    // The box and its square dials, 5 3 2 4; dial 1 is right on its last position.
    r.bind("boxall_7708", opener("xmas3puzzle"));
    r.bind("puzzlexmaspuzzle2_7831", closeupPanel({.returnLabel = "xmas3", .hitArea = "crossbutton"}));
    const struct {
        const char* symbol;
        std::vector<FlagMark> marks;
    } dials[] = {{"squarexmas01_7832", wantedLast(5, "puzzle01")},
                 {"squarexmas02_7835", wantedFrame(3, "puzzle02")},
                 {"squarexmas03_7836", wantedFrame(2, "puzzle03")},
                 {"squarexmas04_7837", wantedFrame(4, "puzzle04")}};
    for (const auto& d : dials)
        r.bind(d.symbol, cyclingPiece(s, {.positions = 5, .marks = d.marks, .sound = "screwwav", .press = "button"}));
    r.bind("squaresantatickred_7838",
           checkButton(s, {.clickSound = "screwwav",
                           .check = {.frame = 3,
                                     .lock = {.flags = {"puzzle01", "puzzle02", "puzzle03", "puzzle04"}},
                                     .opens = {.from = From::Container,
                                               .path = "scene1.box",
                                               .containerLabel = "xmas3"}},
                           .run = {.sounds = {{2, "screwwav"}}}}));
}

}  // namespace game
