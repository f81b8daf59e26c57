/*
 * Reads the reward settings from JSON into a RewardContent and gathers problems as text lines
 * instead of stopping at the first. LoadRewardContent fetches the bytes and hands them to
 * ParseRewardContent, which runs a Parser that writes into the result's content and error list.
 * Sections are read independently, so a fault in one leaves the others usable. Content is returned
 * whether or not there were errors, so the error list is the only sign that something was left
 * out.
 */
#include "game/rewards/RewardContent.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/reflect/JsonValue.h"

namespace zentharo::rewards {

namespace {

using Json = nlohmann::json;

class Parser {
  public:
    // Both arguments are kept as references and must outlive the parser; ParseRewardContent uses
    // it as a temporary only.
    Parser(const std::string& label, std::vector<std::string>& errors) : label_(label), errors_(errors) {}

    // A missing section leaves its list empty without an error, "about" is accepted but not read,
    // and an unknown field is reported without stopping the rest.
    void Parse(const Json& doc, RewardContent& out) {
        if (!doc.is_object()) return Fail("", "expected an object");
        for (const auto& item : doc.items())
            if (item.key() != "about" && item.key() != "prize" && item.key() != "animationCurves" &&
                item.key() != "listIconBonus" && item.key() != "listItemBonus")
                Fail("/" + item.key(), "unknown field");
        if (auto it = doc.find("prize"); it != doc.end()) Prizes(*it, out.prize);
        if (auto it = doc.find("animationCurves"); it != doc.end()) Curves(*it, out.animationCurves);
        if (auto it = doc.find("listIconBonus"); it != doc.end())
            Texts(*it, "/listIconBonus", out.listIconBonus);
        if (auto it = doc.find("listItemBonus"); it != doc.end()) Items(*it, out.listItemBonus);
    }

  private:
    // A bad third prize code in a.json gives a line starting "a.json: /prize/2: expected a whole
    // number"; an empty pointer means the document itself and prints as "/".
    void Fail(const std::string& ptr, const std::string& what) {
        errors_.push_back(fmt::format("{}: {}: {}", label_, ptr.empty() ? "/" : ptr, what));
    }
    static bool Finite(const Json& v) { return v.is_number() && std::isfinite(v.get<double>()); }

    void Prizes(const Json& list, std::vector<int32_t>& out) {
        if (!list.is_array()) return Fail("/prize", "expected a list of prize codes");
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i].is_number_integer()) {
                Fail(fmt::format("/prize/{}", i),
                     "expected a whole number, got " + platform::reflect::DescribeJson(list[i]));
                // The entry is dropped and reading goes on, so [4, "x", 7] loads as 4 and 7 with
                // one error.
                continue;
            }
            out.push_back(list[i].get<int32_t>());
        }
    }

    void Curves(const Json& list, std::vector<WheelCurve>& out) {
        if (!list.is_array()) return Fail("/animationCurves", "expected a list of curves");
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string ptr = fmt::format("/animationCurves/{}", i);
            const Json& keys = list[i];
            if (!keys.is_array() || keys.size() < 2) {
                Fail(ptr, "expected a list of at least two [time, value] keys");
                continue;
            }
            WheelCurve curve;
            bool good = true;
            for (size_t k = 0; k < keys.size() && good; ++k) {
                const Json& key = keys[k];
                // The tests stop at the first failure, so a number is read only after its type is
                // known, and back() only once a key is present. Times must rise strictly: 0, 0.5,
                // 0.5 fails at the third key, and then the whole curve is dropped.
                good = key.is_array() && key.size() == 2 && Finite(key[0]) && Finite(key[1]) &&
                       (curve.keys.empty() || key[0].get<float>() > curve.keys.back().x);
                if (!good)
                    Fail(fmt::format("{}/{}", ptr, k), "expected [time, value] with times rising");
                else
                    curve.keys.emplace_back(key[0].get<float>(), key[1].get<float>());
            }
            if (good) out.push_back(std::move(curve));
        }
    }

    void Texts(const Json& list, const std::string& ptr, std::vector<std::string>& out) {
        if (!list.is_array()) return Fail(ptr, "expected a list of texts");
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i].is_string())
                Fail(fmt::format("{}/{}", ptr, i),
                     "expected text, got " + platform::reflect::DescribeJson(list[i]));
            else
                out.push_back(list[i].get<std::string>());
        }
    }

    // Unlike the other lists, each entry adds one element even when it is bad, because its
    // position is the prize kind. A field of the wrong type is reported and keeps its default.
    void Items(const Json& list, std::vector<ItemBonusTemplate>& out) {
        if (!list.is_array()) return Fail("/listItemBonus", "expected a list of prize models");
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string ptr = fmt::format("/listItemBonus/{}", i);
            const Json& e = list[i];
            ItemBonusTemplate t;
            if (!e.is_object()) {
                Fail(ptr, "expected an object");
                out.push_back(t);  // keeps the kind order: this kind shows no model
                continue;
            }
            for (const auto& item : e.items())
                if (item.key() != "template" && item.key() != "codeItem" && item.key() != "indexInfo" &&
                    item.key() != "valueItem" && item.key() != "note")
                    Fail(ptr + "/" + item.key(), "unknown field");
            // The iterator is still in scope in the else branch, which separates a missing name,
            // passed over silently, from one of the wrong type.
            if (auto it = e.find("template"); it != e.end() && it->is_string())
                t.name = it->get<std::string>();
            else if (it != e.end())
                Fail(ptr + "/template", "expected text");
            // The pointers lead into t, so both numbers share one check; an absent one stays 0
            // without an error.
            for (auto [key, field] :
                 {std::pair{"codeItem", &t.codeItem}, std::pair{"indexInfo", &t.indexInfo}}) {
                auto it = e.find(key);
                if (it == e.end()) continue;
                if (it->is_number_integer())
                    *field = it->get<int32_t>();
                else
                    Fail(ptr + "/" + key, "expected a whole number");
            }
            if (auto it = e.find("valueItem"); it != e.end()) {
                if (it->is_array() && it->size() == 2 && Finite((*it)[0]) && Finite((*it)[1]))
                    t.valueItem = {(*it)[0].get<float>(), (*it)[1].get<float>()};
                else
                    Fail(ptr + "/valueItem", "expected [min, max]");
            }
            out.push_back(std::move(t));
        }
    }

    const std::string& label_;
    std::vector<std::string>& errors_;
};

}  // namespace

RewardContentLoad ParseRewardContent(const std::string& text, const std::string& label) {
    RewardContentLoad load;
    // With false as the third argument, bad syntax throws nothing and yields a discarded value,
    // which the next line tests.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        load.errors.push_back(label + ": not valid JSON");
        return load;
    }
    Parser(label, load.errors).Parse(doc, load.content);
    return load;
}

// The path also serves as the label of each error, and an unreadable file gives a single error
// with empty content.
RewardContentLoad LoadRewardContent(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        RewardContentLoad load;
        load.errors.push_back(file + ": cannot be read");
        return load;
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParseRewardContent(text.str(), file);
}

}  // namespace zentharo::rewards
