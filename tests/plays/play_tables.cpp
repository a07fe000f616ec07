// One play of a script in strict mode, and the table checks read from that play: after every line that
// changes the screen, whatever the player can tap says what it is in full and every state on screen
// shows on a box (look_reader.h), a tap lands on the box on top and whatever has taken an item shows it
// (look_ontop.h), every word is whole and in sight and every exit says where it leads (look_words.h); a
// thing that refuses a tap says so on every frame of its refusal, and once the stage-complete overlay
// shows, no tap reaches the stage beneath it (look_plays.h); for a stage's walkthrough, every lock's
// code is on a clue in sight before the player sets it (lock_clues.h).
//
//   play_tables SCRIPT --data DIR [--stage N]
//
// DIR is made afresh. With --stage N the script is stage N's walkthrough, played as in the whole game:
// the folder holds the saves that stages 1 to N-1 leave when they are finished with all their tiny
// monkeys, and after the play it must hold those and stage N's two saves, true, and nothing else.
// Exit status: the runner's (0 held, 1 failed, 2 malformed), or 1 where a table found a fault.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/game_units.h"
#include "app/runner/runner.h"
#include "built_stages.h"
#include "lock_clues.h"
#include "lock_ways.h"
#include "look_plays.h"
#include "look_reader.h"
#include "look_words.h"
#include "platform/headless.h"

namespace {

namespace fs = std::filesystem;

std::string twoDigits(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// The two saves of a stage finished with all its tiny monkeys: store name and field.
std::vector<std::pair<std::string, std::string>> savesOf(int stage) {
    const std::string nn = twoDigits(stage);
    return {{"tql" + nn, "tql" + nn + "done"}, {"tqlmonkeyfound" + nn, "tqlmonkeyfound" + nn + "done"}};
}

// The lines of a script that change what the screen shows (not expectations, marks or comments).
std::vector<bool> actingLines(const std::string& text) {
    std::vector<bool> acts{false};
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string first;
        words >> first;
        acts.push_back(!first.empty() && first != "expect" && first != "mark");
    }
    return acts;
}

// The lines of a script, the first at index 1 as the runner counts them.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines{""};
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

int usage() {
    std::cerr << "usage: play_tables SCRIPT --data DIR [--stage N]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return usage();
    const std::string file = argv[1];
    std::string data;
    int stageNumber = 0;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--data")
            data = argv[i + 1];
        else if (a == "--stage")
            stageNumber = std::atoi(argv[i + 1]);
        else
            return usage();
    }
    if (data.empty() || argc % 2 != 0) return usage();

    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << file << ": cannot read the script\n";
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::vector<bool> acts = actingLines(text.str());
    const std::vector<std::string> lines = linesOf(text.str());
    const std::string name = fs::path(file).parent_path().filename().string() + "/" + fs::path(file).filename().string();

    rt::AssetLibrary assets = rt::loadAssetDirectory(MS_ASSETS_DIR);
    assets.loadAll();
    rt::Registry registry;
    game::registerGame(registry);

    std::error_code ec;
    fs::remove_all(data, ec);
    fs::create_directories(data);
    std::set<fs::path> expected;  // the store files the folder holds after the play
    if (stageNumber > 0) {
        rt::FileStores stores(data);
        for (int n = 1; n < stageNumber; ++n)
            for (const auto& [store, field] : savesOf(n)) stores.open(store).set(field, true);
        stores.flush();
        for (int n = 1; n <= stageNumber; ++n)
            for (const auto& [store, field] : savesOf(n)) expected.insert(stores.fileFor(store));
    }

    std::optional<built_stages::Stage> stage;
    for (const built_stages::Stage& s : built_stages::stagesOf(assets))
        if (s.number == stageNumber) stage = s;
    if (stageNumber > 0 && !stage) {
        std::cerr << name << ": the assets have no stage " << stageNumber << "\n";
        return 1;
    }
    std::optional<lock_clues::Watch> locks;
    if (stage) locks.emplace(assets, registry, *stage);

