// Where the window keeps the saves, and what it says when there is nowhere to keep them.
#include <gtest/gtest.h>

#include <map>

#include "app/desktop/data_folder.h"
#include "app/desktop/save_notice.h"

namespace {

TEST(DesktopDataFolder, FollowsTheDataHomeAndNeverTheCurrentDirectory) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* dir;  // "" for none
    };
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}}, "/data/monkeystages"},
        {{{"HOME", "/home/p"}}, "/home/p/.local/share/monkeystages"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/monkeystages"},
        {{{"XDG_DATA_HOME", "relative/data"}, {"HOME", "/home/p"}}, "/home/p/.local/share/monkeystages"},
        {{}, ""},
        {{{"HOME", ""}}, ""},
        {{{"HOME", "."}, {"XDG_DATA_HOME", "data"}}, ""},
    };
    for (const auto& c : cases) {
        // Behaves like getenv: a variable absent from the map gives null, while one set to nothing
        // gives a pointer to an empty string, so the cases with "" put a different input to the
        // code than the cases without the entry.
        auto env = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        const app::DataFolder folder = app::defaultDataFolder(env);
        EXPECT_EQ(folder.dir, c.dir);
        // A problem is told exactly when there is no folder: with HOME set to "." the expected dir
        // is "", so *c.dir is the terminating zero and problem must hold text; with a folder found
        // it must be empty.
        EXPECT_EQ(folder.problem.empty(), *c.dir != '\0') << folder.problem;
    }
}

TEST(DesktopDataFolder, WithoutAFolderTheNoticeSaysProgressWillNotBeSaved) {
    EXPECT_EQ(app::saveNoticeText({"tql01", {}, "no data folder: neither is set"}),
              "Your progress will not be saved.\nno data folder: neither is set");
}

}  // namespace
