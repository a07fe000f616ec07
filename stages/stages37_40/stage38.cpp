// Stage 38, the army base: sixteen bullets for the finale soldier, each inside a room object that an item,
// the keypad or a dial lock opens. The boot hides the spade, which digs the snow pile and the frozen cover
// and stays; the sandbag works the crane, whose explosives blow the barn door; the flag from the crate goes
// up the flag pole, which sends the flag soldier off and leaves his food for the soldier in bed; the beret
// lets the guard step aside; the cabinet key and the car jack open the cabinet and lift the jeep.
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
#include "stages/common/keypad.h"
#include "stages/common/locked_door.h"
#include "stages/common/movable_scenery.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/ride_clip.h"
#include "stages/common/stage_opener.h"
#include "stages/common/step_control.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard.
constexpr StageConventions kStage = kFlagsOnContainer.stage(38);

// A dial of a lock view: every position stops, and its flag is true on its wanted position only. A dial
// whose wanted position is its last clears its flag on frame 1, where the click past the end brings it and
// where every new visit of the view shows it.
struct Dial {
    const char* symbol;
    const char* flag;
    int wanted;
};

rt::Behaviour dial(const Dial& d, int positions, const char* press, const char* sound) {
    std::vector<FlagMark> marks = d.wanted == positions ? wantedLast(d.wanted, d.flag) : wantedFrame(d.wanted, d.flag);
    return cyclingPiece(kStage, {.positions = positions, .marks = std::move(marks), .sound = sound, .press = press});
}

// A lock view's check: a click plays it on with its sound; its frame 2 reads the dials and, with the code,
// plays the opener of the room holder and sends the container back to the opener's room.
rt::Behaviour check(const char* sound, std::vector<std::string> flags, const char* opener, const char* label,
                    const char* room) {
    return checkButton(kStage, {.clickSound = sound,
                                .check = {.frame = 2,
                                          .lock = {.flags = std::move(flags)},
                                          .opens = {.from = From::Container,
                                                    .path = std::string("scene1.") + opener,
                                                    .label = label,
                                                    .containerLabel = room}}});
}

std::vector<std::string> numbered(const char* stem, int count) {
    std::vector<std::string> flags;
    for (int k = 1; k <= count; ++k) flags.push_back(stem + std::string(k < 10 ? "0" : "") + std::to_string(k));
    return flags;
}

}  // namespace

