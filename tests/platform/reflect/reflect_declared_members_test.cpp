// A class declares its fields and operations once; the driver reads, writes and calls them by
// name with JSON values, on the instance it is handed (or none, for statics).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/reflect/Reflect.h"

namespace zentharo::test {
// Checks the reflection macros on two small classes: Runner, which mixes instance and static
// members, and Shared, which has statics alone. A test takes the ClassInfo from Reflection(),
// finds a field or operation by name, and passes JSON through it, mostly by way of the Get, Set
// and Call helpers. Refusals come back as text, so the tests can compare the reason and then check
// that the object kept its old values.
enum class Lane { left, middle, right };
}
// The names are given at global scope with full qualification, so Lane sits in a named namespace
// that is closed first. The unknown-lane error lists the names in this same order.
ZT_ENUM_NAMES(zentharo::test::Lane, {zentharo::test::Lane::left, "left"},
              {zentharo::test::Lane::middle, "middle"}, {zentharo::test::Lane::right, "right"})

namespace zentharo::test {
namespace {

using platform::reflect::ClassInfo;
using platform::reflect::Json;

// A base that is not first in the layout, so a wrong pointer adjustment reads garbage.
struct Padding {
    virtual ~Padding() = default;
    double pad[4] = {1, 2, 3, 4};
};
struct Counted {
    int steps = 3;
};

class Runner : public Padding, public Counted {
  public:
    // ZT_FIELD members can be written, ZT_READ and ZT_GETTER ones cannot; the getter publishes
    // IsFast() under the name "fast". Push has two overloads, so ZT_CALL_AS spells out the
    // signature to pick the int one.
    ZT_REFLECT(Runner, ZT_FIELD(lane), ZT_FIELD(speed), ZT_FIELD(steps), ZT_READ(name),
               ZT_GETTER(fast, IsFast), ZT_FIELD(total), ZT_CALL(Move), ZT_CALL(Describe), ZT_CALL(TimeFor),
               ZT_CALL_AS(Push, void (Runner::*)(int)), ZT_CALL(Reset))

    Lane lane = Lane::middle;
    float speed = 1.5f;
    std::string name = "hero";
    static inline int total = 0;

