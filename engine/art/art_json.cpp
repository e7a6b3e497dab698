#include "engine/art/art_json.h"

#include "engine/platform/regular_file.h"
#include "engine/platform/services.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace engine::artjson {

namespace {

// Messages quote what the file says, but never more than a short excerpt of it.
constexpr size_t kExcerpt = 48;

std::string cut(const std::string& s, size_t n = kExcerpt) {
    if (s.size() <= n) return s;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;  // whole UTF-8 characters
    return s.substr(0, n) + "...";
}

}  // namespace

// Controls and invisible marks as \uXXXX, malformed bytes as \xNN: what the file holds,
// never something that moves the terminal's text about.
std::string inQuotes(const std::string& s) {
    std::string shown;
    for (size_t i = 0; i < s.size();) {
        size_t at = i;
        uint32_t c = 0;
        char esc[16] = "";
        if (!nextCodePoint(s, i, c)) std::snprintf(esc, sizeof esc, "\\x%02X", static_cast<unsigned char>(s[i++]));
        else if (c != ' ' && isHiddenOrControl(c)) std::snprintf(esc, sizeof esc, "\\u%04X", unsigned(c));
        shown += *esc ? std::string(esc) : s.substr(at, i - at);
    }
    return "\"" + cut(shown) + "\"";
}

std::string brief(const Json& v) { return cut(v.dump(-1, ' ', true, Json::error_handler_t::replace)); }

std::string readFile(const std::string& path) {
    std::string error;
    auto text = readRegularFile(path, "art file", kMaxFileBytes, error);
    if (!text) throw ArtError(error);
    return *text;
}

namespace {

// nlohmann says "[json.exception.parse_error.101] parse error at line 3, column 7: why";
// artists need only the place and the why.
std::string parseMessage(const std::string& what) {
    auto at = what.find("at line ");
    if (at != std::string::npos) return cut(what.substr(at + 3), 160);
    auto tag = what.find("] ");
    return cut(tag == std::string::npos ? what : what.substr(tag + 2), 160);
}

struct TooDeep {};

// The parser does not say where a number overflowed or where the nesting went too deep;
// the text up to there is good JSON, so a plain walk over it finds the place.
std::string locateLimit(const std::string& t) {
    int line = 1, depth = 0;
    size_t lineStart = 0;
    auto at = [&](size_t i) {
        return "line " + std::to_string(line) + ", column " + std::to_string(i - lineStart + 1) + ": ";
    };
    for (size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        if (c == '\n') {
            ++line;
            lineStart = i + 1;
        } else if (c == '"') {
            for (++i; i < t.size() && t[i] != '"'; ++i)
                if (t[i] == '\\') ++i;
        } else if (c == '/' && i + 1 < t.size() && (t[i + 1] == '/' || t[i + 1] == '*')) {
            bool block = t[i + 1] == '*';
            for (i += 2; i < t.size(); ++i) {
                if (!block && t[i] == '\n') { --i; break; }
                if (t[i] == '\n') { ++line; lineStart = i + 1; }
                if (block && t[i] == '*' && i + 1 < t.size() && t[i + 1] == '/') { ++i; break; }
            }
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth)
                return at(i) + "objects and lists nest more than " + std::to_string(kMaxDepth) + " deep";
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            size_t end = t.find_first_not_of("+-.0123456789eE", i);
            if (end == std::string::npos) end = t.size();
            std::string token = t.substr(i, end - i);
            if (!std::isfinite(std::strtod(token.c_str(), nullptr)))
                return at(i) + "the number " + cut(token, 24) + " is too large";
            i = end - 1;
        }
    }
    return "a number is too large or the values nest too deep";
}

}  // namespace

namespace {

// Builds the document as nlohmann's own parser does, but refuses a key its object already
// has, found in that object itself, and nesting deeper than kMaxDepth: no call and no set of
// keys on the side for every value, which made a file's parse several times slower.
class Builder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    Builder(Json& root, const std::string& file) : root_(root), file_(file) {}

    bool null() { return add(nullptr); }
    bool boolean(bool v) { return add(v); }
    bool number_integer(number_integer_t v) { return add(v); }
    bool number_unsigned(number_unsigned_t v) { return add(v); }
    bool number_float(number_float_t v, const string_t&) { return add(v); }
    bool string(string_t& v) { return add(std::move(v)); }
    bool binary(binary_t& v) { return add(Json::binary(std::move(v))); }

    bool start_object(std::size_t) {
        deeper();
        add(Json::value_t::object);
        open_.push_back(made_);
        opener_.push_back(lastKey_);
        return true;
    }
    bool end_object() {
        open_.pop_back();
        opener_.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        deeper();
        add(Json::value_t::array);
        open_.push_back(made_);
        return true;
    }
    bool end_array() {
        open_.pop_back();
        return true;
    }
    bool key(string_t& k) {
        auto [at, fresh] = open_.back()->get_ref<Json::object_t&>().emplace(std::move(k), nullptr);
        lastKey_ = &at->first;
        if (!fresh) duplicate();
        slot_ = &at->second;
        return true;
    }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& e) {
        throw e;
    }

