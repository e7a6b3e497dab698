#include "links/URLHandler_Mossbury.h"

#include <cstdio>

#include "engine/app/runtime.h"
#include "engine/platform/services.h"

std::string URLHandler_Mossbury::PORTAL;
std::string URLHandler_Mossbury::playmoregamesURL;
std::string URLHandler_Mossbury::addgamesURL;
std::string URLHandler_Mossbury::mainsiteURL;
std::string URLHandler_Mossbury::FBURL;
std::map<std::string, std::map<std::string, std::string>> URLHandler_Mossbury::gameURLS;
LinkConfig URLHandler_Mossbury::config;

namespace {

// What each portal selects; an empty name leaves that address as it was.
struct PortalRow {
    const char* code;
    const char* more;
    const char* addGames;
    const char* mainSite;
    const char* fb;
};

const PortalRow kPortals[] = {
    {"ZPK", "ZPKMore", "ZPKAddGames", "ZPKLogo", "ZPKFBLogo"},
    {"MRW", "MRWMore", "MRWAddGames", "MRWLogo", "MRWFBLogo"},
    {"GP", "GPMore", "", "MRWLogo", ""},
    {"APPS", "APPSMore", "", "MRWLogo", ""},
    {"AZS", "AZSMore", "", "MRWLogo", ""},
};

}  // namespace

URLHandler_Mossbury::URLHandler_Mossbury(const std::string& configPath) {
    std::string error;
    config = readLinkConfig(configPath, error);
    if (!error.empty()) std::fprintf(stderr, "mossbury: %s\n", error.c_str());
    gameURLS = config.games;
    PORTAL.clear();
    playmoregamesURL.clear();
    addgamesURL.clear();
    FBURL.clear();
    mainsiteURL = address("ZPKLogo");
}

void URLHandler_Mossbury::setPortal(const std::string& portalName) {
    PORTAL = portalName;
    for (const PortalRow& row : kPortals) {
        if (portalName != row.code) continue;
        auto set = [](std::string& field, const char* name) {
            if (*name) field = address(name);
        };
        set(playmoregamesURL, row.more);
        set(addgamesURL, row.addGames);
        set(mainsiteURL, row.mainSite);
        set(FBURL, row.fb);
    }
}

void URLHandler_Mossbury::open(const std::string& url) {
    if (engine::isWebAddress(url)) engine::services().openUrl(url);
}

void URLHandler_Mossbury::openAPKMoreGames() { open(playmoregamesURL); }

void URLHandler_Mossbury::openMainSiteURL() { open(mainsiteURL); }

void URLHandler_Mossbury::getGameLink(const std::string& gamename) {
    auto row = gameURLS.find(gamename);
    if (row != gameURLS.end()) {
        auto cell = row->second.find(PORTAL);
        if (cell != row->second.end() && !cell->second.empty()) return open(cell->second);
    }
    open(playmoregamesURL);
}
