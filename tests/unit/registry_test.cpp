// A unit may add scripts to a class that another unit binds: the bound behaviour's own script runs
// first on a frame both carry, whichever unit registers first; a class is bound once.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/behaviour.h"
#include "platform/clip.h"
#include "test_game.h"

namespace {

const char* kJson = R"({"classes": {"GameRoot": {"frames": 2, "labels": {"scene01": 2}}}})";

rt::Behaviour step(const char* who) {
    return rt::Behaviour{}.at("scene01", [who](rt::Clip& c) { c.set("order", c.get("order").text() + who); });
}

TEST(Registry, ExtensionRunsAfterTheBoundScriptInEitherOrder) {
    for (bool extendFirst : {false, true}) {
        testing_game::TestGame g(kJson, [extendFirst](rt::Registry& r) {
            if (extendFirst) r.extend("GameRoot", step("+stage"));
            rt::Behaviour root = step("shell");
            root.frame(1, [](rt::Clip& c) {
                c.stop();
                c.set("order", "");
            });
            r.bind("GameRoot", root);
            if (!extendFirst) r.extend("GameRoot", step("+stage"));
        });
        g.start();
        g.root().gotoAndStop("scene01");
        EXPECT_EQ(g.root().get("order").text(), "shell+stage") << extendFirst;
    }
}

TEST(Registry, AClassIsBoundOnce) {
    rt::Registry r;
    r.extend("GameRoot", step("+stage"));
    r.bind("GameRoot", step("shell"));
    EXPECT_THROW(r.bind("GameRoot", step("again")), std::logic_error);
}

}  // namespace
