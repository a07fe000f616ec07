// monkeystages: the window by default; the headless script runner with --script.
#include <cstring>
#include <iostream>
#include <string>

#include "app/desktop/desktop.h"
#include "app/runner/runner.h"
#include "platform/assets.h"
#include "app/game_units.h"

namespace {

int usage() {
    std::cerr << "usage: monkeystages [--fullscreen] [--data DIR] [--assets DIR]\n"
                 "       monkeystages --script FILE [--data DIR] [--strict] [--trace] [--screenshot PNG]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string script, data, assetsDir = MS_ASSETS_DIR, screenshot;
    bool strict = false, trace = false, fullscreen = false;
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

    rt::AssetLibrary assets;
    rt::Registry registry;
    try {
        assets = rt::loadAssetDirectory(assetsDir);
        game::registerGame(registry);
    } catch (const std::exception& e) {
        std::cerr << "monkeystages: " << e.what() << "\n";
        return 2;
    }

    if (!script.empty()) {
        app::RunnerOptions opt;
        opt.dataDir = data;
        opt.strict = strict;
        opt.trace = trace;
        opt.screenshot = screenshot;
        return app::runScriptFile(assets, registry, script, opt, std::cout, std::cerr, app::renderScreenshot);
    }

    app::DesktopOptions opt;
    opt.assetsDir = assetsDir;
    opt.dataDir = data.empty() ? app::defaultDataDir() : data;
    opt.fullscreen = fullscreen;
    try {
        return app::runDesktop(opt, assets, registry);
    } catch (const rt::AssetError& e) {
        std::cerr << "monkeystages: " << e.what() << "\n";
        return 2;
    }
}
