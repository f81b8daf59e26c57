// Names the driver resolves: <Class>.<field> of the single live instance, a record's own field
// table, store.<key>, and operations; every failure is one line naming the name.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/app/Registry.h"
#include "support/EngineFixture.h"

namespace zentharo::test {
namespace {

using platform::reflect::Json;

// The tests drive Registry, which turns a dotted name into a read, a write or a call. The fixture
// registers behaviours that are looked up in the scene and a table, Modules, backed by the global
// map g_table and a static operation; names starting with store go to the engine's store instead.
// Reads and calls return a value or an error, while a write returns a text that is empty on
// success. The map outlives a test, so the fixture's constructor refills it before each one.
class Walker : public platform::BehaviourT<Walker> {
  public:
    // The macro decides the access: steps and target can be written, label can only be read and
    // Walk can be called. A member not listed here cannot be reached by name.
    ZT_REFLECT(Walker, ZT_FIELD(steps), ZT_READ(label), ZT_FIELD(target), ZT_CALL(Walk))
    int steps = 0;
    std::string label = "walker";
    platform::ObjectRef target;
    // It returns the new total, not the distance walked: with steps at 4, Walk(3) gives 7.
    int Walk(int n) { return steps += n; }
};

// A page with no declared fields: only found, as the driver's main-screen check does.
class Page : public platform::BehaviourT<Page> {};

// A record that keeps its own table, as the shared game state does.
std::map<std::string, Json, std::less<>> g_table;
// The four functions, in order, list the names, read one, write one and give its type. An unknown
// name reads as nullopt.
Registry::FieldTable Table() {
    return {
        [] {
            // The views point at the map's own keys, so they hold only until an entry is erased or
            // the map is assigned again.
            std::vector<std::string_view> names;
            for (auto& [k, v] : g_table) names.push_back(k);
            return names;
        },
        [](std::string_view n) -> std::optional<Json> {
            // The map's transparent comparison lets a string_view be looked up without building a
            // string.
            auto it = g_table.find(n);
            if (it == g_table.end()) return std::nullopt;
            return it->second;
        },
        [](std::string_view n, const Json& v) -> std::string {
            // The message leaves out the field's name; the registry puts "Modules.totalCoin: " in
            // front of it.
            if (!v.is_number_integer())
                return "expected a whole number, got " + platform::reflect::DescribeJson(v);
            // This would add an unknown key without complaint. The refusal of "Modules.nope"
            // therefore has to come from the registry, before this function is reached.
            g_table[std::string(n)] = v;
            return "";
        },
        [](std::string_view n) { return n == "totalCoin" ? std::string("int") : std::string(); },
    };
}
// Its operation is static, so the table can offer it without an instance of anything.
struct SharedOps {
    ZT_REFLECT(SharedOps, ZT_CALL(Double))
    static int Double(int x) { return 2 * x; }
};

class RegistryNames : public EngineTest {
  protected:
    RegistryNames() {
        g_table = {{"totalCoin", 0}, {"statusGame", "menu"}};
        registry.AddBehaviour<Walker>();
        // Page declares no reflection of its own, so its name is given here, unlike Walker's.
        registry.AddBehaviour<Page>("Page");
        registry.AddTable("Modules", Table(), &SharedOps::Reflection());
    }
    Registry registry;
    platform::reflect::Result Read(std::string_view name) { return registry.Read(engine, name); }
    std::string Write(std::string_view name, const Json& v) { return registry.Write(engine, name, v); }
};

TEST_F(RegistryNames, ReadsAndWritesTheSingleLiveInstance) {
    auto* w = scene().CreateObject("Hero")->AddComponent<Walker>();
    EXPECT_EQ(Write("Walker.steps", 4), "");
    EXPECT_EQ(w->steps, 4);
    EXPECT_EQ(Read("Walker.steps").value, 4);
    EXPECT_EQ(Read("Walker.label").value, "walker");
    // A reference is written as the object's name, and is read back as a name too.
    EXPECT_EQ(Write("Walker.target", "Hero"), "");
    EXPECT_EQ(w->target.Get(), &w->gameObject());
    EXPECT_EQ(Read("Walker.target").value, "Hero");
    auto walked = registry.Call(engine, "Walker.Walk", Json::parse("[3]"));
    ASSERT_TRUE(walked.ok()) << walked.error;
    EXPECT_EQ(walked.value, 7);
}

TEST_F(RegistryNames, OnlyLiveInstancesCountAndExactlyOneIsRead) {
    EXPECT_EQ(Read("Walker.steps").error, "Walker: no live instance");
    platform::GameObject* hidden = scene().CreateObject("Hidden");
    // Two ways of not being live are covered: a component on an inactive object, and below it a
    // disabled component on an active one. Neither may be counted.
    hidden->AddComponent<Walker>()->steps = 1;
    hidden->SetActive(false);
    scene().CreateObject("Off")->AddComponent<Walker>()->SetEnabled(false);
    EXPECT_EQ(Read("Walker.steps").error, "Walker: no live instance");

    platform::GameObject* parent = scene().CreateObject("Track");
    scene().CreateObject("A", parent)->AddComponent<Walker>()->steps = 2;
    EXPECT_EQ(Read("Walker.steps").value, 2);
    // A second live instance makes the name ambiguous. The error lists both by path, while Live
    // still returns the two of them.
    scene().CreateObject("B", parent)->AddComponent<Walker>();
    EXPECT_EQ(Read("Walker.steps").error,
              "Walker: 2 live instances (Track/A, Track/B); a name reads exactly one");
    EXPECT_EQ(registry.Live(engine, "Walker").size(), 2u);
    EXPECT_EQ(registry.Live(engine, "Page").size(), 0u);
}

TEST_F(RegistryNames, ARecordWithItsOwnTableAndStaticOperations) {
    EXPECT_EQ(Write("Modules.totalCoin", 5000), "");
    EXPECT_EQ(Read("Modules.totalCoin").value, 5000);
    EXPECT_EQ(Read("Modules.statusGame").value, "menu");
    EXPECT_EQ(Write("Modules.totalCoin", "lots"),
              "Modules.totalCoin: expected a whole number, got text \"lots\"");
    // A refused write must leave the earlier value in place.
    EXPECT_EQ(Read("Modules.totalCoin").value, 5000);
    EXPECT_EQ(Write("Modules.nope", 1), "Modules has no field \"nope\"");
    EXPECT_EQ(registry.Call(engine, "Modules.Double", Json::parse("[21]")).value, 42);
    auto described = registry.Describe("Modules");
    ASSERT_TRUE(described.ok());
    EXPECT_EQ(described.value["ops"], Json::parse(R"(["Double(int) -> int"])"));
    // The fields follow the map's sorted order, not the order of writing. The table gives an empty
    // type for statusGame, which is described as "json".
    EXPECT_EQ(described.value["fields"], Json::parse(R"([{"name":"statusGame","type":"json","writable":true},
                                                         {"name":"totalCoin","type":"int","writable":true}])"));
}

TEST_F(RegistryNames, StoreKeysKeepTheirType) {
    // A key that is not there reads as null and is no error. That keeps it apart from a stored 0,
    // which reads back as 0.
    EXPECT_EQ(Read("store.SaveCoin").value, nullptr);
    EXPECT_EQ(Write("store.SaveCoin", 120), "");
    EXPECT_EQ(Write("store.Name", "7"), "");
    EXPECT_EQ(Write("store.Zero", 0), "");
    EXPECT_EQ(Read("store.SaveCoin").value, 120);
    EXPECT_EQ(Read("store.Name").value, "7");  // a digit text stays text
    EXPECT_EQ(Read("store.Zero").value, 0);
    EXPECT_EQ(engine.store().GetInt("SaveCoin"), 120);
    EXPECT_EQ(Write("store.a.b", 1), "");  // dots after the first belong to the key
    EXPECT_TRUE(engine.store().HasKey("a.b"));
    // Writing null removes the key altogether.
    EXPECT_EQ(Write("store.SaveCoin", nullptr), "");
    EXPECT_FALSE(engine.store().HasKey("SaveCoin"));
    // 1e12 is a whole number but lies beyond the 2147483647 of a 32-bit integer, so it is refused
    // for its size and not for its type.
    EXPECT_NE(Write("store.Big", 1e12).find("out of range"), std::string::npos);
    EXPECT_NE(Write("store.List", Json::array()).find("a key holds a text, a whole number or null"),
              std::string::npos);
}

TEST_F(RegistryNames, BadNamesSayWhatIsWrong) {
    // One live Walker is present so that the errors below are about the names and not about a
    // missing instance. Page has none, and its unknown field is still what gets reported.
    scene().CreateObject("Hero")->AddComponent<Walker>();
    struct Case {
        const char* name;
        const char* error;
    };
    const Case reads[] = {
        {"steps", "bad name \"steps\": expected Modules.<field>, <Class>.<field> or store.<key>"},
        {"Walker.", "bad name \"Walker.\": expected Modules.<field>, <Class>.<field> or store.<key>"},
        {"Runner.steps",
         "unknown class \"Runner\" in \"Runner.steps\" (known: Modules, Page, Walker, store)"},
        {"Walker.stepz", "Walker has no field \"stepz\""},
        {"Page.anything", "Page has no field \"anything\""},
    };
    for (const Case& c : reads) EXPECT_EQ(Read(c.name).error, c.error) << c.name;
    EXPECT_EQ(Write("Walker.label", "x"), "Walker.label is read-only");
    EXPECT_EQ(Write("Walker.steps", 1.5), "Walker.steps: expected a whole number, got the number 1.5");
    EXPECT_EQ(registry.Call(engine, "Walker.Run", Json::array()).error, "Walker has no operation \"Run\"");
    // The number of arguments is checked against the signature, and the message quotes that
    // signature.
    EXPECT_EQ(registry.Call(engine, "Walker.Walk", Json::array()).error,
              "Walker.Walk: takes 1 argument, got 0 (signature Walk(int) -> int)");
}

}  // namespace
}  // namespace zentharo::test
