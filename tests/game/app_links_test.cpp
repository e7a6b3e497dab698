// The link handler: portal selection, game links, and what the configuration may hold.
#include <filesystem>
#include <fstream>

#include "engine/app/headless_app.h"
#include "links/URLHandler_Mossbury.h"
#include "tests/game/app_fixture.h"

namespace {

namespace fs = std::filesystem;
using U = URLHandler_Mossbury;

// These tests write small JSON configurations into the test asset folder, load them through the
// link handler or readLinkConfig, and compare the addresses, the opened pages or the error text.
// The handler's portal and addresses are static, so a test constructs a handler first, then
// selects portals in order, and asks for links last. A page that is asked for is recorded in the
// headless app's services, which the tests read back in call order.
std::string writeConfig(const std::string& name, const std::string& text) {
    fs::path p = fs::path(testAssetRoot()) / name;
    // The unnamed stream is destroyed at the end of this statement, so the text is flushed and the
    // file closed before a reader opens the path. A name used again replaces the earlier text.
    std::ofstream(p) << text;
    return p.string();
}

// The last path segment differs for each address, so a table row can name its expectation by that
// segment alone. The outer braces are left to withGames.
const char* const kAddresses = R"("addresses": {
  "GPMore": "https://t.example/gp", "APPSMore": "https://t.example/apps", "AZSMore": "https://t.example/azs",
  "ZPKMore": "https://t.example/zpk", "MRWMore": "https://t.example/mrw",
  "ZPKAddGames": "https://t.example/zpk-add", "MRWAddGames": "https://t.example/mrw-add",
  "ZPKLogo": "https://t.example/zpk-logo", "MRWLogo": "https://t.example/mrw-logo",
  "ZPKFBLogo": "https://t.example/zpk-fb", "MRWFBLogo": "https://t.example/mrw-fb",
  "siteURL": "https://t.example/site"})";

std::string withGames(const std::string& games) {
    return std::string("{") + kAddresses + ", \"games\": " + games + "}";
}

// The four expectations are last path segments, and "" means that the address itself must be
// empty.
struct PortalCase {
    std::vector<std::string> portals;  // selected in this order
    const char* more;
    const char* addGames;
    const char* mainSite;
    const char* fb;
};

// With no portal selected, just the main site is set. An unknown name changes nothing: after GP,
// then XYZ, all four values are still those of GP.
const PortalCase kPortalCases[] = {
    {{}, "", "", "zpk-logo", ""},
    {{"GP"}, "gp", "", "mrw-logo", ""},
    {{"APPS"}, "apps", "", "mrw-logo", ""},
    {{"AZS"}, "azs", "", "mrw-logo", ""},
    {{"ZPK"}, "zpk", "zpk-add", "zpk-logo", "zpk-fb"},
    {{"MRW"}, "mrw", "mrw-add", "mrw-logo", "mrw-fb"},
    // A store after a web portal keeps the portal's download and social pages.
    {{"ZPK", "GP"}, "gp", "zpk-add", "mrw-logo", "zpk-fb"},
    {{"GP", "XYZ"}, "gp", "", "mrw-logo", ""},
};

class PortalTable : public ::testing::TestWithParam<PortalCase> {
protected:
    engine::HeadlessApp app;
};

TEST_P(PortalTable, SelectsTheAddresses) {
    const PortalCase& c = GetParam();
    // Constructing the handler has to clear what an earlier case selected in the same process, or
    // the row without portals would see old addresses.
    U handler(writeConfig("portal.json", withGames("{}")));
    for (const auto& p : c.portals) U::setPortal(p);
    auto tail = [](const std::string& url) { return url.empty() ? url : url.substr(url.rfind('/') + 1); };
    EXPECT_EQ(tail(U::playmoregamesURL), c.more);
    EXPECT_EQ(tail(U::addgamesURL), c.addGames);
    EXPECT_EQ(tail(U::mainsiteURL), c.mainSite);
    EXPECT_EQ(tail(U::FBURL), c.fb);
}

INSTANTIATE_TEST_SUITE_P(Links, PortalTable, ::testing::ValuesIn(kPortalCases));

