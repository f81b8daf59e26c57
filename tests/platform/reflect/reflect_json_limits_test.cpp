// JSON from outside: the nesting and length bounds checked before a parse.
#include <gtest/gtest.h>

#include <string>

#include "platform/reflect/JsonValue.h"

namespace zentharo::platform::reflect {
namespace {

TEST(JsonLimits, DeepNestingAndLongTextAreRefusedBeforeTheParse) {
    const JsonLimits limits{8, 64};
    EXPECT_EQ(CheckJsonLimits(R"({"a":[[[[1]]]]})", limits), "");
    // Brackets inside texts are not nesting, escaped quotes do not end a text.
    EXPECT_EQ(CheckJsonLimits(R"({"a":"[[[[[[[[[[\"[[[[[["})", limits), "");
    EXPECT_EQ(CheckJsonLimits(std::string(9, '[') + std::string(9, ']'), limits),
              "nested deeper than 8 levels");
    EXPECT_EQ(CheckJsonLimits(std::string(65, ' '), limits),
              "text of 65 bytes is longer than the limit of 64");

    // The line that once overflowed the stack when its "id" was copied into the reply.
    const std::string deep = "{\"id\":" + std::string(65000, '[') + std::string(65000, ']') + "}";
    Json out;
    std::string error;
    EXPECT_FALSE(ParseJson(deep, out, error, kDriverJsonLimits));
    EXPECT_EQ(error, "nested deeper than 64 levels");
}

TEST(JsonLimits, ANumberTooLargeForADoubleIsAParseErrorNotAnException) {
    Json out;
    std::string error;
    EXPECT_FALSE(ParseJson(R"({"frames":1e400})", out, error, kDriverJsonLimits));
    EXPECT_NE(error.find("number overflow"), std::string::npos) << error;
    EXPECT_TRUE(ParseJson(R"({"frames":1e300})", out, error, kDriverJsonLimits)) << error;
}

}  // namespace
}  // namespace zentharo::platform::reflect
