// The outbound addresses: where the settings file is looked for, what it may override, and
// what reaches the browser.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <fstream>
#include <map>
#include <sstream>

#include "menus/links.h"
#include "platform/headless.h"
#include "spoiled_files.h"
#include "test_game.h"

namespace {

// The returned function owns the map, and the pointers it hands out point into that map's strings,
// so they last only as long as the function object does. A name not in the map gives a null
// pointer, as getenv does, which keeps an unset variable distinct from one set to "".
game::Environment envOf(std::map<std::string, std::string> vars) {
    return [vars = std::move(vars)](const char* name) -> const char* {
        auto it = vars.find(name);
        return it == vars.end() ? nullptr : it->second.c_str();
    };
}

TEST(MenusLinks, SettingsFileFollowsTheConfigurationDirectory) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string file;
    };
    // XDG_CONFIG_HOME wins over HOME, but when it is empty it counts as unset: "" with
    // HOME=/home/p gives the path under /home/p/.config. With neither variable there is no place
    // to look, and the path itself is empty.
    const Case cases[] = {
        {{{"XDG_CONFIG_HOME", "/cfg"}, {"HOME", "/home/p"}}, "/cfg/monkeystages/links.json"},
        {{{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.config/monkeystages/links.json"},
        {{{"HOME", "/home/p"}}, "/home/p/.config/monkeystages/links.json"},
        {{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(game::linksFile(envOf(c.env)).string(), c.file);
}

TEST(MenusLinks, FileOverridesSomeAddressesAndReportsWhatItCannotUse) {
    const auto dir = testing_game::scratchDir();
    struct Case {
        const char* text;  // nullptr: no file at all
        std::string site, video;
        bool reported;
    };
    const game::Links d = game::defaultLinks();
    // Each address falls back on its own, and a missing file is no error. A number where "video"
    // needs text, JSON that breaks off and an array at the top level all leave the defaults and
    // are reported.
    const Case cases[] = {
        {nullptr, d.site, d.video, false},
        {R"({"site": "https://hints.example/walk", "video": "http://v.example/c"})", "https://hints.example/walk",
         "http://v.example/c", false},
        {R"({"video": 7})", d.site, d.video, true},
        {R"({"site": )", d.site, d.video, true},
        {R"(["https://x.example/"])", d.site, d.video, true},
    };
    for (const auto& c : cases) {
        const auto file = dir / "links.json";
        // Clearing the last case's file lets the case without one stand anywhere in the table.
        std::filesystem::remove(file);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before loadLinks reads the file.
        if (c.text) std::ofstream(file) << c.text;
        std::ostringstream err;
        const game::Links links = game::loadLinks(file, err);
        EXPECT_EQ(links.site, c.site) << (c.text ? c.text : "no file");
        EXPECT_EQ(links.video, c.video);
        // No case sets the contact address, so it must keep its default even when the other two
        // are overridden.
        EXPECT_EQ(links.contact, d.contact);
        EXPECT_EQ(!err.str().empty(), c.reported) << err.str();
    }
    std::filesystem::remove_all(dir);
}

// Whatever stands in the settings file's place, the game starts with the defaults and one line that
// says why; an address past the length limit is refused by its setting's name.
TEST(MenusLinks, BadSettingsFilesLeaveTheDefaultsWithOneMessage) {
    namespace fs = std::filesystem;
    const game::Links d = game::defaultLinks();
    const std::string longSite = "https://a.example/" + std::string(game::maxAddressLength - 18, 'x');
    struct Case {
        const char* what;
        std::function<void(const fs::path& file, const fs::path& dir)> make;
        std::string message;  // "" for none
        std::string site;     // the site address the game then uses
    };
    // The inner function keeps its own copy of the text, because the argument is gone by the time
    // the case runs.
    auto text = [](std::string t) { return [t](const fs::path& file, const fs::path&) { std::ofstream(file) << t; }; };
    // Links are judged by what they lead to: one to a FIFO is reported as a FIFO, and one to a
    // regular file is read as usual. The oversized text is well-formed JSON with a usable site and
    // 70000 spaces of padding, so its size alone must bring back the default.
    const Case cases[] = {
        {"a directory", [](const fs::path& file, const fs::path&) { fs::create_directory(file); }, "is a directory", d.site},
        {"a FIFO", [](const fs::path& file, const fs::path&) { ::mkfifo(file.c_str(), 0644); }, "is a FIFO", d.site},
        {"a link to a FIFO",
         [](const fs::path& file, const fs::path& dir) {
             ::mkfifo((dir / "pipe").c_str(), 0644);
             fs::create_symlink(dir / "pipe", file);
         },
         "is a FIFO", d.site},
        {"a link to a device", [](const fs::path& file, const fs::path&) { fs::create_symlink("/dev/zero", file); },
         "is a device", d.site},
        {"a socket", [](const fs::path& file, const fs::path&) { testing_game::makeSocket(file); }, "is a socket", d.site},
        {"a dangling link", [](const fs::path& file, const fs::path& dir) { fs::create_symlink(dir / "gone", file); },
         "is a symbolic link that leads nowhere", d.site},
        {"a link to good settings",
         [](const fs::path& file, const fs::path& dir) {
             std::ofstream(dir / "kept.json") << R"({"site": "https://kept.example/"})";
             fs::create_symlink(dir / "kept.json", file);
         },
         "", "https://kept.example/"},
        {"oversized", text(R"({"site": "https://big.example/", "pad": ")" + std::string(70000, ' ') + "\"}"),
         "holds more than 65536 bytes", d.site},
        {"an address one character too long", text(R"({"site": ")" + longSite + "x\"}"),
         "\"site\" is longer than 2048 characters", d.site},
        {"the longest address", text(R"({"site": ")" + longSite + "\"}"), "", longSite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto dir = testing_game::scratchDir();
        const auto file = dir / "links.json";
        // Some makers leave a second entry beside the settings file, such as "pipe" or
        // "kept.json", which is why the whole directory is removed after each case.
        c.make(file, dir);
        std::ostringstream err;
        game::Links links;
        // Loading runs under a time limit because opening a FIFO that has no writer blocks, and
        // /dev/zero never comes to an end; a loader that simply read them would hang the test.
        testing_game::within(
            std::chrono::seconds(5), [&] { links = game::loadLinks(file, err); },
            [&] {
                // A reader blocked in open() on the FIFO wakes once a writer appears, and closing
                // the descriptor then gives it end of file. With O_NONBLOCK this open fails at
                // once when nobody is reading, hence the check on fd.
                int fd = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) ::close(fd);
            });
        EXPECT_EQ(links.site, c.site);
        EXPECT_EQ(links.contact, d.contact);
        const std::string said = err.str();
        if (c.message.empty()) {
            EXPECT_EQ(said, "");
        } else {
            // The message has to name the file as well as the reason, and the single newline shows
            // that one problem gives one line.
            EXPECT_NE(said.find(file.string()), std::string::npos) << said;
            EXPECT_NE(said.find(c.message), std::string::npos) << said;
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        }
        fs::remove_all(dir);
    }
}

// --links naming something that is no settings file: the game says what stands there and plays on
// with the built-in addresses; a name with nothing at all behind it is a mistake in the command.
TEST(MenusLinks, TheLinksOptionReportsWhatStandsInTheFilesPlace) {
    namespace fs = std::filesystem;
    const fs::path dir = testing_game::scratchDir(), script = dir / "site.mks";
    // The script clicks a button and expects the default site to open, so exit status 0 shows that
    // the game went on to play with the built-in addresses, not just that it started.
    std::ofstream(script) << "tick\nclick @buttonurl_2\nexpect opened " << game::defaultLinks().site << "\n";
    for (const auto& c : testing_game::notRegularFiles()) {
        SCOPED_TRACE(c.what);
        const fs::path file = dir / "links.json";
        c.make(file, dir);
        auto r = testing_game::runGame("--script " + script.string() + " --links " + file.string(), dir);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.err.find(file.string() + " " + c.reason + "; using the built-in addresses"), std::string::npos) << r.err;
        // Every case uses the same path, so what stands there must go before the next maker runs.
        // For a symbolic link this removes the link and not its target.
        fs::remove_all(file);
    }
    // Nothing ever creates none.json, so this run must stop with status 2, unlike the cases above,
    // which end with 0.
    auto missing = testing_game::runGame("--script " + script.string() + " --links " + (dir / "none.json").string(), dir);
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("none.json: no such settings file"), std::string::npos) << missing.err;
    fs::remove_all(dir);
}

TEST(MenusLinks, HintPagesLieAtTheRootOfTheSite) {
    struct Case {
        std::string site;
        int stage;
        std::string page;
    };
    const Case cases[] = {
        {"https://a.example/", 1, "https://a.example/0001.html"},
        {"https://a.example/", 10, "https://a.example/0010.html"},
        {"https://a.example/", 44, "https://a.example/0044.html"},
        {"https://a.example/walk", 7, "https://a.example/walk/0007.html"},
    };
    for (const auto& c : cases) {
        game::Links links = game::defaultLinks();
        links.site = c.site;
        EXPECT_EQ(game::hintAddress(links, c.stage), c.page);
    }
}

TEST(MenusLinks, OnlyWebAddressesReachTheBrowserUnchanged) {
    struct Case {
        std::string address;
        bool opened;
    };
    // Only http and https pass; other schemes and an empty address are turned away. The query and
    // fragment of the first address must come through intact.
    const Case cases[] = {
        {"https://monkeystages.example/0007.html?x=1#top", true},
        {"http://monkeystages.example/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://monkeystages.example/", false},
        {"", false},
    };
    for (const auto& c : cases) {
        rt::ServiceLog log;
        rt::RecordingBrowser browser(log);
        std::ostringstream err;
        game::openAddress(browser, c.address, err);
        // The browser records into the log, so a refused address must leave it empty. The
        // assertion also stops the test before entries[0] is read from an empty log.
        ASSERT_EQ(log.entries.size(), c.opened ? 1u : 0u) << c.address;
        if (c.opened) {
            EXPECT_EQ(log.entries[0].what, c.address);
        }
        // A refusal must be reported and a successful opening must stay silent, so the error text
        // is empty exactly when the address was opened.
        EXPECT_EQ(err.str().empty(), c.opened) << c.address;
    }
}

}  // namespace
