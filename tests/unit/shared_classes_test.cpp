// The classes that several stages place have one home: their assets in assets/shared, read with the
// core so any stage may place them, and their behaviour bound by the common stage classes, never by a
// stage unit. The classes stages 13 to 44 share are there before those stages are built.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_units.h"
#include "dressup/dressup.h"
#include "menus/menus.h"
#include "platform/assets.h"
#include "platform/behaviour.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "shell/shell.h"
#include "stages/common/common_classes.h"
#include "test_game.h"

namespace {

bool inSharedFile(const rt::AssetLibrary& lib, const std::string& symbol) {
    auto it = lib.onDemand.fileOfClass.find(symbol);
    return it != lib.onDemand.fileOfClass.end() && it->second.find("shared/") != std::string::npos;
}

TEST(SharedClasses, EachIsReadWithTheCoreAndBoundByTheCommonClasses) {
    // The shared classes of stages 13 to 44, as the stages that use them will look for them.
    const char* const later[] = {
        // item icons and coin counters
        "objectcoffingkey_5973", "objecttorchcopy2_7025", "objectlevercopy3_2456", "objectsaw_2570",
        "objectspade_2575", "objectkey2_2805", "objectknife_2796", "objectcoin_2800", "objectwheel_3064",
        "objecthat_3199", "objectknob_3195", "objectcoin_3200", "objectsword_3540", "objectchocolate_4012",
        "objectwater_4158", "objectcrowbar_5424", "objectmask_5757",
        // pickups
        "keypickupcopy5_2549", "keypickupcopy6_2715", "keypickupcopy12_4101", "keypickup2copy_5950",
        "keypickup5copy_6505", "keypickup5copy3_6945", "leverpickup_2405", "leverpickupcopy_2944",
        "leverpickupcopy2_5929", "coinpickup2_3175", "coinpickup_3130", "hatpickup_3145", "knobpickup_3190",
        "knobpickup_4440", "knightswordpickup_3474", "swordpickup_4732", "maskpickup_5742",
        // room-holder arrows, controls, press animation, hotspot
        "arrowdirection2copy14_3043", "arrowdirection1copy14_3165", "arrowdirection3copy8_3162",
        "arrowdirection4copy4_3170", "arrowdirection1copy16_3449", "arrowdirection5_3653", "arrowdirection6_3654",
        "buttonlever_2951", "Symbol20_4339", "button01_3220", "powerboxcopy_4116",
        // pooled from stages 1 to 12
        "tinymonkeyallscene_4_1158", "tinymonkeyallscene_2copy3_1332", "tinymonkeyallwavecopy7_1443",
        "keypickup_1057", "keypickup_1462", "keyp_icku_1868", "leverpickup_978", "leverpickup_1560",
        "leverpicukkup_1915", "arrowdirection2caveman_1381", "arrowdirection1copy7_2323", "puzzleall_1519",
        "puzzleallcopy2_2359", "walldoor_1917", "buttg_1702",
    };
    const rt::AssetLibrary lib = rt::loadAssetDirectory(MS_ASSETS_DIR);
    rt::Registry common;
    game::registerCommonStageClasses(common);
    for (const char* symbol : later) {
        EXPECT_NE(lib.find(symbol), nullptr) << symbol << " is not read with the core";
        EXPECT_TRUE(inSharedFile(lib, symbol)) << symbol;
        EXPECT_NE(common.find(symbol), nullptr) << symbol << " is not bound by the common classes";
    }

    // Every class the common classes bind lies in assets/shared, so that every stage may place it ...
    for (const auto& [symbol, behaviour] : common.all())
        EXPECT_TRUE(inSharedFile(lib, symbol)) << symbol << " is bound for every stage but defined by one";
    // ... and no stage unit binds a shared class (the stage HUD drives one of them).
    rt::Registry beforeStages;
    game::registerShell(beforeStages);
    game::registerDressup(beforeStages);
    game::registerMenus(beforeStages, game::defaultLinks());
    game::registerCommonStageClasses(beforeStages);
    rt::Registry game;
    game::registerGame(game);
    for (const auto& [symbol, file] : lib.onDemand.fileOfClass) {
        if (file.find("shared/") == std::string::npos || !game.find(symbol)) continue;
        EXPECT_NE(beforeStages.find(symbol), nullptr) << symbol << " of " << file << " is bound by a stage unit";
    }

    // The code agrees with the assets of every stage.
    lib.loadAll();
    rt::HeadlessServices svc(testing_game::scratchDir());
    EXPECT_NO_THROW(rt::Runtime(lib, game, svc.services()));
}

}  // namespace
