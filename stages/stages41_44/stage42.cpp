// Stage 42, the snowland world: twenty lights, ten snowflakes and seven single items for the skater kid,
// the scarf man, the devil, the yak, the ice queen, the cage and the chest; four locks (the ice box's
// santa buttons, the devil door's and the side door's circles, the ice castle door's symbol buttons);
// and the tree that the decorator readies with the twenty lights and the star crowns. Every click of the
// stage is held back by the scene container's guard.
#include <string>
#include <vector>

#include "stages/common/check.h"
#include "stages/common/check_button.h"
#include "stages/common/closeup_view.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/counted_pickup.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/driven_clip.h"
#include "stages/common/finale.h"
#include "stages/common/item_icon.h"
#include "stages/common/item_target.h"
#include "stages/common/movable_scenery.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/stage_opener.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/waiting_run.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags and its guard, and every click tests the guard.
constexpr StageConventions kStage = kEveryClickGuarded.stage(42);

rt::Behaviour arrowTo(const std::string& room, const std::string& step, int toContainer = 2) {
    return navArrow(kStage, {.targetLabel = room, .toContainer = toContainer, .stepSound = step, .soundFirst = true});
}

rt::Behaviour itemPickup(const std::string& icon, int toContainer = 2) {
    return pickup(kStage, {.toContainer = toContainer, .icon = icon});
}

// A character without a refusal of its own goes back to waiting when refused, so the item can come later.
WantingCharacter wanting(const std::string& flag, const std::string& icon, int stopsOn) {
    return {.take = {.flag = flag, .icon = icon},
            .success = stopsOn > 3 ? Success{PlayFrom{3}} : Success{StopAt{3}},
            .backOnRefusal = true,
            .run = {.stops = {stopsOn}, .sounds = {{3, "splat"}}}};
}

// A lock piece of a view: each guarded release plays `screw` and steps it, from its last position to 1.
rt::Behaviour viewPiece(int positions, std::vector<FlagMark> marks) {
    return cyclingPiece(kStage, {.positions = positions, .marks = std::move(marks), .sound = "screw"});
}

// A view's check, guarded like every click of the stage; its frame 2 plays `screw`.
rt::Behaviour lockCheck(std::vector<std::string> code, const std::string& opener, const std::string& room) {
    CheckButton check = viewCheck(std::move(code), opener, room);
    check.run.sounds[2] = "screw";
    return checkButton(kStage, check);
}

rt::Behaviour panel(const std::string& room) {
    return closeupPanel({.returnLabel = room, .hitArea = "playnowbutton", .guard = Guard::Container});
}

rt::Behaviour opener(const std::string& view, int unlockSound, int openFrame) {
    return viewOpener({.view = view, .guard = Guard::Container,
                       .run = {.stops = {openFrame}, .sounds = {{unlockSound, "unlock"}}}});
}

// The tree: it listens to nothing until the decorator plays it to frame 2; there the star, given by a
// guarded click, plays it on to the finale, which lights the tree first.
rt::Behaviour tree() {
    rt::Behaviour b = itemTarget(kStage, {.take = {.flag = "starup", .icon = "objectstar"},
                                          .testAt = TestAt::Click,
                                          .waitFrame = 2,
                                          .success = PlayOn{}});
    addRun(b, {.cues = {{3, {.sibling = "lights"}}}});
    addFinale(b, kStage, {.frame = 3, .finale = {.pose = 15}});
    return b;
}

}  // namespace

