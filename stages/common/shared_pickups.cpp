#include "stages/common/shared_pickups.h"

#include "stages/common/conventions.h"
#include "stages/common/counted_pickup.h"
#include "stages/common/pickup.h"

namespace game {

void bindSharedPickups(rt::Registry& r) {
    // Stage 1's lever pickup acts behind GameRoot's guard, which stays open throughout play; stage 2's
    // key pickup, nested, has no guard.
    r.bind("leverpickup_978", pickup(kFlagsOnGameRoot, {.icon = "objectlever", .show = ShowIcon::Play}));
    r.bind("keypickup_1057", pickup(kFlagsOnGameRoot, {.guard = Guard::None, .toContainer = 3, .icon = "objectkey"}));

    // Stages 5 to 9: nested pickups that play the flash on from where it rests, at the end of a pick run;
    // stage 6's lever pickup and stage 9's lever pickup in the room holder send it to frame 2.
    const StageConventions& s5 = kFlagsOnGuardedContainer;
    r.bind("keypickup_1462",
           pickup(s5, {.toContainer = 3, .icon = "objectkey", .flash = Flash::PlayOn, .pickedFrame = 9}));
    r.bind("keyp_icku_1868",
           pickup(s5, {.toContainer = 3, .icon = "objectkey", .flash = Flash::PlayOn, .pickedFrame = 7}));
    r.bind("leverpickup_1560", pickup(s5, {.toContainer = 3, .icon = "objectlever", .pickedFrame = 7}));
    r.bind("leverpicukkup_1915", pickup(s5, {.icon = "objectlever", .pickedFrame = 7}));

    // Stages 13 on: no guard.
    const StageConventions& s = kFlagsOnContainer;
    struct Shared {
        const char* symbol;
        Pickup pickup;
    };
    const Shared pickups[] = {
        // Key pickups: nested after a pick run (14, 16), nested (25, 36), two levels deep (39), in a room (41).
        {"keypickupcopy5_2549", {.toContainer = 3, .icon = "objectkey", .flash = Flash::PlayOn, .pickedFrame = 8}},
        {"keypickupcopy6_2715", {.toContainer = 3, .icon = "objectkey", .flash = Flash::PlayOn, .pickedFrame = 6}},
        {"keypickupcopy12_4101", {.toContainer = 3, .icon = "objectkey", .show = ShowIcon::Play}},
        {"keypickup2copy_5950", {.toContainer = 3, .icon = "objectkey"}},
        {"keypickup5copy_6505", {.toContainer = 4, .icon = "objectkey"}},
        {"keypickup5copy3_6945", {.icon = "objectkey"}},
        // Lever pickups: nested after a pick run (13), nested (18), in a room (36).
        {"leverpickup_2405", {.toContainer = 3, .icon = "objectlever", .flash = Flash::PlayOn, .pickedFrame = 7}},
        {"leverpickupcopy_2944", {.toContainer = 3, .icon = "objectlever", .show = ShowIcon::Play}},
        {"leverpickupcopy2_5929", {.icon = "objectlever"}},
        // The hat and knob pickups of stage 19, stage 27's knob pickup, the sword pickups of 21 and 29,
        // stage 35's mask pickup.
        {"hatpickup_3145", {.toContainer = 3, .icon = "objecthat", .show = ShowIcon::Play}},
        {"knobpickup_3190", {.icon = "objectknob", .show = ShowIcon::Play}},
        {"knobpickup_4440", {.toContainer = 3, .icon = "objectknob"}},
        {"knightswordpickup_3474", {.icon = "objectsword", .show = ShowIcon::Play}},
        {"swordpickup_4732", {.toContainer = 3, .icon = "objectsword"}},
        {"maskpickup_5742", {.toContainer = 3, .icon = "objectmask"}},
    };
    for (const Shared& p : pickups) r.bind(p.symbol, pickup(s, p.pickup));

    // Stage 19's coins step the coin counter: one in a room, one nested a level deeper.
    r.bind("coinpickup2_3175", countedPickup({.counter = "objectcoin"}));
    r.bind("coinpickup_3130", countedPickup({.counter = "objectcoin", .toContainer = 3}));
}

}  // namespace game
