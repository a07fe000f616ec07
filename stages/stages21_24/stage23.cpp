// Stage 23, the metro station: five coins for the newspaper machine, the newspaper for the lady, who
// steps aside from the key; the key for the toilet door, the wall safe's keypad for the toilet paper,
// the paper for the mud over the ticket; and the train loop, whose doors let the man with his ticket
// board at their next opening, and whose last train leaves with him.
#include "platform/clip.h"
#include "stages/common/closeup_view.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/finale.h"
#include "stages/common/item_icon.h"
#include "stages/common/item_target.h"
#include "stages/common/keypad.h"
#include "stages/common/movable_scenery.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/ride_clip.h"
#include "stages/common/stage_opener.h"
#include "stages/common/stage_reach.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/two_step_target.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard.
constexpr StageConventions kStage = kFlagsOnContainer.stage(23);

// The train comes in over frames 1 to 50, stops on 51 and opens its doors, which play it on once they
// have shut. On 104, gone from the platform, it stays if the man has boarded; otherwise it runs on and
// round to bring the next train in.
rt::Behaviour train() {
    rt::Behaviour b =
        drivingClip({.frame = 51, .stops = true, .drives = {{.steps = 0, .path = "train", .plays = true}}});
    reachesContainer(b, 2);
    b.frame(104, [](rt::Clip& c) {
        if (StageReach{c, 2}.isTrue("dudedone")) c.stop();
    });
    return b;
}

// The doors open on frame 2, where the man walks in if he holds his ticket, shut on 53 and let the
// train leave on 73; they run on to their end and rest on frame 1 for the next train.
rt::Behaviour doors() {
    rt::Behaviour b = runClip({.stops = {1}, .sounds = {{2, "helidoor"}, {53, "helidoor"}}}).merge(reactionClip(73));
    reachesContainer(b, 3);
    b.frame(2, [](rt::Clip& c) {
        if (StageReach{c, 3}.isTrue("ticket")) c.up(2).at("coldude").gotoAndStop("walk");
    });
    return b;
}

// The man's walk into the train ends the stage; his boarding, noted last, lets the train leave for good.
rt::Behaviour walk() {
    rt::Behaviour b;
    addFinale(b, kStage, {.frame = 31, .finale = {.pose = 2}, .toRoot = 4});
    reachesContainer(b, 3);
    b.frame(31, [](rt::Clip& c) { StageReach{c, 3}.set("dudedone", true); });
    return b;
}

// The machine and the toilet door take their item on frame 2 and rattle either way; their run opens
// them, and without the item frame 9 sends them back.
rt::Behaviour opensWith(const std::string& flag, const std::string& doneFlag, const std::string& icon) {
    return itemTarget(kStage, {.take = {.flag = flag, .doneFlag = doneFlag, .icon = icon},
                               .testSound = kRattleAfterTest,
                               .run = {.stops = {22}, .sounds = {{12, "unlock"}}, .back = {{9, 1}}}});
}

rt::Behaviour arrowTo(const std::string& room, int toContainer = 2) {
    return navArrow(kStage, {.targetLabel = room, .toContainer = toContainer, .stepSound = "footstepsoftwav"});
}

rt::Behaviour nestedPickup(const std::string& icon) { return pickup(kStage, {.toContainer = 3, .icon = icon}); }

}  // namespace

void registerStage23(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene23_3711",
                      .rooms = {.frames = 6,
                                .flagsFalse = {"ticket", "coinsdone", "dudedone"},
                                .flagsTrue = {"numberscorrect"}},
                      .inventory = "inventorycopy24_3815",
                      .held = {{"newspaperup", "objectnews_3819"},
                               {"coinup", "objectcoin1_3824", Pieces{.doneFlag = "coinsdone", .count = 5}},
                               {"keyup"},
                               {"paperup", "objectpaper_3828"},
                               {"ticketup", "objectticket_3825"}},
                      .counter = "objectminimonkeycopy24_3829"});

    r.bind("tinymonkeyallscene2_3777", tinyMonkey(s, {.voice = "mm06"}));

    r.bind("arrowdirection1copy19_3742", arrowTo("metrostairs"));
    r.bind("arrowdirection2copy20_3745", arrowTo("metroupstairs"));
    r.bind("arrowdirection3copy12_3746", arrowTo("metro"));
    r.bind("arrowdirection4copy8_3749", arrowTo("metrotoilet", 3));

    r.bind("newspapermachine_3750", opensWith("coinup", "coinsdone", "objectcoin"));
    r.bind("newspickup_3752", nestedPickup("objectnews"));

    // The lady takes the newspaper and reads on to frame 77; without it her refusal clip brings her back.
    r.bind("ladyallscene_3778", wantingCharacter(s, {.take = {.flag = "newspaperup", .icon = "objectnews"},
                                                     .success = PlayFrom{3},
                                                     .run = {.stops = {77}, .sounds = {{3, "splatsoftwav"}}}}));
    r.bind("ladyallstandshow_3786", refusalClip({.endFrame = 27}));

    r.bind("wcdoor_3747", opensWith("keyup", "", "objectkey"));

    // The wall safe opens its keypad's view; the keypad's right code plays it open.
    r.bind("wallsafe_3792", viewOpener({.view = "toiletpuzzle", .run = {.stops = {13}, .sounds = {{2, "unlock"}}}}));
    r.bind("puzzle3copy_3838",
           keypadPanel({.code = {"squaregood_3844", "squaregood2_3845", "squaregood3_3846", "squaregood4_3847"},
                        .room = "metrotoilet",
                        .opens = {.path = "scene1.safe"}}));
    r.bind("toiletpaperpickup_3795", nestedPickup("objectpaper"));

    // The mud takes the toilet paper in its click, without it does nothing, and shows the ticket.
    r.bind("mud_3797", twoStepTarget(s, {.steps = {{.flag = "paperup", .icon = "objectpaper"}},
                                         .run = {.stops = {22}, .sounds = {{2, "fallin"}}}}));
    r.bind("ticketg_3798", nestedPickup("objectticket"));

    // The waiting man takes the ticket and holds it until the doors open; without it he goes back to
    // waiting, so that he can take it later and never walks without it.
    r.bind("dudeallscene_3753", wantingCharacter(s, {.take = {.flag = "ticketup",
                                                              .icon = "objectticket",
                                                              .setsFlag = "ticket"},
                                                     .success = StopAt{"done"},
                                                     .backOnRefusal = true,
                                                     .run = {.stops = {4}, .sounds = {{3, "splatsoftwav"}}}}));
    r.bind("dudeallwalktrain_3767", walk());
    r.bind("trainscene_3720", train());
    r.bind("trainall_3721", doors());

    r.bind("toilet_3769", movableScenery(s, {.sound = "screwwav", .stopFrame = 10}));
    r.bind("tap_3773", movableScenery(s, {.sound = "waterdripfadeout", .stopFrame = 14}));
}

}  // namespace game