private:
    template <class V>
    bool add(V&& v) {
        if (open_.empty()) {
            root_ = Json(std::forward<V>(v));
            made_ = &root_;
        } else if (open_.back()->is_array()) {
            made_ = &open_.back()->get_ref<Json::array_t&>().emplace_back(std::forward<V>(v));
        } else {
            *slot_ = Json(std::forward<V>(v));
            made_ = slot_;
        }
        return true;
    }
    void deeper() const {
        if (open_.size() >= size_t(kMaxDepth)) throw TooDeep{};
    }
    // Said the way the loader's own messages do: "symbol A: ...". Each object is named by the
    // last key read before it opened.
    [[noreturn]] void duplicate() const {
        std::vector<std::string> keys;
        for (size_t i = 1; i < opener_.size(); ++i) keys.push_back(*opener_[i]);
        std::string where = file_;
        size_t k = 0;
        if (keys.size() >= 2 && (keys[0] == "symbols" || keys[0] == "rigs")) {
            where += (keys[0] == "symbols" ? ": symbol " : ": rig ") + keys[1];
            k = 2;
        }
        bool label = !keys.empty() && keys.back() == "labels" && k == keys.size() - 1;
        for (; k < keys.size(); ++k) where += ": " + keys[k];
        if (label) {
            where = where.substr(0, where.size() - std::string(": labels").size());
            throw ArtError(where + ": duplicate label " + inQuotes(*lastKey_));
        }
        throw ArtError(where + ": duplicate key " + inQuotes(*lastKey_));
    }

    Json& root_;
    const std::string& file_;
    std::vector<Json*> open_;                  // the objects and lists being filled
    std::vector<const std::string*> opener_;   // per open object, the key read before it
    const std::string kNone;
    const std::string* lastKey_ = &kNone;
    Json* slot_ = nullptr;  // the value of the key just read
    Json* made_ = nullptr;  // the value just added
};

}  // namespace

Json parse(const std::string& text, const std::string& file) {
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        throw ArtError(file + ": the file is empty");
    Json root;
    Builder builder(root, file);
    try {
        Json::sax_parse(text, &builder, Json::input_format_t::json, true, true);
    } catch (const TooDeep&) {
        throw ArtError(file + ": " + locateLimit(text));
    } catch (const Json::out_of_range&) {
        throw ArtError(file + ": " + locateLimit(text));
    } catch (const Json::exception& e) {
        throw ArtError(file + ": " + parseMessage(e.what()));
    }
    return root;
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

std::string numberProblem(double d) {
    if (std::isfinite(d) && std::abs(d) <= kMaxNumber) return "";
    char shown[32];
    std::snprintf(shown, sizeof shown, "%g", d);
    return "must lie within " + std::to_string(-int(kMaxNumber)) + ".." + std::to_string(int(kMaxNumber)) +
           ", not " + shown;
}

double checkedNumber(double d, const std::string& key, const Where& w) {
    if (std::string why = numberProblem(d); !why.empty()) w.fail(inQuotes(key) + " " + why);
    return d;
}

double number(const Json& v, const std::string& key, const Where& w) {
    if (!v.is_number()) w.fail(inQuotes(key) + " must be a number, not " + brief(v));
    return checkedNumber(v.get<double>(), key, w);
}

int wholeNumber(const Json& v, const std::string& key, const Where& w) {
    if (!v.is_number()) w.fail(inQuotes(key) + " must be a whole number, not " + brief(v));
    double d = v.get<double>();
    if (d != std::floor(d) || std::abs(d) > kMaxWhole)
        w.fail(inQuotes(key) + " must be a whole number within " + std::to_string(-kMaxWhole) + ".." +
               std::to_string(kMaxWhole) + ", not " + brief(v));
    return int(d);
}

bool boolean(const Json& v, const std::string& key, const Where& w) {
    if (!v.is_boolean()) w.fail(inQuotes(key) + " must be true or false, not " + brief(v));
    return v.get<bool>();
}

const std::string& string(const Json& v, const std::string& key, const Where& w) {
    if (!v.is_string()) w.fail(inQuotes(key) + " must be a string, not " + brief(v));
    return v.get_ref<const std::string&>();
}

std::vector<double> numbers(const Json& v, const std::string& key, size_t n, const Where& w) {
    if (!v.is_array() || v.size() != n)
        w.fail(inQuotes(key) + " must be a list of " + std::to_string(n) + " numbers, not " +
               brief(v));
    std::vector<double> out;
    for (auto& e : v) out.push_back(number(e, key, w));
    return out;
}

}  // namespace engine::artjson
