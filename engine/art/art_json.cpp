#include "engine/art/art_json.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

namespace engine::artjson {

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ArtError(path + ": cannot read the file (" + std::strerror(errno) + ")");
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

namespace {

// nlohmann says "[json.exception.parse_error.101] parse error at line 3, column 7: why";
// artists need only the place and the why.
std::string parseMessage(const std::string& what) {
    auto at = what.find("at line ");
    if (at == std::string::npos) return what;
    return what.substr(at + 3);
}

}  // namespace

Json parse(const std::string& text, const std::string& file) {
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        throw ArtError(file + ": the file is empty");
    // Object keys seen so far, one set per open object, and the key that opened each.
    struct Open {
        std::set<std::string> keys;
        std::string key;
    };
    std::vector<Open> open;
    std::string lastKey;
    auto cb = [&](int, Json::parse_event_t ev, Json& parsed) {
        switch (ev) {
            case Json::parse_event_t::object_start:
                open.push_back({{}, lastKey});
                break;
            case Json::parse_event_t::object_end:
                if (!open.empty()) open.pop_back();
                break;
            case Json::parse_event_t::key: {
                lastKey = parsed.get<std::string>();
                if (!open.empty() && !open.back().keys.insert(lastKey).second) {
                    // Say it the way the loader's own messages do: "symbol A: ...".
                    std::vector<std::string> keys;
                    for (size_t i = 1; i < open.size(); ++i) keys.push_back(open[i].key);
                    std::string where = file;
                    size_t k = 0;
                    if (keys.size() >= 2 && (keys[0] == "symbols" || keys[0] == "rigs")) {
                        where += (keys[0] == "symbols" ? ": symbol " : ": rig ") + keys[1];
                        k = 2;
                    }
                    bool label = !keys.empty() && keys.back() == "labels" && k == keys.size() - 1;
                    for (; k < keys.size(); ++k) where += ": " + keys[k];
                    if (label) {
                        where = where.substr(0, where.size() - std::string(": labels").size());
                        throw ArtError(where + ": duplicate label " + inQuotes(lastKey));
                    }
                    throw ArtError(where + ": duplicate key " + inQuotes(lastKey));
                }
                break;
            }
            default:
                break;
        }
        return true;
    };
    try {
        return Json::parse(text, cb, true, true);
    } catch (const Json::parse_error& e) {
        throw ArtError(file + ": " + parseMessage(e.what()));
    }
}

void onlyKeys(const Json& obj, std::initializer_list<const char*> allowed, const Where& w) {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool ok = false;
        for (const char* a : allowed) ok = ok || it.key() == a;
        if (!ok) w.fail("unknown key " + inQuotes(it.key()));
    }
}

const Json& objectAt(const Json& parent, const char* key, const Where& w) {
    const Json& v = parent.at(key);
    if (!v.is_object()) w.fail(inQuotes(key) + " must be an object");
    return v;
}

double number(const Json& v, const std::string& key, const Where& w) {
    if (!v.is_number()) w.fail(inQuotes(key) + " must be a number, not " + v.dump());
    double d = v.get<double>();
    if (!std::isfinite(d)) w.fail(inQuotes(key) + " must be a finite number");
    return d;
}

int wholeNumber(const Json& v, const std::string& key, const Where& w) {
    if (!v.is_number()) w.fail(inQuotes(key) + " must be a whole number, not " + v.dump());
    double d = v.get<double>();
    if (d != std::floor(d) || std::abs(d) > 1e9)
        w.fail(inQuotes(key) + " must be a whole number, not " + v.dump());
    return int(d);
}

bool boolean(const Json& v, const std::string& key, const Where& w) {
    if (!v.is_boolean()) w.fail(inQuotes(key) + " must be true or false, not " + v.dump());
    return v.get<bool>();
}

const std::string& string(const Json& v, const std::string& key, const Where& w) {
    if (!v.is_string()) w.fail(inQuotes(key) + " must be a string, not " + v.dump());
    return v.get_ref<const std::string&>();
}

std::vector<double> numbers(const Json& v, const std::string& key, size_t n, const Where& w) {
    if (!v.is_array() || v.size() != n)
        w.fail(inQuotes(key) + " must be a list of " + std::to_string(n) + " numbers, not " +
               v.dump());
    std::vector<double> out;
    for (auto& e : v) out.push_back(number(e, key, w));
    return out;
}

}  // namespace engine::artjson