    look_reader::Reader reader;
    if (!reader.ready()) {
        std::cerr << name << ": cannot draw the look: " << SDL_GetError() << "\n";
        return 1;
    }
    // The stage's ways, for the clue of every lock on every way: tapped through as the stage opens,
    // followed through the play, and tapped through again once it is over.
    const bool ways = locks && !locks->idle();
    lock_ways::Ways stageWays;
    if (ways && lock_ways::probeFromTheStart(assets, registry, *stage, locks->locks(), reader, stageWays, std::cerr) != 0)
        return 1;
    look_reader::Findings found;
    app::RunnerOptions opt;
    opt.strict = true;
    opt.dataDir = data;
    look_plays::RefusalWatch refusals(text.str());
    look_words::ExitBook exits;
    bool overlaid = false;  // the stage-complete overlay is tried once each time it shows
    opt.afterEach = [&](rt::Runtime& runtime, int line) {
        const std::string where = name + ":" + std::to_string(line);
        const auto fault = [&](const std::string& f) { found.add(f, where); };
        refusals.afterLine(runtime, line, fault);
        const rt::Clip* overlay = runtime.started() ? runtime.root().find("celebrations") : nullptr;
        if (overlay && overlay->frame() == 2 && !std::exchange(overlaid, true))
            look_plays::checkOverlayCovers(runtime, fault);
        if (!overlay || overlay->frame() != 2) overlaid = false;
        if (ways) lock_ways::follow(reader, runtime, stage->container, locks->locks(), stageWays);
        if (line >= static_cast<int>(acts.size()) || !acts[static_cast<size_t>(line)]) return;
        found.takes.sawLine(runtime, lines[static_cast<size_t>(line)]);
        look_reader::checkScreen(reader, runtime, where, found);
        look_words::checkExits(reader.look().boxes(), runtime, registry, fault);
        exits.read(reader.look().boxes(), runtime, registry);
        if (locks && !locks->idle()) locks->observe(runtime, reader.draw(runtime), line);
    };
    opt.afterTick = [&](rt::Runtime& runtime) {
        refusals.afterTick(runtime, [&](const std::string& f) { found.add(f, name); });
    };
    app::Screenshooter atTheEnd;
    if (ways) {
        opt.screenshot = "unused.png";
        atTheEnd = [&](rt::Runtime& runtime, const std::string&) {
            if (rt::Clip* container = lock_clues::clipAt(runtime, "@" + stage->container))
                lock_ways::probe(reader, runtime, *container, locks->locks(), stageWays);
            return true;
        };
    }
    const int status = app::runScript(assets, registry, text.str(), name, opt, std::cout, std::cerr, atTheEnd);
    if (status != 0) return status;

    exits.check([&](const std::string& f) { found.add(f, name); });
    std::vector<std::string> faults = found.list();
    if (found.tappable == 0) faults.push_back(name + ": nothing on any screen could be tapped");
    if (locks)
        for (const std::string& f : locks->faults()) faults.push_back(name + ": " + f);
    if (ways)
        for (const std::string& f : lock_ways::cluesAfterTheirLocks(stageWays, locks->locks()))
            faults.push_back(name + ": " + f);
    if (stageNumber > 0) {
        for (const auto& e : fs::directory_iterator(data))
            if (!expected.count(e.path())) faults.push_back(name + ": the play left " + e.path().filename().string());
        for (const auto& [store, field] : savesOf(stageNumber)) {
            const fs::path f = fs::path(data) / (store + ".json");
            if (rt::readStoreField(f, field) != std::optional<bool>(true))
                faults.push_back(name + ": the play did not save " + field + " true");
        }
    }
    for (const std::string& f : faults) std::cerr << f << "\n";
    return faults.empty() ? 0 : 1;
}
