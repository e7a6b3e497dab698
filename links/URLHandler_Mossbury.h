#pragma once
#include <map>
#include <string>

#include "links/link_config.h"

// The outside pages the game may open, chosen by the portal the app was built for.
// Class-wide state: one set for the run.
class URLHandler_Mossbury {
public:
    // Reads the addresses and builds the game-link table from the configuration file; a
    // missing or broken file leaves every address empty (nothing opens) and says why once.
    explicit URLHandler_Mossbury(const std::string& configPath);

    static void setPortal(const std::string& portalName);
    static void openAPKMoreGames();
    static void openMainSiteURL();
    static void getGameLink(const std::string& gamename);
    // Hands an address to the browser; only http and https addresses are ever opened.
    static void open(const std::string& url);

    static std::string PORTAL;  // "" until setPortal is first called
    static std::string playmoregamesURL;
    static std::string addgamesURL;
    static std::string mainsiteURL;
    static std::string FBURL;
    static std::map<std::string, std::map<std::string, std::string>> gameURLS;
    static LinkConfig config;

    // A configured address by its name ("siteURL", "ZPKLogo", ...).
    static std::string address(const std::string& name) { return config.address(name); }
};
