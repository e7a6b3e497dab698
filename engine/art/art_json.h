#pragma once
// Reading art JSON with messages that say where: "FILE: symbol S: child N: what is wrong".
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/art/art_library.h"

namespace engine::artjson {

using Json = nlohmann::json;

// Where in the files a value sits, for messages.
struct Where {
    std::string text;
    Where operator/(const std::string& part) const { return {text + ": " + part}; }
    [[noreturn]] void fail(const std::string& what) const { throw ArtError(text + ": " + what); }
};

// Parses a whole file; comments are allowed, duplicate keys are not.
Json parse(const std::string& text, const std::string& file);
// The text of a file, or an ArtError if it cannot be read.
std::string readFile(const std::string& path);

void onlyKeys(const Json& obj, std::initializer_list<const char*> allowed, const Where& w);
const Json& objectAt(const Json& parent, const char* key, const Where& w);  // must be an object

// Every number of the art passes one rule: finite, and within -kMaxNumber..kMaxNumber
// (a whole number within -kMaxWhole..kMaxWhole); anything larger is a typo, and would only
// overflow the drawing code.
constexpr double kMaxNumber = 100000;
constexpr int kMaxWhole = 100000;
constexpr size_t kMaxFileBytes = 64 << 20;
// Objects and lists nest at most this deep in an art file.
constexpr int kMaxDepth = 64;
std::string numberProblem(double d);  // "" when the rule holds, else what is wrong
double checkedNumber(double d, const std::string& key, const Where& w);
double number(const Json& v, const std::string& key, const Where& w);
int wholeNumber(const Json& v, const std::string& key, const Where& w);
bool boolean(const Json& v, const std::string& key, const Where& w);
const std::string& string(const Json& v, const std::string& key, const Where& w);
// A list of exactly `n` numbers.
std::vector<double> numbers(const Json& v, const std::string& key, size_t n, const Where& w);

// For messages: a text in quotes and a value, both cut to a short excerpt.
std::string inQuotes(const std::string& s);
std::string brief(const Json& v);

}  // namespace engine::artjson
