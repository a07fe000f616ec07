// Loading checks that every bound class sits where its parent steps say, along every placement path,
// and names the class, the placements and their frames when one does not.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/behaviour.h"
#include "platform/headless.h"
#include "platform/reach_check.h"
#include "platform/runtime.h"
#include "test_game.h"

namespace {

// GameRoot > scene (a "room" frames 2-3) > holder > item, and a second holder one level deeper.
const char* kJson = R"({"classes": {
  "GameRoot": {"frames": 3, "children": [{"name": "scene", "class": "room", "frames": [2, 3], "depth": 1}]},
  "room": {"frames": 2, "children": [
    {"name": "holder", "class": "holder", "frame": 1, "depth": 1},
    {"name": "deep", "class": "deepholder", "frame": 2, "depth": 2}]},
  "holder": {"children": [{"name": "item", "class": "item", "frame": 1, "depth": 1}]},
  "deepholder": {"frames": 4, "children": [{"name": "nest", "class": "holder", "frames": [3, 4], "depth": 1}]},
  "item": {},
  "loose": {"children": [{"name": "stray", "class": "stray", "frame": 1, "depth": 1}]},
  "stray": {}
}})";

rt::AssetLibrary library() {
    rt::AssetLibrary lib;
    rt::loadAssetText(lib, kJson, "reach.json");
    rt::finishAssets(lib);
    return lib;
}

// The message of the check, or "" when it passes.
std::string checked(const std::function<void(rt::Registry&)>& bind, const std::set<std::string>* only = nullptr) {
    const rt::AssetLibrary lib = library();
    rt::Registry reg;
    bind(reg);
    try {
        if (only)
            rt::checkReaches(lib, reg, *only);
        else
            rt::checkReaches(lib, reg);
    } catch (const rt::AssetError& e) {
        return e.what();
    }
    return "";
}

TEST(ReachCheck, EveryPathMustEndAtTheRole) {
    const rt::Behaviour room = rt::Behaviour{}.role("room");
    struct Case {
        const char* name;
        std::function<void(rt::Registry&)> bind;
        std::vector<std::string> mentions;  // empty: the check passes
    } cases[] = {
        {"holder two steps below the room, on one path",
         [&](rt::Registry& r) {
             r.bind("room", room);
             r.bind("deepholder", rt::Behaviour{}.reach(1, "room"));
         },
         {}},
        {"the root two steps above the deep holder",
         [&](rt::Registry& r) { r.bind("deepholder", rt::Behaviour{}.reach(2, rt::kRootRole)); },
         {}},
        // The holder is placed in the room and, one level deeper, in the deep holder.
        {"one of two paths one level too deep",
         [&](rt::Registry& r) {
             r.bind("room", room);
             r.bind("holder", rt::Behaviour{}.reach(1, "room"));
         },
         {"class holder", "1 parent step up must be a room", "'nest' on frames 3-4 of deepholder", "it is deepholder"}},
        {"a class placed at two depths, checked along both",
         [&](rt::Registry& r) {
             r.bind("room", room);
             r.bind("item", rt::Behaviour{}.reach(2, "room"));
         },
         {"class item", "'item' on frame 1 of holder < 'nest' on frames 3-4 of deepholder", "it is deepholder"}},
        {"the class reached has no such role",
         [&](rt::Registry& r) { r.bind("deepholder", rt::Behaviour{}.reach(1, "room")); },
         {"class deepholder", "must be a room", "'deep' on frame 2 of room", "it is room"}},
        {"the root reached before the last step",
         [&](rt::Registry& r) { r.bind("room", rt::Behaviour{}.reach(3, rt::kRootRole)); },
         {"class room", "3 parent steps up must be the root", "'scene' on frames 2-3 of GameRoot",
          "the root is reached after 1 parent step"}},
        // Nothing places `loose`: its child leads into no tree, whatever it asks for.
        {"a path that stops at an unplaced class",
         [&](rt::Registry& r) { r.bind("stray", rt::Behaviour{}.reach(5, "room")); },
         {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const std::string message = checked(k.bind);
        if (k.mentions.empty()) {
            EXPECT_EQ(message, "");
            continue;
        }
        ASSERT_NE(message, "");
        for (const std::string& m : k.mentions) EXPECT_NE(message.find(m), std::string::npos) << message;
    }
}

// Run for one loaded file, the check covers its classes and what they place, and nothing else.
TEST(ReachCheck, ForSomeClassesItChecksThemAndWhatTheyPlace) {
    auto bind = [](rt::Registry& r) {
        r.bind("room", rt::Behaviour{}.role("room"));
        r.bind("item", rt::Behaviour{}.reach(2, "room"));  // wrong along the deep holder
    };
    const std::set<std::string> placer{"deepholder"}, elsewhere{"loose"};
    EXPECT_NE(checked(bind, &placer).find("class item"), std::string::npos);
    EXPECT_EQ(checked(bind, &elsewhere), "");
}

TEST(ReachCheck, TheRuntimeRefusesAMisplacedClass) {
    const rt::AssetLibrary lib = library();
    rt::Registry reg;
    reg.bind("holder", rt::Behaviour{}.reach(1, "room"));
    rt::HeadlessServices svc(testing_game::scratchDir());
    EXPECT_THROW(rt::Runtime(lib, reg, svc.services()), rt::AssetError);
}

}  // namespace
