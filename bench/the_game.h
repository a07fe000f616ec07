#pragma once
// The game's assets and behaviours, loaded once for every benchmark of this program.
#include "app/game_units.h"
#include "platform/assets.h"
#include "platform/behaviour.h"

namespace bench {

inline const rt::AssetLibrary& gameAssets() {
    // Every stage file read up front, so that no benchmark times the first read of its stage.
    static const rt::AssetLibrary lib = [] {
        rt::AssetLibrary l = rt::loadAssetDirectory(MS_ASSETS_DIR);
        l.loadAll();
        return l;
    }();
    return lib;
}

inline const rt::Registry& gameRegistry() {
    static const rt::Registry reg = [] {
        rt::Registry r;
        game::registerGame(r);
        return r;
    }();
    return reg;
}

}  // namespace bench