    // Strictly above 10: the starting speed of 1.5 gives false, and 12 gives true.
    bool IsFast() const { return speed > 10; }
    void Move(Lane to, float by) {
        lane = to;
        speed += by;
    }
    std::string Describe() const { return name + "@" + std::to_string(steps); }
    static platform::Vec2 TimeFor(const std::string& item) {
        return item == "jetpack" ? platform::Vec2(5, 10) : platform::Vec2(0, 0);
    }
    void Push(int n) { steps += n; }
    // Does nothing, so a call that reached this overload by mistake would leave steps unchanged
    // and show up in the test.
    void Push(float) {}
    static void Reset() { total = 0; }
};

// EXPECT_NE does not end the function, so the null check is repeated; an unknown field then yields
// a null Json instead of a crash.
Json Get(const ClassInfo& info, const Runner& r, std::string_view field) {
    const auto* f = info.FindField(field);
    EXPECT_NE(f, nullptr) << field;
    return f ? f->get(&r, {}) : Json();
}

// An empty string means the value was stored. The fallback text is not empty, so a missing setter
// cannot pass for success.
std::string Set(const ClassInfo& info, Runner& r, std::string_view field, const Json& v) {
    const auto* f = info.FindField(field);
    EXPECT_TRUE(f && f->set) << field;
    return f && f->set ? f->set(&r, v, {}) : "no setter";
}

// r may be null for a static operation; args is the JSON list of arguments, in order.
platform::reflect::Result Call(const ClassInfo& info, Runner* r, std::string_view op, const Json& args) {
    const auto* o = info.FindOp(op);
    EXPECT_NE(o, nullptr) << op;
    return o ? o->call(r, args, {}) : platform::reflect::Result::Error("no op");
}

TEST(ReflectDeclaredMembers, FieldsReadAndWriteThroughTheirDeclaration) {
    const ClassInfo& info = Runner::Reflection();
    EXPECT_EQ(info.name(), "Runner");
    Runner r;
    EXPECT_EQ(Get(info, r, "lane"), "middle");
    EXPECT_EQ(Get(info, r, "speed"), 1.5);
    EXPECT_EQ(Get(info, r, "steps"), 3);  // a field of a base that does not start the object
    EXPECT_EQ(Get(info, r, "name"), "hero");
    EXPECT_EQ(Get(info, r, "fast"), false);

    EXPECT_EQ(Set(info, r, "lane", "left"), "");
    // A whole JSON number is accepted for a float field.
    EXPECT_EQ(Set(info, r, "speed", 12), "");
    EXPECT_EQ(Set(info, r, "steps", 9), "");
    EXPECT_EQ(r.lane, Lane::left);
    EXPECT_EQ(r.speed, 12.0f);
    EXPECT_EQ(r.steps, 9);
    // The getter is evaluated at the time of the read, so it sees the speed of 12 just set.
    EXPECT_EQ(Get(info, r, "fast"), true);

    // total is shared by all Runners, so the test gives it a known value first; the get and set
    // then work with a null instance.
    Runner::total = 4;
    const auto* total = info.FindField("total");
    ASSERT_NE(total, nullptr);
    EXPECT_TRUE(total->isStatic);
    EXPECT_EQ(total->get(nullptr, {}), 4);
    EXPECT_EQ(total->set(nullptr, Json(11), {}), "");
    EXPECT_EQ(Runner::total, 11);
}

TEST(ReflectDeclaredMembers, ReadOnlyAndBadValuesLeaveTheFieldAlone) {
    const ClassInfo& info = Runner::Reflection();
    Runner r;
    EXPECT_FALSE(info.FindField("name")->writable);
    EXPECT_FALSE(info.FindField("fast")->writable);
    EXPECT_EQ(Set(info, r, "lane", "sideways"), "unknown Lane \"sideways\" (one of left, middle, right)");
    EXPECT_EQ(Set(info, r, "steps", "4"), "expected a whole number, got text \"4\"");
    EXPECT_EQ(r.lane, Lane::middle);
    EXPECT_EQ(r.steps, 3);
    EXPECT_EQ(info.FindField("nope"), nullptr);
}

TEST(ReflectDeclaredMembers, OperationsTakePlainArgumentsAndGiveResults) {
    const ClassInfo& info = Runner::Reflection();
    Runner r;
    // 2 is added to the starting speed of 1.5, hence 3.5 below. Move returns void, which arrives
    // as a null value.
    auto moved = Call(info, &r, "Move", Json::parse(R"(["right", 2])"));
    ASSERT_TRUE(moved.ok()) << moved.error;
    EXPECT_EQ(moved.value, nullptr);
    EXPECT_EQ(r.lane, Lane::right);
    EXPECT_EQ(r.speed, 3.5f);

    EXPECT_EQ(Call(info, &r, "Describe", Json::array()).value, "hero@3");
    EXPECT_EQ(Call(info, nullptr, "TimeFor", Json::parse(R"(["jetpack"])")).value, Json::parse("[5.0,10.0]"));
    // steps goes from 3 to 7.
    ASSERT_TRUE(Call(info, &r, "Push", Json::parse("[4]")).ok());
    EXPECT_EQ(r.steps, 7);

    EXPECT_EQ(info.FindOp("Move")->signature, "Move(Lane, float)");
    EXPECT_EQ(info.FindOp("TimeFor")->signature, "TimeFor(text) -> vec2");
    EXPECT_TRUE(info.FindOp("TimeFor")->isStatic);
    EXPECT_FALSE(info.FindOp("Move")->isStatic);
    // One instance member is enough to make this false; Runner has static ones too.
    EXPECT_FALSE(info.AllStatic());
}

TEST(ReflectDeclaredMembers, BadArgumentsAreRefusedBeforeTheCall) {
    const ClassInfo& info = Runner::Reflection();
    Runner r;
    struct Case {
        const char* op;
        const char* args;
        const char* error;
    };
    // The third case has a valid lane, "left", before its bad speed. The lane must still be middle
    // at the end, so all arguments have to convert before the operation runs.
    const Case cases[] = {
        {"Move", R"(["right"])", "takes 2 arguments, got 1"},
        {"Move", R"(["up", 1])", "argument 1: unknown Lane \"up\" (one of left, middle, right)"},
        {"Move", R"(["left", "fast"])", "argument 2: expected a number, got text \"fast\""},
        {"Describe", R"({"a":1})", "args must be a list, got an object"},
        {"TimeFor", "[]", "takes 1 argument, got 0"},
    };
    for (const Case& c : cases) {
        auto result = Call(info, &r, c.op, Json::parse(c.args));
        EXPECT_EQ(result.error, c.error) << c.op << " " << c.args;
    }
    // The cases share one Runner, so these two checks cover all the refused calls together.
    EXPECT_EQ(r.lane, Lane::middle);
    EXPECT_EQ(r.speed, 1.5f);
}

// The same macros serve a record of statics.
struct Shared {
    ZT_REFLECT(Shared, ZT_FIELD(coins), ZT_READ(limit), ZT_CALL(AddCoins))
    static inline int coins = 0;
    static inline const int limit = 99;
    static int AddCoins(int n) { return coins += n; }
};

TEST(ReflectDeclaredMembers, AClassOfStaticsNeedsNoInstance) {
    const ClassInfo& info = Shared::Reflection();
    EXPECT_TRUE(info.AllStatic());
    EXPECT_EQ(info.FindField("limit")->get(nullptr, {}), 99);
    EXPECT_FALSE(info.FindField("limit")->writable);
    // coins starts at 0 and nothing else here changes it, so adding 5 returns 5, and the read
    // below sees the same static.
    EXPECT_EQ(info.FindOp("AddCoins")->call(nullptr, Json::parse("[5]"), {}).value, 5);
    EXPECT_EQ(info.FindField("coins")->get(nullptr, {}), 5);
}

}  // namespace
}  // namespace zentharo::test
