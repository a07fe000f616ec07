/*
 * Scripts a clip whose frames from 3 on each stand for one held item. Entering such a frame raises
 * the item's flag on the parent and sends the parent's matching clip to frame 4. Frame 1 later
 * reads those flags, returns each flagged clip to frame 2 and lowers its flag. The flags are the
 * only link between the two steps, so both build the names through the same helpers.
 */
#include "shell/drag_inventory.h"

#include <array>
#include <string>

#include "platform/clip.h"

namespace game {

namespace {

// One item per frame from frame 3 on.
constexpr std::array<const char*, 68> kItems{
    "dagger",       "dynamite",      "flint",         "truckwheel",    "crowbar",      "wrench",
    "sledgehammer", "wirecutters",   "nightstick",    "baguette",      "lockkey",      "shurikens",
    "cable",        "hutkey",        "sheet",         "shells",        "tile",         "castlekey",
    "rat",          "seeds",         "dragonheart",   "axe",           "conductorsign", "hlinskokey",
    "lever",        "cowbell",       "horrorkey",     "bolt",          "wolflever",    "token",
    "piratekey",    "gaff",          "piratehat",     "cannonball",    "torch",        "ladder",
    "machete",      "tombstatue01",  "tombstatue02",  "tombstatue03",  "tombladder",   "eyeornament",
    "tombkey",      "pickaxe",       "crank",         "apple",         "trirocks",     "scarf",
    "treasuremap",  "pistol",        "graveshovel",   "stone1",        "stone2",       "redtowel",
    "woodenwheel",  "skullkey",      "skullgem01",    "skullgem02",    "skullgem03",   "shield",
    "hillkey",      "hook",          "pocketknife",   "candlestand",   "candlestandlit", "amulet",
    "antenna",      "spacekey",
};

std::string itemClip(const char* item) { return std::string("object_") + item; }
std::string heldFlag(const char* item) { return itemClip(item) + "up"; }

}  // namespace

rt::Behaviour dragInventoryBehaviour() {
    rt::Behaviour b;
    // Frame 1 puts back what its parent held; GameRoot holds no such items, so nothing passes.
    b.frame(1, [](rt::Clip& c) {
        c.set("mySplat", "pop");
        c.at("cross").setVisible(false);
        rt::Clip& holder = c.up(1);
        for (const char* item : kItems) {
            // No item is skipped after a match: entering one item's frame leaves earlier flags
            // raised, so several can be set.
            if (!holder.isTrue(heldFlag(item))) continue;
            holder.at(itemClip(item)).gotoAndStop(2);
            holder.set(heldFlag(item), false);
        }
    });
    b.frame(2, [](rt::Clip& c) { c.stop(); });
    for (size_t i = 0; i < kItems.size(); ++i) {
        const char* item = kItems[i];
        // Index 0, dagger, lands on frame 3 and index 67 on frame 70, so reordering the table
        // moves the scripts. The captured pointer is to a string literal, which outlives the loop.
        b.frame(static_cast<int>(i) + 3, [item](rt::Clip& c) {
            c.stop();
            rt::Clip& holder = c.up(1);
            holder.set(heldFlag(item), true);
            holder.at(itemClip(item)).gotoAndStop(4);
        });
    }
    return b;
}

}  // namespace game
