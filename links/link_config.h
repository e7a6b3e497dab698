#pragma once
#include <map>
#include <string>

// The configured addresses and the game-link table (game key -> portal code -> address,
// "" where the game has no page on that portal).
struct LinkConfig {
    std::map<std::string, std::string> addresses;  // "GPMore", "ZPKLogo", "siteURL", ...
    std::map<std::string, std::map<std::string, std::string>> games;
    std::string address(const std::string& name) const;  // "" if not configured
};

// Reads links.json; on a problem returns the empty configuration and sets `error`
// (naming the file and what is wrong).
LinkConfig readLinkConfig(const std::string& path, std::string& error);
// The same for the text of such a file.
LinkConfig parseLinkConfig(const std::string& text, const std::string& path, std::string& error);

// The address names a configuration must give.
extern const char* const kLinkAddressNames[12];
