#include "links/link_config.h"

#include <nlohmann/json.hpp>

#include "engine/art/art_json.h"
#include "engine/platform/regular_file.h"
#include "engine/platform/services.h"

const char* const kLinkAddressNames[12] = {
    "GPMore", "APPSMore", "AZSMore", "ZPKMore", "MRWMore", "ZPKAddGames",
    "MRWAddGames", "ZPKLogo", "MRWLogo", "ZPKFBLogo", "MRWFBLogo", "siteURL"};

std::string LinkConfig::address(const std::string& name) const {
    auto it = addresses.find(name);
    return it == addresses.end() ? "" : it->second;
}

namespace {

using engine::artjson::inQuotes;

const char* const kPortalColumns[] = {"GP", "APPS", "AZS", "ZPK", "MRW"};

// An address must be empty or a web address: nothing else is ever handed to the browser.
void checkAddress(const std::string& where, const nlohmann::json& v) {
    if (!v.is_string()) throw std::runtime_error(where + ": not a text");
    const auto& s = v.get_ref<const std::string&>();
    if (!s.empty() && !engine::isWebAddress(s))
        throw std::runtime_error(where + ": " + inQuotes(s) + " is not an http or https address");
}

LinkConfig parse(const nlohmann::json& root) {
    if (!root.is_object()) throw std::runtime_error("the file must hold one object");
    for (auto& [key, _] : root.items())
        if (key != "addresses" && key != "games") throw std::runtime_error("unknown key " + inQuotes(key));
    for (const char* key : {"addresses", "games"})
        if (!root.contains(key)) throw std::runtime_error(std::string("\"") + key + "\" is missing");
    LinkConfig c;
    const auto& addresses = root.at("addresses");
    if (!addresses.is_object()) throw std::runtime_error("\"addresses\" must be an object");
    for (const char* name : kLinkAddressNames) {
        if (!addresses.contains(name)) throw std::runtime_error(std::string("addresses: \"") + name + "\" is missing");
        checkAddress(std::string("addresses: ") + name, addresses[name]);
        c.addresses[name] = addresses[name].get<std::string>();
    }
    for (auto& [name, _] : addresses.items())
        if (!c.addresses.count(name)) throw std::runtime_error("addresses: unknown name " + inQuotes(name));
    const auto& games = root.at("games");
    if (!games.is_object()) throw std::runtime_error("\"games\" must be an object");
    for (auto& [game, row] : games.items()) {
        std::string where = "games: " + inQuotes(game);
        if (!row.is_object()) throw std::runtime_error(where + ": must be an object of portal codes");
        auto& cells = c.games[game];
        for (auto& [portal, cell] : row.items()) {
            bool known = false;
            for (const char* p : kPortalColumns) known = known || portal == p;
            if (!known) throw std::runtime_error(where + ": unknown portal " + inQuotes(portal));
            checkAddress(where + ": " + portal, cell);
            cells[portal] = cell.get<std::string>();
        }
    }
    return c;
}

}  // namespace

LinkConfig parseLinkConfig(const std::string& text, const std::string& path, std::string& error) {
    error.clear();
    try {
        // The art's reader: it says where the text is wrong, and refuses duplicate keys.
        return parse(engine::artjson::parse(text, path));
    } catch (const engine::ArtError& e) {
        error = e.what();
    } catch (const std::exception& e) {
        error = path + ": " + e.what();
    }
    return {};
}

LinkConfig readLinkConfig(const std::string& path, std::string& error) {
    auto text = engine::readRegularFile(path, "link configuration", 1 << 20, error);
    return text ? parseLinkConfig(*text, path, error) : LinkConfig{};
}
