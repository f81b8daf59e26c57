// The shared record's fields by name, from the one field table, and the operations the driver
// may call. Values travel as JSON through the reflection codecs.
#include <algorithm>
#include <unordered_map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/state/Modules.h"
#include "platform/Engine.h"
#include "platform/reflect/Reflect.h"

namespace zentharo {

namespace {

using platform::reflect::Context;
using platform::reflect::Json;

// The field table names its types as the record does.
using Vec2 = Modules::Vec2;
using Color = Modules::Color;
using ObjectRef = Modules::ObjectRef;
using StrList = Modules::StrList;
using FloatList = Modules::FloatList;
using RefList = Modules::RefList;

// One row of the by-name access. The three operations are plain function pointers, so the lambdas
// that fill them cannot capture anything; whatever they need arrives through the arguments. The
// name is a view of a string literal and stays valid for the whole program.
struct FieldEntry {
    std::string_view name;
    std::string (*type)();
    Json (*get)(const Context&);
    std::string (*set)(const Json&, const Context&);
};

// Decodes into a temporary first and moves it into the field only on success, so a value of the
// wrong type leaves the field as it was. An empty result means it was written.
template <class T>
std::string WriteValue(T& field, const Json& value, const Context& context) {
    T v{};
    std::string error;
    if (!platform::reflect::FromJson(value, v, context, error)) return error;
    field = std::move(v);
    return {};
}

// Builds the row for one field from its table entry. The initial value and any run value are
// accepted but not used, so one macro serves both kinds of field.
#define ZT_MODULES_ENTRY(T, name, init, ...)                                                  \
    FieldEntry{                                                                               \
        #name, &platform::reflect::TypeName<T>,                                               \
        [](const Context& c) -> Json { return platform::reflect::ToJson(Modules::name, c); }, \
        [](const Json& j, const Context& c) -> std::string { return WriteValue(Modules::name, j, c); }},

// Rows stand in the order of the field table, so a field added there can be reached by name with
// no change here.
const FieldEntry kFields[] = {ZT_MODULES_FIELDS(ZT_MODULES_ENTRY, ZT_MODULES_ENTRY)};

#undef ZT_MODULES_ENTRY

// Properties: read and written through the record's own rule rather than the bare field.
const FieldEntry kProperties[] = {
    FieldEntry{
        "distanceEnemy", &platform::reflect::TypeName<int32_t>,
        [](const Context& c) -> Json { return platform::reflect::ToJson(Modules::distanceEnemy(), c); },
        [](const Json& j, const Context& c) -> std::string {
            // The value is decoded into a local and then passed through the setter, so the boat
            // rule applies. A value the rule ignores is not an error: writing 1 during a boat ride
            // returns "" and the distance stays as it was. Writing distanEnemy by name sets the
            // bare field and skips the rule.
            int32_t v = 0;
            if (std::string error = WriteValue(v, j, c); !error.empty()) return error;
            Modules::distanceEnemy(v);
            return {};
        }},
};

const FieldEntry* Find(std::string_view name) {
    // Built on the first lookup and kept. The map holds pointers into the two constant arrays,
    // which never move. emplace keeps the first entry for a name, so a property named like a field
    // would be hidden by that field.
    static const auto index = [] {
        std::unordered_map<std::string_view, const FieldEntry*> out;
        for (const FieldEntry& f : kFields) out.emplace(f.name, &f);
        for (const FieldEntry& f : kProperties) out.emplace(f.name, &f);
        return out;
    }();
    const auto it = index.find(name);
    return it == index.end() ? nullptr : it->second;
}

// Made afresh for each access, because the engine can be bound or changed between calls. Without
// an engine the scene is null.
Context CurrentContext() {
    platform::Engine* engine = Modules::engine();
    return Context{engine ? &engine->scene() : nullptr};
}

}  // namespace

// Fields come first in table order, then the properties. The views point at string literals, so
// they outlive the returned list.
std::vector<std::string_view> Modules::FieldNames() {
    std::vector<std::string_view> out;
    out.reserve(std::size(kFields) + std::size(kProperties));
    for (const FieldEntry& f : kFields) out.push_back(f.name);
    for (const FieldEntry& f : kProperties) out.push_back(f.name);
    return out;
}

std::optional<nlohmann::json> Modules::GetField(std::string_view name) {
    const FieldEntry* f = Find(name);
    // An unknown name gives nullopt, which a caller can tell apart from a known reference that is
    // empty and reads as JSON null.
    if (!f) return std::nullopt;
    return f->get(CurrentContext());
}

std::string Modules::SetField(std::string_view name, const nlohmann::json& value) {
    const FieldEntry* f = Find(name);
    // The unknown name is printed as JSON text, which puts it in quotes within the message.
    if (!f) return fmt::format("Modules has no field {}", platform::reflect::DumpJson(std::string(name)));
    std::string error = f->set(value, CurrentContext());
    if (error.empty()) return {};
    // Adds the field and its expected type in front of the decoder's message, as in
    // "Modules.distanceEnemy (int): ...".
    return fmt::format("Modules.{} ({}): {}", name, f->type(), error);
}

std::string Modules::FieldType(std::string_view name) {
    const FieldEntry* f = Find(name);
    return f ? f->type() : std::string();
}

// Only operations listed here can be called by the driver, so a new save operation needs its own
// ZT_CALL line. Helpers that take object pointers, such as SetLayer and ShowHideParts, are not in
// the list. IntParseFast takes a string_view, so it is wrapped in a lambda with a std::string
// parameter; the leading plus turns that lambda into a plain function pointer.
const platform::reflect::ClassInfo& Modules::Reflection() {
    using Self = Modules;
    using platform::reflect::Op;
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const platform::reflect::ClassInfo info{
        "Modules",
        {
            ZT_CALL(GetTimeItemUse),
            ZT_CALL(SecondsToTimePerFrame),
            ZT_CALL(UpdateXPointText),
            ZT_CALL(GetXScoreNow),
            Op<Self>(
                "IntParseFast", +[](const std::string& value) { return Modules::IntParseFast(value); }),
            ZT_CALL(ApplyRunValues),
            ZT_CALL(LoadDataSave),
            ZT_CALL(SaveNewDateTime),
            ZT_CALL(SaveScore),
            ZT_CALL(SaveCoin),
            ZT_CALL(SaveKey),
            ZT_CALL(SaveSkis),
            ZT_CALL(SaveHeadStart),
            ZT_CALL(SaveScoreBooster),
            ZT_CALL(SaveSpinWheel),
            ZT_CALL(SaveBuyDoubleCoin),
            ZT_CALL(SaveBuyStarterPack),
            ZT_CALL(SaveBodyHero),
            ZT_CALL(SaveSkisHero),
            ZT_CALL(SaveJetpackHero),
            ZT_CALL(SaveBoatHero),
            ZT_CALL(SaveLevelRocket),
            ZT_CALL(SaveLevelPower),
            ZT_CALL(SaveLevelMagnet),
            ZT_CALL(SaveLevelXPoint),
            ZT_CALL(SaveLevelCable),
            ZT_CALL(SaveLevelJetBall),
            ZT_CALL(SaveLevelSkis),
            ZT_CALL(SaveLevelDouble),
            ZT_CALL(SaveListHeroUnlock),
            ZT_CALL(SaveListSkisUnlock),
            ZT_CALL(SaveListJetpackUnlock),
            ZT_CALL(SaveListBoatUnlock),
            ZT_CALL(SaveListHeroTrial),
            ZT_CALL(SaveListSkisTrial),
            ZT_CALL(SaveListJetpackTrial),
            ZT_CALL(SaveListBoatTrial),
            ZT_CALL(SaveListIDLike),
            ZT_CALL(SaveGameGuide),
            ZT_CALL(SaveDataMissions),
            ZT_CALL(SaveDataChallenge),
            ZT_CALL(SaveDataMissionsOld),
            ZT_CALL(SaveDataChallengeOld),
            ZT_CALL(SaveRateGame),
            ZT_CALL(SaveCheckLanguage),
            ZT_CALL(SaveCheckInviteFB),
            ZT_CALL(SaveIndexTypeTerrain),
            ZT_CALL(SaveIndexRunTerrain),
            ZT_CALL(SavePointRunTerrain),
            ZT_CALL(SavePointHeroTerrain),
            ZT_CALL(SaveCodeRunTerrain),
            ZT_CALL(SaveBonusFacebook),
            ZT_CALL(SaveBonusWinFirst),
            ZT_CALL(SaveSettingValue),
            ZT_CALL(UpdateSpeedScoreBooster),
            ZT_CALL(GetIconFlag),
            ZT_CALL(GetBadgesSprite),
            ZT_CALL(ChangeIconHoverboard),
        }};
    return info;
}

}  // namespace zentharo
