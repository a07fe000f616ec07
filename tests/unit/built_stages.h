#pragma once
// The stages built so far, as the assets say: each label "sceneNN" of GameRoot whose frame places a scene
// container from a stage file. A stage added later is found here without editing a test; its expectations
// live in its own data file, tests/stages/stageNN.json.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets.h"

namespace built_stages {

struct Stage {
    int number = 0;
    std::string label;      // GameRoot's stage label, "scene01"
    std::string container;  // the scene container's class
    std::string name() const {
        char buf[16];
        std::snprintf(buf, sizeof buf, "stage%02d", number);
        return buf;
    }
};

inline void PrintTo(const Stage& s, std::ostream* os) { *os << s.name(); }

// The manifest says which stage file holds each container, so no stage file is read here.
inline std::vector<Stage> stagesOf(const rt::AssetLibrary& assets) {
    const rt::ClassDef& root = assets.classes.at(assets.rootClass);
    // "scene" and two digits.
    auto stageOf = [](const std::string& label) {
        const bool digits = label.size() == 7 && label.compare(0, 5, "scene") == 0 && std::isdigit(static_cast<unsigned char>(label[5])) &&
                            std::isdigit(static_cast<unsigned char>(label[6]));
        return digits ? std::stoi(label.substr(5)) : 0;
    };
    std::vector<Stage> out;
    for (const auto& [label, frame] : root.labels) {
        const int number = stageOf(label);
        if (number == 0) continue;
        for (const rt::Placement& p : root.children)
            if (p.covers(frame) && assets.onDemand.fileOf.count(p.className)) out.push_back({number, label, p.className});
    }
    return out;
}

// The built stages of the game's assets, read once.
inline const std::vector<Stage>& all() {
    static const std::vector<Stage> stages = [] {
        rt::AssetLibrary assets = rt::loadAssetDirectory(MS_ASSETS_DIR);
        return stagesOf(assets);
    }();
    return stages;
}

inline std::string testName(const Stage& s) { return s.name(); }

// The stage's data file, tests/stages/stageNN.json; a null document where it is missing.
inline nlohmann::json dataOf(const Stage& s) {
    std::ifstream in(std::string(MS_STAGE_DATA_DIR) + "/" + s.name() + ".json");
    if (!in) return nullptr;
    return nlohmann::json::parse(in);
}

// The stage's walkthrough, tests/walkthroughs/stageNN.mks; empty where there is none.
inline std::string walkthroughOf(const Stage& s) {
    std::ifstream in(std::string(MS_WALKTHROUGH_DIR) + "/" + s.name() + ".mks");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace built_stages
