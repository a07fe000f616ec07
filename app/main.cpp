// monkeystages: the window by default; the headless script runner with --script.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/desktop/desktop.h"
#include "app/desktop/screenshot.h"
#include "app/desktop/test_log.h"
#include "app/runner/runner.h"
#include "platform/assets.h"
#include "app/game_units.h"

namespace {

int usage() {
    std::cerr << "usage: monkeystages [--fullscreen] [--data DIR] [--assets DIR] [--links FILE] [--debug-look]\n"
                 "       monkeystages --script FILE [--data DIR] [--strict] [--trace] [--screenshot PNG] [--links FILE]\n"
                 "                    [--debug-look]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string script, data, assetsDir = MS_ASSETS_DIR, screenshot, linksPath;
    bool strict = false, trace = false, fullscreen = false, debugLook = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        if (a == "--script") {
            if (!value(script)) return usage();
        } else if (a == "--data") {
            if (!value(data)) return usage();
        } else if (a == "--assets") {
            if (!value(assetsDir)) return usage();
        } else if (a == "--screenshot") {
            if (!value(screenshot)) return usage();
        } else if (a == "--links") {
            if (!value(linksPath)) return usage();
        } else if (a == "--debug-look") {
            debugLook = true;
        } else if (a == "--strict") {
            strict = true;
        } else if (a == "--trace") {
            trace = true;
        } else if (a == "--fullscreen") {
            fullscreen = true;
        } else if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else {
            return usage();
        }
    }
    if (!screenshot.empty() && script.empty()) return usage();

    // The window reads the player's address settings; the script runner reads only a file it is given,
    // so a player's settings never change what a script sees.
    // A file named on the command line that is not there at all is a mistake in the command; anything
    // else in its place is reported by loadLinks, with what it is, and the built-in addresses stay.
    std::filesystem::path links = linksPath;
    std::error_code ec;
    if (!linksPath.empty() && std::filesystem::symlink_status(links, ec).type() == std::filesystem::file_type::not_found) {
        std::cerr << "monkeystages: " << linksPath << ": no such settings file\n";
        return 2;
    }
    if (links.empty() && script.empty()) links = game::linksFile([](const char* name) { return std::getenv(name); });
    rt::AssetLibrary assets;
    rt::Registry registry;
    try {
        assets = rt::loadAssetDirectory(assetsDir);
        game::registerGame(registry, game::loadLinks(links, std::cerr));
    } catch (const std::exception& e) {
        std::cerr << "monkeystages: " << e.what() << "\n";
        return 2;
    }

    // The window test's switch (test_log.h).
    const char* testLog = std::getenv(app::TestLog::kVariable);
    if (!script.empty()) {
        app::TestLog log(screenshot.empty() ? nullptr : testLog);
        app::RunnerOptions opt;
        opt.dataDir = data;
        opt.strict = strict;
        opt.trace = trace;
        opt.screenshot = screenshot;
        const app::LookOptions look{.debug = debugLook};
        return app::runScriptFile(assets, registry, script, opt, std::cout, std::cerr,
                                  [look, &log](rt::Runtime& runtime, const std::string& png) {
                                      return app::renderScreenshot(runtime, png, look, &log);
                                  });
    }

    app::DesktopOptions opt;
    opt.assetsDir = assetsDir;
    opt.dataDir = data;
    opt.fullscreen = fullscreen;
    opt.debugLook = debugLook;
    opt.testLog = testLog ? testLog : "";
    try {
        return app::runDesktop(opt, assets, registry);
    } catch (const rt::AssetError& e) {
        std::cerr << "monkeystages: " << e.what() << "\n";
        return 2;
    }
}