void registerStage38(rt::Registry& r) {
    const StageConventions& s = kStage;
    std::vector<std::string> flags = {"bulletsdone"};
    for (const auto& group : {numbered("cratenumber", 4), numbered("armybase", 8), numbered("arrow", 3)})
        flags.insert(flags.end(), group.begin(), group.end());
    bindOpener(r, s, {.container = "scene38_6204",
                      .rooms = {.frames = 15, .flagsFalse = flags},
                      .inventory = "inventorycopy39_6384",
                      .held = {{"flagup", "objectflag_6393"},
                               {"spadeup"},
                               {"sandbagup", "objectsandbag_6388"},
                               {"keyup"},
                               {"keycabinetup", "objectkeycabinet_6404"},
                               {"explosivesup", "objectexplosives_6395"},
                               {"carjackup", "objectcarjack_6396"},
                               // Sixteen bullets set the done flag; a seventeenth and eighteenth would only show.
                               {"bulletsup", "objectbullets_6397",
                                Pieces{.doneFlag = "bulletsdone", .count = 16, .extraStops = {18, 19}}},
                               {"beretup", "objectberet_6402"},
                               {"foodup", "objectfood_6403"}},
                      .counter = "objectminimonkeycopy39_6399"});

    r.bind("tinymonkeyallscene2copy14_6369", tinyMonkey(s, {.voice = "mm06", .step = CounterStep::PlayOn}));

    const char* step = "GRAVELFOOTSTEPGOODwav";
    bindArrows(r, s, {{"arrowdirectionarmy01_6268", "army01", step}, {"arrowdirectionarmy02_6267", "army02", step},
                      {"arrowdirectionarmy03_6296", "army03", step}, {"arrowdirectionarmy04_6295", "army04", step},
                      {"arrowdirectionarmy05_6288", "army07", step},
                      {"arrowdirectioncastle04bcopy_6225", "army03", step, 3},
                      {"arrowdirectionarmybase06_6294", "army05", step, 3},
                      {"arrowdirectionarmy07_6346", "army08", step, 3},
                      {"arrowdirectionarmybase04_6278", "army06", step, 3}});
    bindPickups(r, s, {{"sandbags_6279", "objectsandbag"}, {"beretpickup_6347", "objectberet"},
                       {"carjackpickp_6322", "objectcarjack"}, {"explosivespickup_6212", "objectexplosives", 3},
                       {"flagpickup_6333", "objectflag", 3}, {"foodpickup_6302", "objectfood", 3},
                       {"keypickupcopy18_6350", "objectkeycabinet", 3}, {"spadepickup_6274", "objectspade", 3}});
    // A bullet steps the bullet icon; the one inside the soldier in bed plays it on to its next frame.
    r.bind("bulletpickup_6219", countedPickup({.counter = "objectbullets", .toContainer = 3}));
    r.bind("bulletpickup2_6330", countedPickup({.counter = "objectbullets", .toContainer = 4, .playsCounter = true}));

    // Item targets: each rattles on its test frame, with its item or without.
    const struct {
        const char* symbol;
        const char* flag;
        const char* icon;
        Run run;
    } targets[] = {
        {"craneall_6207", "sandbagup", "objectsandbag",
         {.stops = {34}, .sounds = {{12, "bowstretchshortwav"}}, .back = {{9, 1}}}},
        {"barndoor_6289", "explosivesup", "objectexplosives",
         {.stops = {42}, .sounds = {{12, "splatsoftwav"}, {21, "explosiongooddeep"}}, .back = {{9, 1}}}},
        {"cabinet_6335", "keycabinetup", "objectkeycabinet",
         {.stops = {19}, .sounds = {{12, "unlock"}}, .back = {{9, 1}}}},
        // The jeep stops with the jack fitted; its hit area, laid out up to that frame, takes the next
        // click, which jacks it up.
        {"jeep_6306", "carjackup", "objectcarjack",
         {.stops = {15, 52}, .sounds = {{15, "splatsoftwav"}, {31, "screw"}, {45, "screw"}}, .back = {{12, 1}}}},
    };
    for (const auto& t : targets)
        r.bind(t.symbol, itemTarget(s, {.take = {.flag = t.flag, .icon = t.icon},
                                        .testSound = kRattleAfterTest,
                                        .success = PlayFrom{"unlock"},
                                        .run = t.run}));
    // The spade stays: the frozen cover tests it on its frame 2, the snow pile in its click.
    r.bind("armybasemove_6269",
           itemTarget(s, {.take = {.flag = "spadeup", .icon = "objectspade", .keepsTool = true},
                          .testSound = kRattleAfterTest,
                          .success = PlayFrom{"unlock"},
                          .run = {.stops = {44},
                                  .sounds = {{22, "unlock"}, {30, "crateopen"}, {35, "fallin"}},
                                  .back = {{13, 1}}}}));
    r.bind("snowpile_6216", itemTarget(s, {.take = {.flag = "spadeup", .icon = "objectspade", .keepsTool = true},
                                           .testAt = TestAt::Click,
                                           .success = PlayFrom{2},
                                           .run = {.stops = {43}, .sounds = {{9, "snowthump"}, {29, "snowthump"}}}}));

    // The flag pole: the flag holder's take starts its first leg, the pole button each further one; at
    // the top it sends the flag soldier off. The button shows only between the legs, once the flag is up.
    rt::Behaviour holder = itemTarget(s, {.take = {.flag = "flagup", .icon = "objectflag"},
                                          .testAt = TestAt::Click,
                                          .success = PlayOn{},
                                          .toContainer = 3});
    holder.frame(2, [](rt::Clip& c) {
        c.stop();
        c.up(1).play();
        c.playSound("splatsoftwav");
    });
    r.bind("flaghold_6286", std::move(holder));
    r.bind("flagall_6281", rideClip(s, {.stops = {1, 50, 51, 101},
                                     .run = {.cues = {{101, {.sibling = "soldier2", .frame = 3}}},
                                             .sounds = {{2, "wheelsqueal"}, {52, "wheelsqueal"}}}}));
    r.bind("buttonflag_6285", stepControl({.form = StepForm::Parent, .startsHitArea = false}));

    // The soldiers. The guard and the finale soldier have no refusal clip: refused, they wait again.
    r.bind("soldierallscene_6339", wantingCharacter(s, {.take = {.flag = "beretup", .icon = "objectberet"},
                                                        .success = PlayFrom{3},
                                                        .backOnRefusal = true,
                                                        .run = {.stops = {79}, .sounds = {{3, "splatsoftwav"}}}}));
    r.bind("soldierbedall_6325", wantingCharacter(s, {.take = {.flag = "foodup", .icon = "objectfood"},
                                                      .run = {.sounds = {{3, "splatsoftwav"}}},
                                                      .toContainer = 3}));
    r.bind("soldierinbed2show_6328", refusalClip({.endFrame = 28}));
    // Clicked before the flag is up, the flag soldier waits on frame 2 until the pole sends him off.
    rt::Behaviour flagSoldier = movableScenery(s, {.stopFrame = 2});
    addRun(flagSoldier, {.stops = {66}, .sounds = {{3, "splatsoftwav"}}});
    r.bind("soldierflagstand_6297", std::move(flagSoldier));
    // The finale runs once, on frame 3; the soldier then loops from "loop", after it.
    r.bind("soldierallstand_6228",
           wantingCharacter(s, {.take = {.flag = "bulletsup", .doneFlag = "bulletsdone", .icon = "objectbullets"},
                                .success = PlayFrom{3},
                                .backOnRefusal = true,
                                .finale = {.frame = 3,
                                           .finale = {.pose = 11},
                                           .stop = false,
                                           .sound = "splatsoftwav",
                                           .loopFrame = 139,
                                           .loopLabel = "loop"}}));

    // View openers and the gate, which only the keypad opens.
    r.bind("gateall_6222",
           lockedDoor({.rattleEnd = 15, .opening = {.stops = {87}, .sounds = {{42, "unlock"}}}}));
    r.bind("keypadbuty_6224", viewOpener({.view = "army01keypad", .toContainer = 3}));
    r.bind("closet_6313", viewOpener({.view = "army05puzzle", .run = {.stops = {9}, .sounds = {{2, "unlock"}}}}));
    r.bind("crateallcopy3_6331",
           viewOpener({.view = "army06puzzle", .run = {.stops = {16}, .sounds = {{2, "unlock"}}}}));
    r.bind("cabindoor_6348", viewOpener({.view = "army08puzzle", .run = {.stops = {20}, .sounds = {{2, "unlock"}}}}));
    r.bind("papercopy2_6383", viewOpener({.view = "army02notes"}));
    r.bind("tablecopy_6338", viewOpener({.view = "army06notes"}));
    r.bind("bootmove_6272", movableScenery(s, {.sound = "unlock", .stopFrame = 12}));
    r.bind("treeall_6261", movableScenery(s, {.sound = "branchwav", .stopFrame = 14}));

    // The close-up views, each closed by its cross back to its opener's room.
    const std::pair<const char*, const char*> panels[] = {
        {"puzzlecabinet_6444", "army05"}, {"puzzlecrate_6425", "army06"},  {"puzzletower_6432", "army08"},
        {"puzzleNOTES2_6451", "army02"},  {"puzzleNOTES_6452", "army06"},
    };
    for (const auto& [symbol, room] : panels)
        r.bind(symbol, closeupPanel({.returnLabel = room, .hitArea = "crossbutton"}));
    r.bind("dialpress_s38", runClip({.stops = {1}}));  // a dial's press look: plays once, rests on frame 1

    const Dial closet[] = {{"squarecabonet01_6445", "arrow01", 5},
                           {"squarecabonet02_6448", "arrow02", 8},
                           {"squarecabonet03_6449", "arrow03", 7}};
    for (const Dial& d : closet) r.bind(d.symbol, dial(d, 9, "button1", ""));
    const Dial crate[] = {{"squarecrate01_6426", "cratenumber01", 3},
                          {"squarecrate02_6427", "cratenumber02", 5},
                          {"squarecrate03_6428", "cratenumber03", 6},
                          {"squarecrate04_6429", "cratenumber04", 2}};
    for (const Dial& d : crate) r.bind(d.symbol, dial(d, 6, "button", ""));
    const Dial tower[] = {{"squaregrey01_6440", "armybase01", 2}, {"squaregrey02_6441", "armybase02", 4},
                          {"squaregrey03_6442", "armybase03", 8}, {"squaregrey04_6443", "armybase04", 3},
                          {"squaregrey05_6433", "armybase05", 5}, {"squaregrey06_6437", "armybase06", 2},
                          {"squaregrey07_6438", "armybase07", 7}, {"squaregrey08_6439", "armybase08", 6}};
    for (const Dial& d : tower) r.bind(d.symbol, dial(d, 8, "buttong", "screw"));
    r.bind("squarecabinetspace_6447", check("screwwav", numbered("arrow", 3), "closetgg", "unlock", "army05"));
    r.bind("squarecratespace_6430", check("screwwav", numbered("cratenumber", 4), "crate", "", "army06"));
    r.bind("squarecratespacegrey_6435", check("screw", numbered("armybase", 8), "tower", "", "army08"));

    // The keypad: 5 6 7 9 3 on the five-place display opens the gate from "unlock".
    r.bind("puzzle3copy6_6411",
           keypadPanel({.code = {"squaregood2copy4_6418", "squaregood3copy4_6419", "squaregood3copy2_4176",
                                 "squaregood4copy2_4177", "squaregood5_4178"},
                        .close = "crossbutton",
                        .room = "army01",
                        .opens = {.from = From::Container, .path = "scene1.gate", .label = "unlock"}}));
}

}  // namespace game
