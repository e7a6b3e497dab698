#include "links/link_config.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/services.h"

const char* const kLinkAddressNames[12] = {
    "GPMore", "APPSMore", "AZSMore", "ZPKMore", "MRWMore", "ZPKAddGames",
    "MRWAddGames", "ZPKLogo", "MRWLogo", "ZPKFBLogo", "MRWFBLogo", "siteURL"};

std::string LinkConfig::address(const std::string& name) const {
    auto it = addresses.find(name);
    return it == addresses.end() ? "" : it->second;
}

namespace {

const char* const kPortalColumns[] = {"GP", "APPS", "AZS", "ZPK", "MRW"};

// An address must be empty or a web address: nothing else is ever handed to the browser.
void checkAddress(const std::string& where, const nlohmann::json& v) {
    if (!v.is_string()) throw std::runtime_error(where + ": not a text");
    const auto& s = v.get_ref<const std::string&>();
    if (!s.empty() && !engine::isWebAddress(s))
        throw std::runtime_error(where + ": \"" + s + "\" is not an http or https address");
}

LinkConfig parse(const nlohmann::json& root) {
    if (!root.is_object()) throw std::runtime_error("the file must hold one object");
    for (auto& [key, _] : root.items())
        if (key != "addresses" && key != "games") throw std::runtime_error("unknown key \"" + key + "\"");
    LinkConfig c;
    const auto& addresses = root.at("addresses");
    if (!addresses.is_object()) throw std::runtime_error("\"addresses\" must be an object");
    for (const char* name : kLinkAddressNames) {
        if (!addresses.contains(name)) throw std::runtime_error(std::string("addresses: \"") + name + "\" is missing");
        checkAddress(std::string("addresses: ") + name, addresses[name]);
        c.addresses[name] = addresses[name].get<std::string>();
    }
    for (auto& [name, _] : addresses.items())
        if (!c.addresses.count(name)) throw std::runtime_error("addresses: unknown name \"" + name + "\"");
    const auto& games = root.at("games");
    if (!games.is_object()) throw std::runtime_error("\"games\" must be an object");
    for (auto& [game, row] : games.items()) {
        std::string where = "games: " + game;
        if (!row.is_object()) throw std::runtime_error(where + ": must be an object of portal codes");
        auto& cells = c.games[game];
        for (auto& [portal, cell] : row.items()) {
            bool known = false;
            for (const char* p : kPortalColumns) known = known || portal == p;
            if (!known) throw std::runtime_error(where + ": unknown portal \"" + portal + "\"");
            checkAddress(where + ": " + portal, cell);
            cells[portal] = cell.get<std::string>();
        }
    }
    return c;
}

}  // namespace

LinkConfig readLinkConfig(const std::string& path, std::string& error) {
    error.clear();
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot read the link configuration";
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        return parse(nlohmann::json::parse(text.str()));
    } catch (const nlohmann::json::out_of_range&) {
        error = path + ": missing \"addresses\" or \"games\"";
    } catch (const nlohmann::json::exception& e) {
        error = path + ": " + e.what();
    } catch (const std::runtime_error& e) {
        error = path + ": " + e.what();
    }
    return {};
}
