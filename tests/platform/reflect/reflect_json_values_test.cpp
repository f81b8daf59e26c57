// Values to JSON and back: what the driver shows for each kind of field, and the one-line
// reasons it gives for values of the wrong shape.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/reflect/JsonValue.h"

namespace zentharo::test {
// Checks the conversion between C++ values and JSON in both directions, without any reflected
// class. ToJson results are mostly compared as dumped text, which also pins down number
// formatting, while FromJson goes through two helpers: Read for values that must convert and
// ReadError for those that must be refused with an exact message. The last test builds a real
// scene, because object references are written as paths and need a Context to be resolved.
enum class Mood { calm, angry = 5, sleepy };
}
// The values are 0, 5 and 6, so a name cannot be found by using the value as a position in this
// table.
ZT_ENUM_NAMES(zentharo::test::Mood, {zentharo::test::Mood::calm, "calm"},
              {zentharo::test::Mood::angry, "angry"}, {zentharo::test::Mood::sleepy, "sleepy"})

namespace zentharo::test {
namespace {

using platform::reflect::Context;
using platform::reflect::FromJson;
using platform::reflect::Json;
using platform::reflect::ToJson;
using platform::reflect::TypeName;

// Returns the reason for a refusal. The context is empty, so this suits types that need no scene;
// T must be default constructible.
template <class T>
std::string ReadError(const Json& j) {
    T out{};
    std::string error;
    EXPECT_FALSE(FromJson(j, out, {}, error)) << j.dump();
    return error;
}

// The counterpart for values that must convert; on failure it reports the error and returns
// whatever out then holds.
template <class T>
T Read(const Json& j) {
    T out{};
    std::string error;
    EXPECT_TRUE(FromJson(j, out, {}, error)) << j.dump() << ": " << error;
    return out;
}

TEST(ReflectJsonValues, ValuesWriteAsThePlayerReadsThem) {
    EXPECT_EQ(ToJson(0.1f).dump(), "0.1");  // not 0.10000000149011612
    EXPECT_EQ(ToJson(0.925f).dump(), "0.925");
    EXPECT_EQ(ToJson(int32_t{-7}).dump(), "-7");
    EXPECT_EQ(ToJson(true).dump(), "true");
    EXPECT_EQ(ToJson(std::string("ab")).dump(), "\"ab\"");
    EXPECT_EQ(ToJson(Mood::angry).dump(), "\"angry\"");
    // A scoped enum has int beneath it by default, so 42 is a legal Mood even without an
    // enumerator, and it is written as a number.
    EXPECT_EQ(ToJson(static_cast<Mood>(42)).dump(), "42");  // a value the table does not name
    EXPECT_EQ(ToJson(platform::Vec3(1, 2.5f, -3)).dump(), "[1.0,2.5,-3.0]");
    EXPECT_EQ(ToJson(glm::ivec2(5, 10)).dump(), "[5,10]");
    EXPECT_EQ(ToJson(std::vector<Mood>{Mood::calm, Mood::sleepy}).dump(), "[\"calm\",\"sleepy\"]");
    EXPECT_EQ(ToJson(std::optional<int>{}).dump(), "null");
    // JSON has no notation for infinity, so null stands in for it.
    EXPECT_EQ(ToJson(std::numeric_limits<float>::infinity()).dump(), "null");
    EXPECT_EQ(ToJson(platform::Quat(1, 0, 0, 0)).dump(), "[1.0,0.0,0.0,0.0]");
}

TEST(ReflectJsonValues, ReadsBackWhatItWrites) {
    EXPECT_EQ(Read<float>(ToJson(0.925f)), 0.925f);
    EXPECT_EQ(Read<Mood>(ToJson(Mood::sleepy)), Mood::sleepy);
    EXPECT_EQ(Read<platform::Vec3>(ToJson(platform::Vec3(1, 2, 3))), platform::Vec3(1, 2, 3));
    EXPECT_EQ(Read<std::vector<std::string>>(Json::parse(R"(["a","b"])")),
              (std::vector<std::string>{"a", "b"}));
    // A pair is read from a list of two, each element by its own type.
    EXPECT_EQ((Read<std::pair<int, float>>(Json::parse("[3, 0.5]"))), (std::pair<int, float>{3, 0.5f}));
    EXPECT_EQ(Read<std::optional<int>>(Json(nullptr)), std::nullopt);
    EXPECT_EQ(Read<std::optional<int>>(Json(4)), 4);
    // A client that writes every number as a decimal still means the whole number.
    EXPECT_EQ(Read<int32_t>(Json(5.0)), 5);
    // This is 2^64 - 1, which a double cannot hold exactly; it would round up to 2^64 and no
    // longer fit. The value therefore has to stay an integer all the way.
    EXPECT_EQ(Read<uint64_t>(Json(uint64_t{18446744073709551615u})), uint64_t{18446744073709551615u});
}

TEST(ReflectJsonValues, WrongShapesAreNamedInOneLine) {
    struct Case {
        std::string got;
        // A pointer to one instance of ReadError, which lets a single table hold cases for
        // different target types.
        std::string (*read)(const Json&);
        std::string error;
    };
    // Range errors are kept apart from shape errors: 3000000000 is a whole number but above the
    // int maximum of 2147483647, while 5.5 is not whole at all. Element numbers count from 0, so
    // the "a" in [1,"a",3] is element 1. An enum is read by name alone: 5 is refused although it
    // is the value of angry.
    const Case cases[] = {
        {R"("5")", &ReadError<int32_t>, "expected a whole number, got text \"5\""},
        {"5.5", &ReadError<int32_t>, "expected a whole number, got the number 5.5"},
        {"true", &ReadError<int32_t>, "expected a whole number, got true"},
        {"3000000000", &ReadError<int32_t>, "whole number 3000000000 is out of range for int"},
        {"-1", &ReadError<uint32_t>, "whole number -1 is out of range for uint"},
        {"1e300", &ReadError<float>, "number 1e+300 is out of range for float"},
        {"null", &ReadError<float>, "expected a number, got null"},
        {"1", &ReadError<bool>, "expected true or false, got the number 1"},
        {"[1]", &ReadError<std::string>, "expected text, got a list"},
        {R"("grumpy")", &ReadError<Mood>, "unknown Mood \"grumpy\" (one of calm, angry, sleepy)"},
        {"5", &ReadError<Mood>, "expected Mood by name, got the number 5"},
        {"[1,2]", &ReadError<platform::Vec3>, "expected a list of 3 numbers, got a list"},
        {R"([1,"a",3])", &ReadError<platform::Vec3>, "element 1: expected a number, got text \"a\""},
        {R"([1,2,"x"])", &ReadError<std::vector<int>>, "element 2: expected a whole number, got text \"x\""},
        {"{}", &ReadError<std::vector<int>>, "expected a list, got an object"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.read(Json::parse(c.got)), c.error) << c.got;
}

TEST(ReflectJsonValues, LongTextsAreShortenedInErrors) {
    // The 80 bounds the whole message, wording included, so the 200 characters cannot be quoted in
    // full.
    const std::string error = ReadError<int>(Json(std::string(200, 'x')));
    EXPECT_LT(error.size(), 80u);
    EXPECT_NE(error.find("..."), std::string::npos);
}

TEST(ReflectJsonValues, TypeNamesForSignatures) {
    EXPECT_EQ(TypeName<int32_t>(), "int");
    EXPECT_EQ(TypeName<float>(), "float");
    EXPECT_EQ(TypeName<Mood>(), "Mood");
    EXPECT_EQ(TypeName<platform::Vec2>(), "vec2");
    EXPECT_EQ(TypeName<std::vector<std::string>>(), "list<text>");
    // The question mark marks an optional.
    EXPECT_EQ(TypeName<std::optional<platform::ObjectRef>>(), "object?");
}

// An empty component, there to give the test a component pointer type to write and look up.
class Tagged : public platform::BehaviourT<Tagged> {};

TEST(ReflectJsonValues, ObjectReferencesTravelAsPaths) {
    platform::Engine engine;
    platform::Scene& scene = engine.scene();
    platform::GameObject* root = scene.CreateObject("Canvas");
    // The inner call creates PageMain under Canvas first, which gives the button its path of three
    // names.
    platform::GameObject* button = scene.CreateObject("ButtonPlay", scene.CreateObject("PageMain", root));
    auto* tagged = button->AddComponent<Tagged>();
    const Context context{&scene};

    EXPECT_EQ(ToJson(platform::ObjectRef(button), context), "Canvas/PageMain/ButtonPlay");
    // A component is written as the path of the object it sits on, so the text is the same as for
    // the object itself.
    EXPECT_EQ(ToJson(tagged, context), "Canvas/PageMain/ButtonPlay");
    EXPECT_EQ(ToJson(platform::ObjectRef(), context), nullptr);

    platform::ObjectRef ref;
    std::string error;
    ASSERT_TRUE(FromJson(Json("Canvas/PageMain/ButtonPlay"), ref, context, error)) << error;
    EXPECT_EQ(ref.Get(), button);
    // The same text now resolves to a component: the object is found by path, then its Tagged is
    // taken.
    Tagged* found = nullptr;
    ASSERT_TRUE(FromJson(Json("Canvas/PageMain/ButtonPlay"), found, context, error)) << error;
    EXPECT_EQ(found, tagged);

    EXPECT_FALSE(FromJson(Json("Canvas/Nope"), ref, context, error));
    EXPECT_EQ(error, "no object at path \"Canvas/Nope\"");
    // PageMain exists but carries no Tagged, so this fails for a different reason than the unknown
    // path above.
    EXPECT_FALSE(FromJson(Json("Canvas/PageMain"), found, context, error));
    EXPECT_EQ(error, "object \"Canvas/PageMain\" has no component of the expected class");

    // A destroyed object reads as null, as the game's own handle does.
    platform::ObjectRef kept(button);
    scene.Destroy(button);
    // A frame runs between the destroy and the check, so the test does not say what the handle
    // reads before that frame. The raw button pointer must not be used from here on.
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(ToJson(kept, context), nullptr);
}

}  // namespace
}  // namespace zentharo::test
