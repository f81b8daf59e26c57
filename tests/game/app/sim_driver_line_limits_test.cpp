// Lines that once crashed the driver or got "internal error": each gets one clear error and the
// session goes on.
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

TEST(SimDriverLines, ABadLineIsOneErrorAndTheSessionGoesOn) {
    SimDriver driver(SimOptions{});
    struct Case {
        std::string line, errorStart;
    };
    const Case cases[] = {
        // 130 KB of nesting in the id once overflowed the stack when the id was copied.
        {"{\"cmd\":\"describe\",\"id\":" + std::string(65000, '[') + std::string(65000, ']') + "}",
         "line refused: nested deeper than 64 levels"},
        {"{\"cmd\":\"until\",\"name\":\"Modules.coinPlayer\",\"eq\":" + std::string(5000, '[') +
             std::string(5000, ']') + "}",
         "line refused: nested deeper than 64 levels"},
        {"{\"cmd\":\"describe\",\"id\":\"" + std::string(2 << 20, 'x') + "\"}", "line refused: text of "},
        {R"({"cmd":"step","frames":1e400})", "malformed JSON: number overflow parsing '1e400'"},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf(driver, c.line);
        EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << error;
    }
    EXPECT_EQ(Reply(driver, R"({"cmd":"describe","class":"Modules"})")["ok"], true);
}

}  // namespace
}  // namespace zentharo::test
