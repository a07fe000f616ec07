#include "stages/common/scene_container.h"

#include "platform/clip.h"

namespace game {

rt::Behaviour sceneContainer(const SceneContainer& p) {
    rt::Behaviour b;
    for (int room = 1; room <= p.rooms; ++room) {
        std::vector<std::string> sounds;
        if (auto it = p.roomSounds.find(room); it != p.roomSounds.end()) sounds = it->second;
        b.frame(room, [sounds](rt::Clip& c) {
            c.stop();
            for (const std::string& s : sounds) c.playSound(s);
        });
    }
    return b;
}

}  // namespace game
