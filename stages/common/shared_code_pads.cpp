/*
 * Binds the symbols of two code pads, each a close-up panel with dials and a key. Every dial is
 * given a wanted position and a flag name, and the key is given the list of flags it checks. Only
 * these names tie a key to its dials, so renaming a flag means changing both places.
 */
#include "stages/common/shared_code_pads.h"

#include <string>

#include "stages/common/check.h"
#include "stages/common/check_button.h"
#include "stages/common/closeup_view.h"
#include "stages/common/conventions.h"
#include "stages/common/cycling_piece.h"

namespace game {

namespace {

// Stage 5's pad: three dials of ten positions with a press look, and the space bar that opens the box.
void bindNurseryPad(rt::Registry& r) {
    const StageConventions& s = kFlagsOnGuardedContainer;
    // Takes the wanted position first and the flag second; the garage pad's helper takes them the
    // other way round.
    auto dial = [&s](int wanted, const std::string& flag) {
        return cyclingPiece(s, {.positions = 10, .marks = wantedFrame(wanted, flag), .wrap = 11, .sound = "screwwav",
                                .press = "butt"});
    };
    r.bind("puzzleall_1519", closeupPanel({.returnFrame = 3}));
    r.bind("buttonallstars_1524", dial(8, "square1"));
    r.bind("buttonallstars2_1526", dial(7, "square2"));
    r.bind("buttonallstars3_1527", dial(5, "square3"));
    // The key tests just the flags listed here, so a further dial would need its flag added to
    // this list to count towards opening the box.
    r.bind("buttonallspacebar_1528",
           checkButton(s, {.clickSound = "screwwav",
                           .press = "butt",
                           .check = {.lock = {.flags = {"square1", "square2", "square3"}},
                                     .opens = {.from = From::Container, .path = "scene1.box", .containerFrame = 3}},
                           .run = {.back = {{11, 1}}}}));
}

// Stage 12's pad: four dials of ten positions, and the enter key that opens the garage door.
void bindGaragePad(rt::Registry& r) {
    const StageConventions& s = kFlagsOnContainer;
    auto dial = [&s](const std::string& flag, int wanted) {
        CyclingPiece p = codeDial(10, wanted, flag);
        // Overrides what codeDial chose, so that these dials use 11, one past their ten positions,
        // as the nursery dials do.
        p.wrap = 11;
        return cyclingPiece(s, p);
    };
    r.bind("puzzleallcopy2_2359", closeupPanel({.returnFrame = 3, .playOnReturn = true}));
    r.bind("buttonallstars01_2364", dial("square1", 4));
    r.bind("buttonallstars02_2368", dial("square2", 3));
    r.bind("buttonallstars03_2369", dial("square3", 9));
    r.bind("buttonallstars04_2370", dial("square4", 7));
    r.bind("buttonallspacebarcopy2_2366",
           checkButton(s, enterKey({"square1", "square2", "square3", "square4"}, "garagedoor", 3)));
}

}  // namespace

void bindSharedCodePads(rt::Registry& r) {
    bindNurseryPad(r);
    bindGaragePad(r);
}

}  // namespace game
