/*
 * Binds the shared keypad parts under their symbol names. One constant table feeds both the
 * binding loop and the accessor, so a row added to it is bound and also listed to the accessor's
 * callers.
 */
#include "stages/common/shared_keypad.h"

#include "stages/common/container_run.h"
#include "stages/common/keypad.h"

namespace game {
namespace {

// A key can have one row per display: key 1 has a silent and a sounding one, while keys 2, 4 and 8
// have no sounding row.
constexpr OverlayClass kOverlays[] = {
    // Silent, on the four-place display.
    {"squaregood4_3847", 1, ""},
    {"squaregood_3844", 2, ""},
    {"squaregood3_3846", 3, ""},
    {"squaregood3copy_4034", 4, ""},
    {"squaregood2_3845", 5, ""},
    {"squaregood4copy3_5778", 6, ""},
    {"squaregoodcopy3_5775", 7, ""},
    {"squaregoodcopy5_7850", 8, ""},
    {"squaregood2copy_4033", 9, ""},
    // Sounding, on the five-place display.
    {"squaregood2copy2_4175", 1, "screwwav"},
    {"squaregood5_4178", 3, "screwwav"},
    {"squaregood2copy4_6418", 5, "screwwav"},
    {"squaregood3copy4_6419", 6, "screwwav"},
    {"squaregood3copy2_4176", 7, "screwwav"},
    {"squaregood4copy2_4177", 9, "screwwav"},
};

}  // namespace

// The span points into the static table, so it stays valid after the call and callers need no
// copy.
std::span<const OverlayClass> sharedOverlays() { return kOverlays; }

void bindSharedKeypadParts(rt::Registry& r) {
    r.bind("keypadbutton_s23", runClip({.stops = {1}}));  // a key's press look: plays once, rests on frame 1
    r.bind("squaregrass01copy2_4028", keypadKey());
    r.bind("squaregrass01copy4_5771", keypadKey("screwwav"));
    r.bind("numbersg_3843", keypadDisplay(4));
    r.bind("numbersgcopy2_4173", keypadDisplay(5));
    for (const OverlayClass& o : kOverlays) r.bind(o.symbol, rightKeyOverlay(o.key, o.sound));
}

}  // namespace game
