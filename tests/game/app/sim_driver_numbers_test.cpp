// Numbers from outside are checked before they become frame counts: out of range, they are one
// error and no frame runs.
#include <gtest/gtest.h>

#include <string>

#include "game/app/SimDriver.h"

namespace zentharo::test {
namespace {

using Json = nlohmann::json;

Json Reply(SimDriver& driver, const std::string& line) {
    return Json::parse(driver.HandleLine(line));
}

std::string ErrorOf(SimDriver& driver, const std::string& line) {
    const Json reply = Reply(driver, line);
    EXPECT_EQ(reply["ok"], false) << line.substr(0, 200) << " -> " << reply.dump();
    return reply.value("error", "");
}

TEST(SimDriverNumbers, NumbersAreCheckedBeforeTheyBecomeFrameCounts) {
    SimOptions options;
    options.frameTime = 1e-300;  // far below any frame: the driver keeps its default
    SimDriver driver(options);
    EXPECT_DOUBLE_EQ(driver.options().frameTime, 1.0 / 60.0);
    ASSERT_EQ(Reply(driver, R"({"cmd":"boot"})")["ok"], true);
    const Json before = Reply(driver, R"({"cmd":"step","frames":0})");
    for (const char* line : {R"({"cmd":"step","frames":18446744073709551616})",
                             R"({"cmd":"step","frames":18446744073709551615})",
                             R"({"cmd":"step","seconds":1e300})", R"({"cmd":"step","frames":-1})",
                             R"({"cmd":"until","name":"Modules.coinPlayer","gt":5,"max_seconds":1e300})",
                             R"({"cmd":"pointer","phase":"down","x":1,"y":1,"frames":1e19})"})
        EXPECT_NE(ErrorOf(driver, line), "") << line;
    EXPECT_EQ(Reply(driver, R"({"cmd":"step","frames":0})")["frame"], before["frame"]);  // none of them ran
}

}  // namespace
}  // namespace zentharo::test
