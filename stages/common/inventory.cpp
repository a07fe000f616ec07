/*
 * Builds the inventory panel and the flash beside it. The panel's state is its frame: clicks and
 * icons only move it, and the script of the frame it enters does the rest, clearing flags on frame
 * 1 and popping on frames 2 and 3. The stage's conventions choose how the two clicks move it and
 * which of them are guarded.
 */
#include "stages/common/inventory.h"

#include "kit/arm.h"
#include "platform/clip.h"
#include "stages/common/stage_reach.h"

namespace game {

rt::Behaviour stageInventory(const StageConventions& s, const StageInventory& p) {
    const InventoryClicks k = s.inventory;
    // A click the stage leaves unguarded gets Guard::None, which guardLets passes without reading
    // a flag.
    const Guard openGuard = k.openGuarded ? s.keeper : Guard::None;
    const Guard closeGuard = k.closeGuarded ? s.keeper : Guard::None;
    rt::Behaviour b;
    b.role(kInventory);
    reachesContainer(b, 1);
    b.frame(1, [p, flags = s.flags, open = k.open, openGuard](rt::Clip& c) {
        c.stop();
        rt::Clip& holder = flagHolder(flags, c.up(1));
        for (const std::string& flag : p.heldFlags) holder.set(flag, false);
        arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [open, openGuard](rt::Clip& self) {
            if (!guardLets(openGuard, self, 1)) return;
            // From frame 1 all three ways lead to frame 2, whose script stops the clip.
            switch (open) {
                case InventoryOpen::Play: self.play(); break;
                case InventoryOpen::StepOn: self.nextFrame(); break;
                case InventoryOpen::Frame2: self.gotoAndStop(2); break;
            }
        });
    });
    b.frame(2, [close = k.close, closeGuard](rt::Clip& c) {
        c.stop();
        arm(c, "playnowbutton2", rt::Pointer::Release, "playNow2", [close, closeGuard](rt::Clip& self) {
            if (!guardLets(closeGuard, self, 1)) return;
            // The two ways differ on frame 3: going to frame 1 clears the held flags, while one
            // frame back is frame 2, which leaves the item selected.
            if (close == InventoryClose::Frame1)
                self.gotoAndStop(1);
            else
                self.prevFrame();
        });
        c.playSound("pop");
    });
    b.frame(3, [](rt::Clip& c) {
        c.stop();
        // Sounds are played by name, so the pop sounds here even when an icon reached from the closed
        // inventory brings it straight to this frame.
        c.playSound("pop");
    });
    return b;
}

// Frame 2 has no stop, so a go-to-and-stop there would sound the ding and leave the flash
// standing.
rt::Behaviour inventoryFlash() {
    return rt::Behaviour{}
        .frame(1, [](rt::Clip& c) { c.stop(); })
        .frame(2, [](rt::Clip& c) { c.playSound("ding2"); });
}

}  // namespace game
