/*
 * Settles which web addresses the game uses and guards their opening. The settings path comes from
 * the environment; loading starts from the built-in addresses and overwrites them one by one, so a
 * failure at any step still returns a full set. Loading checks type and length only, while the
 * scheme is checked when an address is opened.
 */
#include "menus/links.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "platform/files.h"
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
    // A variable that is set but empty counts as unset, so an empty XDG_CONFIG_HOME falls through
    // to HOME.
    if (xdg && *xdg) return std::filesystem::path(xdg) / "monkeystages" / "links.json";
    const char* home = env("HOME");
    if (home && *home) return std::filesystem::path(home) / ".config" / "monkeystages" / "links.json";
    return {};
}

Links loadLinks(const std::filesystem::path& file, std::ostream& err) {
    Links links = defaultLinks();
    if (file.empty()) return links;
    // A settings file may be a link (kept with the player's other settings); what it names must be a
    // small regular file all the same.
    const rt::SmallFile read = rt::readSmallFile(file, {.maxBytes = maxLinksFileBytes, .followSymlink = true});
    if (read.outcome == rt::SmallFile::Missing) return links;
    if (read.outcome == rt::SmallFile::Refused) {
        err << "monkeystages: " << file.string() << " " << read.reason << "; using the built-in addresses\n";
        return links;
    }
    // The false argument turns parse exceptions off: malformed text yields a discarded value,
    // caught by the next test together with valid JSON of another shape, such as an array.
    const nlohmann::json doc = nlohmann::json::parse(read.text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        err << "monkeystages: " << file.string() << ": not a JSON object of addresses; using the built-in ones\n";
        return links;
    }
    // Ties each JSON key to the member it overwrites; a new setting needs an entry here to be read
    // from the file.
    const std::pair<const char*, std::string*> fields[] = {
        {"site", &links.site},       {"storeListing", &links.storeListing}, {"otherGame", &links.otherGame},
        {"contact", &links.contact}, {"social", &links.social},             {"shortMessage", &links.shortMessage},
        {"video", &links.video},
    };
    for (const auto& [key, target] : fields) {
        // An absent key silently keeps its default, and one bad value does not stop the others
        // from loading. With the limit at 2048, a string of 2048 bytes is taken and one of 2049 is
        // reported.
        if (!doc.contains(key)) continue;
        const auto& value = doc[key];
        if (!value.is_string())
            err << "monkeystages: " << file.string() << ": \"" << key << "\" is not a string; using the built-in one\n";
        else if (value.get_ref<const std::string&>().size() > maxAddressLength)
            err << "monkeystages: " << file.string() << ": \"" << key << "\" is longer than " << maxAddressLength
                << " characters; using the built-in one\n";
        else
            *target = value.get<std::string>();
    }
    return links;
}

std::string hintAddress(const Links& links, int stage) {
    std::string site = links.site;
    // Adds the slash a setting may leave out. The empty test comes first because back() on an
    // empty string is undefined.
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
