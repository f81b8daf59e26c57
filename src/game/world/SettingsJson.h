/*
 * Loads one JSON object and copies checked fields out of it into the caller's variables. The
 * caller sets path and calls Open first, since the other readers work on doc; Keys and the typed
 * readers can then follow in any order. Each returns false through Fail, which keeps the message
 * in error.
 */
#pragma once
// Reading a small settings file of the world's followers (camera, chaser): the file as JSON, and
// checked numbers, 3-vectors and texts, each failure one line naming the file and the field.
// Keys the file does not give keep their defaults; unknown keys are refused (a misspelt key
// would otherwise be ignored silently).
#include <fmt/format.h>

#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/reflect/JsonValue.h"

namespace zentharo::settings_json {

struct Reader {
    std::string path;
    nlohmann::json doc;
    std::string error;

    bool Open() {
        std::ifstream in(path);
        if (!in) return Fail("", "cannot be read");
        std::stringstream text;
        text << in.rdbuf();
        const std::string body = text.str();
        // The limits are checked on the raw text, before the parser builds anything from it.
        if (std::string over =
                platform::reflect::CheckJsonLimits(body, platform::reflect::kContentJsonLimits);
            !over.empty())
            return Fail("", "refused: " + over);
        // The last argument turns exceptions off: bad text gives a discarded value, tested next.
        doc = nlohmann::json::parse(body, nullptr, false);
        if (doc.is_discarded()) return Fail("", "not valid JSON");
        if (!doc.is_object()) return Fail("", "expected an object");
        return true;
    }
    // Only the first failure is kept, so later ones can't hide the cause. The constant false lets
    // a reader report and return in one statement.
    bool Fail(std::string_view field, std::string_view what) {
        if (error.empty()) error = fmt::format("{}: /{}: {}", path, field, what);
        return false;
    }
    bool Keys(std::initializer_list<std::string_view> known) {
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            bool ok = false;
            for (std::string_view k : known) ok = ok || it.key() == k;
            if (!ok) return Fail(it.key(), "unknown field");
        }
        return true;
    }
    bool Number(const char* key, float& out, float min, float max) {
        if (!doc.contains(key)) return true;
        const auto& j = doc[key];
        if (!j.is_number()) return Fail(key, "expected a number");
        const double v = j.get<double>();
        // Written as a negated range test so that a NaN, which fails both comparisons, is refused
        // too.
        if (!(v >= min && v <= max))
            return Fail(key, fmt::format("expected a number from {} to {}", min, max));
        out = static_cast<float>(v);
        return true;
    }
    bool Whole(const char* key, int& out, int min, int max) {
        if (!doc.contains(key)) return true;
        const auto& j = doc[key];
        if (!j.is_number_integer()) return Fail(key, "expected a whole number");
        // Read wide and compared before narrowing: 3000000000 is refused as out of range instead
        // of wrapping in an int.
        const auto v = j.get<long long>();
        if (v < min || v > max)
            return Fail(key, fmt::format("expected a whole number from {} to {}", min, max));
        out = static_cast<int>(v);
        return true;
    }
    bool Vector(const char* key, platform::Vec3& out) {
        if (!doc.contains(key)) return true;
        const auto& j = doc[key];
        if (!j.is_array() || j.size() != 3) return Fail(key, "expected 3 numbers");
        // Components are written as they are read: [1, 2, "x"] fails with the first two already
        // changed, so out counts only when the result is true.
        for (size_t i = 0; i < 3; ++i) {
            if (!j[i].is_number()) return Fail(key, "expected 3 numbers");
            out[static_cast<int>(i)] = static_cast<float>(j[i].get<double>());
        }
        return true;
    }
    bool Text(const char* key, std::string& out) {
        if (!doc.contains(key)) return true;
        const auto& j = doc[key];
        if (!j.is_string()) return Fail(key, "expected a text");
        out = j.get<std::string>();
        return true;
    }
};

}  // namespace zentharo::settings_json
