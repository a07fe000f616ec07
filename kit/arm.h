#pragma once
// Arming a hit area: its hand cursor, and a handler that acts on the clip that owns the hit area.
#include <functional>
#include <string>

#include "platform/clip.h"

namespace game {

// Makes the child `hitArea` of `owner` show a hand cursor and run `fn` on `owner` at `event`, under the
// handler name `handler`: arming it again under the same name keeps one handler.
void arm(rt::Clip& owner, const std::string& hitArea, rt::Pointer event, const std::string& handler,
         std::function<void(rt::Clip& owner)> fn);

// The usual arming: a release on `hitArea` plays its owner on.
void armPlayOn(rt::Clip& owner, const std::string& hitArea = "playnowbutton", const std::string& handler = "playNow");

// Frame scripts: the clip stops; with `restUntilTapped` a release on its `playnowbutton` plays it on.
void rest(rt::Clip& c);
void restUntilTapped(rt::Clip& c);

}  // namespace game