TEST(Links, GameLinksFallBackToTheMoreGamesPage) {
    engine::HeadlessApp app;
    U handler(writeConfig("games.json", withGames(R"J({
        "puzzle": {"GP": "https://t.example/gp/puzzle", "APPS": "", "AZS": "https://t.example/azs/puzzle"}})J")));
    U::setPortal("GP");
    U::getGameLink("puzzle");
    // The same handler is switched over, so the cell must be looked up for the portal current at
    // the call.
    U::setPortal("APPS");
    U::getGameLink("puzzle");  // empty cell
    U::getGameLink("missing");  // no row
    U::setPortal("ZPK");
    U::getGameLink("puzzle");  // no column
    U::openMainSiteURL();
    // The five entries pair with the five opening calls: GP has its own page, the empty APPS cell
    // and the missing row both give APPSMore, ZPK without a column gives ZPKMore, and the main
    // site is ZPKLogo.
    EXPECT_EQ(app.services().openedUrls,
              (std::vector<std::string>{"https://t.example/gp/puzzle", "https://t.example/apps",
                                        "https://t.example/apps", "https://t.example/zpk",
                                        "https://t.example/zpk-logo"}));
}

TEST(Links, TheShippedTableHasItsShape) {
    std::string error;
    LinkConfig c = readLinkConfig(std::string(MOSSBURY_SOURCE_DIR) + "/links/links.json", error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(c.games.size(), 179u);
    std::map<std::string, int> empty, present;
    // A game without a column for a portal counts in neither map, which keeps an absent cell apart
    // from an empty one.
    for (const auto& [game, row] : c.games)
        for (const auto& [portal, url] : row) (url.empty() ? empty : present)[portal]++;
    EXPECT_EQ(empty["GP"] + present["GP"], 179);
    EXPECT_EQ(empty["ZPK"] + present["ZPK"], 171);
    // Whole maps are compared, so an empty cell under a further portal fails too. For GP, 35 empty
    // cells of 179 leave 144 filled.
    EXPECT_EQ(empty, (std::map<std::string, int>{{"APPS", 70}, {"AZS", 80}, {"GP", 35}, {"MRW", 48}, {"ZPK", 2}}));
    for (const char* name : kLinkAddressNames)
        EXPECT_EQ(c.address(name).rfind("https://example.org/", 0), 0u) << name;
}

struct BadConfig {
    std::string text;
    std::string says;
};

class LinkConfigErrors : public ::testing::TestWithParam<BadConfig> {};

TEST_P(LinkConfigErrors, NameTheFileAndTheFault) {
    std::string path = writeConfig("bad.json", GetParam().text);
    std::string error;
    LinkConfig c = readLinkConfig(path, error);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
    // Some rows have good addresses and a fault in the games, yet the result must hold no
    // addresses: a faulty file is refused as a whole.
    EXPECT_TRUE(c.addresses.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkConfigErrors,
    ::testing::Values(BadConfig{"{", "line 1, column 2: syntax error"}, BadConfig{R"J({"games": {}})J", "\"addresses\" is missing"},
                      BadConfig{R"J({"addresses": {"GPMore": "javascript:alert(1)"}, "games": {}})J",
                                "is not an http or https address"},
                      BadConfig{withGames(R"J({"g": {"GP": "file:///etc/passwd"}})J"), "games: \"g\": GP"},
                      BadConfig{withGames(R"J({"g": {"GP": "https://example.org/\u202Eevil"}})J"),
                                "\"https://example.org/\\u202Eevil\" is not an http or https address"},
                      BadConfig{R"J({"games": {}, "addresses": 1e400})J", "line 1, column 28: the number 1e400 is too large"},
                      BadConfig{R"J({"games": {}, "games": {}})J", "duplicate key \"games\""},
                      BadConfig{withGames(R"J({"g": {"XX": ""}})J"), "unknown portal"}));

// Without a readable file the handler must still construct and accept a portal, and each request
// must open nothing rather than an empty address.
TEST(Links, AMissingConfigurationOpensNothing) {
    engine::HeadlessApp app;
    U handler("/nonexistent/links.json");
    U::setPortal("GP");
    U::openAPKMoreGames();
    U::openMainSiteURL();
    U::getGameLink("anything");
    EXPECT_TRUE(app.services().openedUrls.empty());
}

}  // namespace