void registerStage42(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene42_7062",
                      .rooms = {.frames = 12,
                                .flagsFalse = {"symbol01", "symbol02", "symbol03", "symbol04", "symbol05", "symbol06",
                                               "devil01", "devil02", "devil03", "skaterdone", "lightsdone",
                                               "snowflakesdone"},
                                .roomSounds = {{11, {"firefadeout"}}},
                                // The cliff lock's view shows the circle panel on its cliff page.
                                .drives = {{12, {{.steps = 0, .path = "puzzle", .frame = 2}}}},
                                .showsPointer = true},
                      .inventory = "inventorycopy43_7297",
                      .held = {{"skatesup", "objectskates_7310"},
                               {"lightsup", "objectlights_7308",
                                Pieces{.doneFlag = "lightsdone", .count = 20, .extraStops = {22}}},
                               {"scarfup", "objectscarf_7301"},
                               {"forkup", "objectfork_7305"},
                               {"wheelup", "objectwheelcopy2_7309"},
                               {"snowflakesup", "objectsnowflakes_7307",
                                Pieces{.doneFlag = "snowflakesdone", .count = 10, .extraStops = {12}}},
                               {"hayup", "objecthay_7306"},
                               {"starup", "objectstarcopy6_7317"},
                               {"keyup", "objectkeycopy24_7318"}},
                      .counter = "objectminimonkeycopy43_7319",
                      .tailEnd = 13});

    // The torch's icon: the stage's inventory does not list its flag.
    r.bind("objecttorchcopy3_7311", itemIcon(s, {.flag = "torchup"}));

    const struct {
        const char* symbol;
        const char* voice;
        int toContainer;
    } monkeys[] = {{"tinymonkeyallscene2copy18_7241", "mm12", 2}, {"tinymonkeyallscene7copy2_7258", "mm02", 2},
                   {"tinymonkeyallscene_2bb_7137", "mm12", 3},    {"tinymonkeyallscene_2bcopy5_7141", "mm09", 3},
                   {"tinymonkeyallscene_2copy39_7104", "mm03", 3}};
    for (const auto& m : monkeys) r.bind(m.symbol, tinyMonkey(s, {.voice = m.voice, .toContainer = m.toContainer}));

    r.bind("skatespickup_7089", itemPickup("objectskates", 3));
    r.bind("scarfpickup_7171", itemPickup("objectscarf"));
    r.bind("forkpickup_7239", itemPickup("objectfork"));
    r.bind("haypickup_7237", itemPickup("objecthay"));
    r.bind("wheelpickupcopy2_7240", itemPickup("objectwheel"));
    r.bind("keypickup5copy4_7234", itemPickup("objectkey", 3));
    r.bind("starpickup_7223", itemPickup("objectstar", 3));
    // The lights and snowflakes step their counters at once, so that two picked within one tick both count:
    // the tree decorator wants all twenty, the ice queen all ten.
    r.bind("lightpickup_7070", countedPickup({.counter = "objectlights", .toContainer = 3, .guard = Guard::Container}));
    r.bind("snowflakepickup_7064", countedPickup({.counter = "objectsnowflakes", .guard = Guard::Container}));

    r.bind("arrowdirectionsanta1_7077", arrowTo("santa1", "snowthump"));
    r.bind("arrowdirectionsanta3_7072", arrowTo("santa2", "snowthump"));
    r.bind("arrowdirectionsanta4b_7170", arrowTo("santa3", "footstep", 3));  // the open devil door's
    r.bind("arrowdirectionsanta5_7092", arrowTo("santa4", "snowthump"));
    r.bind("arrowdirectionsanta4bb_7086", arrowTo("santa4b", "snowthump"));
    r.bind("arrowdirectionsanta6_7124", arrowTo("santa5", "snowthump"));
    r.bind("arrowdirectionsanta7_7158", arrowTo("santa6", "footstep", 3));  // the open ice castle door's
    r.bind("arrowdirectionsanta9_7215", arrowTo("santa7", "footstepwood"));

    r.bind("snowmove_7067", movableScenery(s, {.sound = "snowthump", .stopFrame = 11}));
    r.bind("treemove3_7074", movableScenery(s, {.sound = "branch", .stopFrame = 14}));

    // The skater kid sets the container's `kid` skating, where the room shows it, and marks it done, so
    // that a `kid` shown anew skates at once.
    WantingCharacter skater = wanting("skatesup", "objectskates", 3);
    skater.take.drives = {{.steps = 2, .path = "kid", .frame = 3, .plays = true, .ifShown = true}};
    skater.take.setsFlag = "skaterdone";
    r.bind("skatrkidall_7078", wantingCharacter(s, skater));
    r.bind("kidskating_7379", waitingRun({.flag = "skaterdone", .lastFrame = 334}));

    r.bind("bdudeallscene_7094", wantingCharacter(s, {.take = {.flag = "scarfup", .icon = "objectscarf"},
                                                      .success = PlayFrom{3},
                                                      .run = {.stops = {51}, .sounds = {{3, "splat"}}}}));
    r.bind("bdudeall2show_7102", refusalClip({.endFrame = 38}));
    r.bind("devilallscene_7172", wantingCharacter(s, wanting("forkup", "objectfork", 62)));
    r.bind("yakscene_7185", wantingCharacter(s, wanting("hayup", "objecthay", 3)));
    WantingCharacter queen = wanting("snowflakesup", "objectsnowflakes", 62);
    queen.take.doneFlag = "snowflakesdone";
    r.bind("icequeenscene_7197", wantingCharacter(s, queen));
    WantingCharacter decorator = wanting("lightsup", "objectlights", 62);
    decorator.take.doneFlag = "lightsdone";
    decorator.take.drives = {{.steps = 1, .path = "tree", .plays = true}};
    r.bind("russianall_7224", wantingCharacter(s, decorator));
    r.bind("treeall_7216", tree());
    r.bind("treelights_s42", drivenClip({.stopFrame = 10}));

    // The cage and the chest rattle on their test, with the item too.
    r.bind("cageall_7125", itemTarget(s, {.take = {.flag = "wheelup",
                                                   .icon = "objectwheel",
                                                   .drives = {{.steps = 0, .path = "chain", .plays = true}}},
                                          .testSound = {.name = "rattle", .afterTest = true},
                                          .success = PlayFrom{"up"},
                                          .run = {.stops = {70},
                                                  .sounds = {{20, "platformmovingwav"}},
                                                  .back = {{12, 1}}}}));
    r.bind("chain_s42", drivenClip({.stopFrame = 20}));
    r.bind("chesrscene_7220", itemTarget(s, {.take = {.flag = "keyup", .icon = "objectkey"},
                                             .testSound = {.name = "rattle", .afterTest = true},
                                             .success = PlayFrom{"unlock"},
                                             .run = {.stops = {21}, .sounds = {{12, "unlock"}}, .back = {{9, 1}}}}));

    // The ice box and its santa buttons.
    r.bind("boxice_7087", opener("santa3puzzle", 18, 27));
    r.bind("puzzlesanta1_7340", panel("santa3"));
    r.bind("santabutton01_7347", viewPiece(5, wantedFrame(3, "santadone01")));
    r.bind("santabutton02_7351", viewPiece(5, wantedFrame(4, "santadone02")));
    r.bind("santabutton03_7352", viewPiece(5, wantedFrame(2, "santadone03")));
    r.bind("santabutton04_7353", viewPiece(5, wantedLast(5, "santadone04")));
    r.bind("squaresantatick_7345",
           lockCheck({"santadone01", "santadone02", "santadone03", "santadone04"}, "icedoor", "santa3"));

    // The devil door and the side door share a panel: the devil circles on its frame 1, the cliff
    // circles on its frame 2.
    r.bind("helldoor_7138", opener("santa5puzzle", 12, 26));
    r.bind("sidedoor_7135", opener("santa5puzzle2", 12, 26));
    r.bind("puzzlesanta2_7354", panel("santa5"));
    r.bind("circle01_7357", viewPiece(4, wantedFrame(3, "devil01")));
    r.bind("circle02_7360", viewPiece(4, wantedLast(4, "devil02")));
    r.bind("circle03_7363", viewPiece(4, wantedFrame(2, "devil03")));
    r.bind("squaresantatickgrey_7355", lockCheck({"devil01", "devil02", "devil03"}, "devildoor", "santa5"));
    r.bind("circle01press_7369", viewPiece(6, wantedLast(6, "circle01")));
    r.bind("circle02press_7371", viewPiece(6, wantedFrame(5, "circle02")));
    r.bind("circle03press_7372", viewPiece(6, wantedFrame(4, "circle03")));
    r.bind("squaresantatickgrey2_7367", lockCheck({"circle01", "circle02", "circle03"}, "cliffdoor", "santa5"));

    // The ice castle door tests its symbol buttons itself, rattling on every click.
    const struct {
        const char* symbol;
        int right;
        const char* flag;
    } symbols[] = {{"buttoncode_7164", 2, "symbol01"},  {"buttoncode2_7162", 4, "symbol02"},
                   {"buttoncode3_7159", 3, "symbol03"}, {"buttoncode4_7161", 4, "symbol04"},
                   {"buttoncode5_7163", 3, "symbol05"}, {"buttoncode6_7165", 2, "symbol06"}};
    for (const auto& b : symbols)
        r.bind(b.symbol, cyclingPiece(s, {.positions = 4,
                                          .marks = b.right == 4 ? wantedLast(4, b.flag) : wantedFrame(b.right, b.flag),
                                          .press = "buttong"}));
    r.bind("icedoorcastle_7166",
           checkButton(s, {.check = {.frame = 3,
                                     .lock = {.flags = {"symbol01", "symbol02", "symbol03", "symbol04", "symbol05",
                                                        "symbol06"}},
                                     .opens = {.from = From::Self, .label = "unlock"}},
                           .run = {.sounds = {{2, "rattle"}, {21, "unlock"}}, .back = {{12, 1}}},
                           .openFrame = 30}));
}

}  // namespace game
