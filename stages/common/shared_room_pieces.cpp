#include "stages/common/shared_room_pieces.h"

#include "platform/clip.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/item_hotspot.h"
#include "stages/common/locked_door.h"
#include "stages/common/step_control.h"

namespace game {

void bindSharedRoomPieces(rt::Registry& r) {
    // A wall door that only rattles at a click and opens from "unlock", which another clip sends it to.
    r.bind("walldoor_1917", lockedDoor({.rattleEnd = 12, .opening = {.stops = {30}, .sounds = {{19, "unlock"}}}}));
    // A door of the same kind opened from "open", with a key behind it.
    r.bind("keydoor_s27", lockedDoor({.rattleEnd = 10, .opening = {.stops = {22}, .sounds = {{12, "unlock"}}}}));

    r.bind("buttg_1702", pressAnimation("screw"));
    r.bind("button01_3220", pressAnimation("screwwav"));
    // The silent press look of the lock squares of stages 30 and 32, which sound by themselves.
    r.bind("squarepress_s30", runClip({.stops = {1}}));

    // The pull control sits on a fitted lever's fitted frames only, so a lever without its item cannot be
    // pulled; a press plays the lever on, whose own run sounds and tests.
    r.bind("buttonlever_2951", stepControl({.form = StepForm::Parent,
                                            .sound = "",
                                            .event = rt::Pointer::Press,
                                            .startsHitArea = false}));
    // The step control inside a lock square: a release turns the square, which sounds by itself.
    r.bind("Symbol20_4339", stepControl({.form = StepForm::Parent, .sound = "", .startsHitArea = false}));

    // Inside a clip that waits for water: poured, it empties the water icon and plays that clip on.
    r.bind("powerboxcopy_4116",
           itemHotspot(kFlagsOnContainer, {.items = {{.flag = "waterup", .icon = "objectwater"}}}));
}

}  // namespace game
