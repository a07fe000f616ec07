#include "menus/links.h"

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "shell/numbering.h"

namespace game {

Links defaultLinks() {
    return Links{
        .site = "https://monkeystages.example/",
        .storeListing = "https://apps.example/store/monkeystages",
        .otherGame = "https://apps.example/store/monkeystages-two",
        .contact = "https://monkeystages.example/contact.html",
        .social = "https://social.example/monkeystages",
        .shortMessage = "https://shortmessage.example/monkeystages",
        .video = "https://video.example/monkeystages",
    };
}

std::filesystem::path linksFile(const Environment& env) {
    const char* xdg = env("XDG_CONFIG_HOME");
    if (xdg && *xdg) return std::filesystem::path(xdg) / "monkeystages" / "links.json";
    const char* home = env("HOME");
    if (home && *home) return std::filesystem::path(home) / ".config" / "monkeystages" / "links.json";
    return {};
}

Links loadLinks(const std::filesystem::path& file, std::ostream& err) {
    Links links = defaultLinks();
    if (file.empty()) return links;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return links;
    std::ifstream in(file);
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        err << "monkeystages: " << file.string() << ": not a JSON object of addresses; using the built-in ones\n";
        return links;
    }
    const std::pair<const char*, std::string*> fields[] = {
        {"site", &links.site},       {"storeListing", &links.storeListing}, {"otherGame", &links.otherGame},
        {"contact", &links.contact}, {"social", &links.social},             {"shortMessage", &links.shortMessage},
        {"video", &links.video},
    };
    for (const auto& [key, target] : fields) {
        if (!doc.contains(key)) continue;
        if (doc[key].is_string())
            *target = doc[key].get<std::string>();
        else
            err << "monkeystages: " << file.string() << ": \"" << key << "\" is not a string; using the built-in one\n";
    }
    return links;
}

std::string hintAddress(const Links& links, int stage) {
    std::string site = links.site;
    if (!site.empty() && site.back() != '/') site += '/';
    return site + hintPage(stage);
}

void openAddress(rt::Browser& browser, const std::string& address, std::ostream& err) {
    if (!rt::isWebAddress(address)) {
        err << "monkeystages: refused to open \"" << address << "\": not an http or https address\n";
        return;
    }
    browser.open(address);
}

}  // namespace game
