#pragma once
// The small plain records that lists of the shared state hold: board icons by code, country flags
// by code, and the mission and challenge catalogues. Each names its fields once (kFields), which
// gives it its JSON form: an object with one entry per field.
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/reflect/JsonValue.h"
#include "platform/scene/ObjectRef.h"

namespace zentharo {

// A board's picture by board code (Modules.listIcon).
struct IconHoverBuy {
    IconHoverBuy() = default;
    IconHoverBuy(std::string codeValue, std::string iconValue)
        : code(std::move(codeValue)), icon(std::move(iconValue)) {}
    std::string code;
    std::string icon;  // sprite id
    bool operator==(const IconHoverBuy&) const = default;
    static constexpr std::string_view kTypeName = "IconHoverBuy";
    static constexpr auto kFields =
        std::make_tuple(std::pair{"code", &IconHoverBuy::code}, std::pair{"icon", &IconHoverBuy::icon});
};

// A country's flag picture by country code (Modules.listSpriteFlags).
struct ListSpriteFlags {
    std::string code;
    std::string icon;  // sprite id
    bool operator==(const ListSpriteFlags&) const = default;
    static constexpr std::string_view kTypeName = "ListSpriteFlags";
    static constexpr auto kFields =
        std::make_tuple(std::pair{"code", &ListSpriteFlags::code}, std::pair{"icon", &ListSpriteFlags::icon});
};

// One mission item: its picture in the dialog and its model on the track (Modules.listMissions).
struct ListMissionsClass {
    std::string icon;  // sprite id
    platform::ObjectRef model;
    bool operator==(const ListMissionsClass&) const = default;
    static constexpr std::string_view kTypeName = "ListMissionsClass";
    static constexpr auto kFields = std::make_tuple(std::pair{"icon", &ListMissionsClass::icon},
                                                    std::pair{"model", &ListMissionsClass::model});
};

// One challenge letter and its model on the track (Modules.listChallenge).
struct ListChallengeClass {
    std::string value;  // one letter
    platform::ObjectRef model;
    bool operator==(const ListChallengeClass&) const = default;
    static constexpr std::string_view kTypeName = "ListChallengeClass";
    static constexpr auto kFields = std::make_tuple(std::pair{"value", &ListChallengeClass::value},
                                                    std::pair{"model", &ListChallengeClass::model});
};

template <class R>
concept PlainRecord = requires {
    R::kFields;
    { R::kTypeName } -> std::convertible_to<std::string_view>;
};

}  // namespace zentharo

namespace zentharo::platform::reflect {

// A record travels as a JSON object; reading needs every field, and names an unknown one.
template <::zentharo::PlainRecord R>
struct Codec<R> {
    static Json To(const R& v, const Context& c) {
        Json out = Json::object();
        std::apply([&](const auto&... f) { ((out[f.first] = ToJson(v.*(f.second), c)), ...); }, R::kFields);
        return out;
    }
    static bool From(const Json& j, R& out, const Context& c, std::string& error) {
        if (!j.is_object()) return detail::Fail(error, Name() + " as an object", j);
        for (const auto& item : j.items()) {
            bool known = false;
            std::apply([&](const auto&... f) { ((known = known || item.key() == f.first), ...); },
                       R::kFields);
            if (!known) {
                error = Name() + " has no field " + DumpJson(item.key());
                return false;
            }
        }
        R v{};
        bool ok = true;
        std::apply(
            [&](const auto&... f) {
                auto one = [&](const auto& field) {
                    if (!ok) return;
                    const auto it = j.find(field.first);
                    if (it == j.end()) {
                        error = Name() + " needs the field \"" + field.first + "\"";
                        ok = false;
                        return;
                    }
                    std::string inner;
                    if (!FromJson(*it, v.*(field.second), c, inner)) {
                        error = Name() + "." + field.first + ": " + inner;
                        ok = false;
                    }
                };
                (one(f), ...);
            },
            R::kFields);
        if (ok) out = std::move(v);
        return ok;
    }
    static std::string Name() { return std::string(R::kTypeName); }
};

}  // namespace zentharo::platform::reflect
