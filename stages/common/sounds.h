#pragma once
// Sounds that many blocks and stages play by the same name.
#include <string>

namespace game {

inline const std::string kRattle = "rattlewav";  // a door, lid or lock tried, with its item or without

}  // namespace game
