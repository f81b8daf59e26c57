// The shared record by name: every field of the table can be read, written and read back as
// JSON; bad names and values give one line and change nothing; the launch reset and the run
// values come from the same table.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/state/support/ProfileFixture.h"
#include "platform/reflect/Reflect.h"

namespace zentharo::test {
namespace {

using nlohmann::json;
using ModulesFieldTable = ProfileTest;

// A value of the field's type that differs from `current`; the type names are the driver's.
json Another(const std::string& type, const json& current, const std::string& objectPath) {
    // Read as 64 bits so that the addition cannot overflow here. A totalKey of 10 becomes 17, the
    // number the test below expects in the static itself.
    if (type == "int") return current.get<int64_t>() + 7;
    if (type == "float") return current.get<double>() + 1.5;
    if (type == "bool") return !current.get<bool>();
    if (type == "text") return current.get<std::string>() + "z";
    // An empty reference becomes the path, which must name an object in the scene or SetField
    // refuses it; a filled one becomes empty.
    if (type == "object") return current.is_null() ? json(objectPath) : json(nullptr);
    if (type == "vec2" || type == "vec4") {
        json out = current;
        // Every component moves, so a write that loses one of them is noticed.
        for (auto& v : out) v = v.get<double>() + 0.25;
        return out;
    }
    // What remains is a list or the status. Lists are changed by appending, so the entries already
    // there have to survive the round trip as well.
    json out = current;
    if (type == "list<text>")
        out.push_back("z;y");
    else if (type == "list<float>")
        out.push_back(2.5);
    else if (type == "list<object>")
        out.push_back(objectPath);
    else if (type == "list<IconHoverBuy>" || type == "list<ListSpriteFlags>")
        out.push_back({{"code", "013"}, {"icon", "spr"}});
    else if (type == "list<ListMissionsClass>")
        out.push_back({{"icon", "spr"}, {"model", objectPath}});
    else if (type == "list<ListChallengeClass>")
        out.push_back({{"value", "R"}, {"model", objectPath}});
    else if (type == "StatusGame")
        return current == "over" ? "play" : "over";
    else
        ADD_FAILURE() << "no sample for type " << type;
    // After an unknown type this is still equal to current, since ADD_FAILURE does not return. The
    // caller's ASSERT_NE then stops the test before anything is written.
    return out;
}

// Takes each field from its initial value to a different one through SetField and reads it again.
// A getter and setter that disagree, or a type that Another does not know, fails here under the
// field's name.
TEST_F(ModulesFieldTable, EveryFieldReadsWritesAndReadsBack) {
    platform::GameObject* target = scene().CreateObject("Canvas");
    scene().CreateObject("Target", target);
    const std::string path = "Canvas/Target";
    const auto names = Modules::FieldNames();
    // A lower bound, so fields can be added without touching the test, while an empty or cut-off
    // table cannot slip through the loop.
    ASSERT_GT(names.size(), 400u);
    std::set<std::string_view> seen;
    for (std::string_view name : names) {
        EXPECT_TRUE(seen.insert(name).second) << "listed twice: " << name;
        const std::string type = Modules::FieldType(name);
        ASSERT_FALSE(type.empty()) << name;
        const auto before = Modules::GetField(name);
        ASSERT_TRUE(before.has_value()) << name;
        const json wanted = Another(type, *before, path);
        ASSERT_NE(wanted, *before) << name;
        ASSERT_EQ(Modules::SetField(name, wanted), "") << name;
        const json after = Modules::GetField(name).value();
        // The field holds 32 bits while JSON numbers are doubles, so the sum need not come back
        // bit for bit; both sides are compared as floats.
        if (type == "float")
            EXPECT_FLOAT_EQ(after.get<float>(), wanted.get<float>()) << name;
        else
            EXPECT_EQ(after, wanted) << name;
    }
    // The writes reached the record's own statics.
    EXPECT_EQ(Modules::totalKey, 17);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_EQ(Modules::mainCharacter.Get(), scene().FindPath(path));
    // Saved profile lists use the semicolon as their separator. In the JSON form it is an ordinary
    // character, and "z;y" stays one entry.
    EXPECT_EQ(Modules::listSkisUnlock.back(), "z;y");
}

// Shows the JSON form of each kind of value: an enum is its name, a pair or colour an array, an
// object its scene path and an empty reference null.
TEST_F(ModulesFieldTable, ValuesTravelInTheirPlainForms) {
    platform::GameObject* hero = scene().CreateObject("Hero");
    Modules::mainCharacter = hero;
    EXPECT_EQ(Field("statusGame"), "menu");
    EXPECT_EQ(Field("timeUseMagnet"), json({5.0, 10.0}));
    EXPECT_EQ(Field("colorListLine"), json({0.9215686, 0.9215686, 0.9215686, 1.0}));
    EXPECT_EQ(Field("mainCharacter"), "Hero");
    EXPECT_EQ(Field("stand"), nullptr);
    EXPECT_EQ(Field("speedGame"), 0.75);
    EXPECT_EQ(Field("listSkisUnlock"), json({"003", "018"}));
    scene().Destroy(hero);
    EXPECT_EQ(Field("mainCharacter"), nullptr) << "a destroyed object reads as empty";
}

// Values of the wrong kind are refused, not converted: "5" is not read as 5, 2.5 is not cut to 2,
// and 5000000000 lies beyond 2147483647, the largest 32-bit integer. A pair given one number and a
// list entry without its icon are refused as well.
TEST_F(ModulesFieldTable, BadNamesAndValuesAreOneLineAndChangeNothing) {
    EXPECT_FALSE(Modules::GetField("totalCoins").has_value());
    EXPECT_EQ(Modules::FieldType("totalCoins"), "");
    const struct {
        const char* name;
        json value;
        const char* mentions;
    } cases[] = {
        {"totalCoins", 5, "no field"},
        {"totalCoin", "5", "expected a whole number"},
        {"totalCoin", 2.5, "whole number"},
        {"totalCoin", 5000000000LL, "out of range"},
        {"statusGame", "paused", "unknown StatusGame"},
        {"statusGame", 2, "by name"},
        {"timeUseSkis", json({1}), "2"},
        {"listHeroUnlock", "001", "a list"},
        {"mainCharacter", "Nowhere/Hero", "no object"},
        {"listIcon", json::array({{{"code", "1"}}}), "icon"},
    };
    for (const auto& c : cases) {
        // The misspelt totalCoins has nothing to read, so null stands for it before and after; for
        // the real fields this is the value that must still be there after the refusal.
        const json before = Modules::GetField(c.name).value_or(nullptr);
        const std::string error = Modules::SetField(c.name, c.value);
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_EQ(Modules::GetField(c.name).value_or(nullptr), before) << c.name;
    }
}

// distanceEnemy is a rule over the static distanEnemy, so SetField reports success even where the
// rule keeps the old value. On the boat a write of 0 leaves the initial 1 in place, while 3 passes
// and shows under the plain name too.
TEST_F(ModulesFieldTable, TheChaserDistanceIsWrittenThroughItsRule) {
    ASSERT_EQ(Modules::SetField("useBoat", true), "");
    EXPECT_EQ(Modules::SetField("distanceEnemy", 0), "");
    EXPECT_EQ(Field("distanceEnemy"), 1);
    EXPECT_EQ(Modules::SetField("distanceEnemy", 3), "");
    EXPECT_EQ(Field("distanEnemy"), 3);
}

TEST_F(ModulesFieldTable, TheResetRestoresEveryInitialValue) {
    std::map<std::string, json> initial;
    for (std::string_view name : Modules::FieldNames()) initial[std::string(name)] = *Modules::GetField(name);
    // The fields changed here and below cover a whole number, a float, a list, a text, the status,
    // an object reference and a pair.
    Modules::totalCoin = 5, Modules::speedGame = 3, Modules::listBoatTrial.clear(), Modules::gameGuide = "NO";
    Modules::statusGame = StatusGame::stop, Modules::mainCharacter = scene().CreateObject("Hero");
    Modules::timeUseDouble = {1, 1};
    Modules::ResetToInitialValues();
    // Compares the whole table and not only the changed fields, so a reset that gives some other
    // field a wrong value fails too.
    for (const auto& [name, value] : initial) EXPECT_EQ(*Modules::GetField(name), value) << name;
}

TEST_F(ModulesFieldTable, RunValuesAreApplied) {
    Modules::statusGame = StatusGame::over, Modules::speedGame = 1.4f, Modules::maxSpeedOrigin = 2.0f;
    Modules::maxSpeedGame = 1.9f, Modules::coinPlayer = 321, Modules::useMagnet = true;
    Modules::allowUseHoverbike = false, Modules::pitchCoin = 0.8f, Modules::nextPageOpenBox = "ShowWheelSpin";
    Modules::distanEnemy = 4, Modules::totalCoin = 70, Modules::speedTempleRunBefore = 0.9f;
    Modules::gameGuide = "YES", Modules::stepGuide = 4;
    Modules::ApplyRunValues();
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_EQ(Modules::speedGame, 0.75f);
    // The cap is copied from maxSpeedOrigin, set to 2.0 above, and is not a constant of its own.
    EXPECT_EQ(Modules::maxSpeedGame, 2.0f) << "the cap every run starts with";
    EXPECT_EQ(Modules::coinPlayer, 0);
    EXPECT_FALSE(Modules::useMagnet);
    EXPECT_TRUE(Modules::allowUseHoverbike);
    EXPECT_EQ(Modules::pitchCoin, 0.95f);
    EXPECT_EQ(Modules::nextPageOpenBox, "");
    EXPECT_EQ(Modules::distanEnemy, 1);
    EXPECT_EQ(Modules::stepGuide, 0);
    EXPECT_EQ(Modules::totalCoin, 70) << "profile values are not run values";
    EXPECT_EQ(Modules::speedTempleRunBefore, 0.9f);
    // Only gameGuide matters to this second pass: with "YES" the same step 4 went back to 0.
    Modules::gameGuide = "NO", Modules::stepGuide = 4;
    Modules::ApplyRunValues();
    EXPECT_EQ(Modules::stepGuide, 4) << "the tutorial step is reset only while the tutorial is pending";
}

TEST_F(ModulesFieldTable, TheDriverCanCallTheSharedOperations) {
    const platform::reflect::ClassInfo& info = Modules::Reflection();
    const platform::reflect::OpInfo* op = info.FindOp("GetTimeItemUse");
    ASSERT_NE(op, nullptr);
    // The first argument is the object to call on. Null will do because the operations are static,
    // which the AllStatic check at the end confirms. The item is passed by its enum name.
    auto result = op->call(nullptr, json::array({"jetpack"}), {});
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.value, json({5.0, 10.0}));
    const platform::reflect::OpInfo* parse = info.FindOp("IntParseFast");
    ASSERT_NE(parse, nullptr);
    EXPECT_EQ(parse->call(nullptr, json::array({"007"}), {}).value, 7);
    EXPECT_TRUE(info.AllStatic());
}

}  // namespace
}  // namespace zentharo::test
