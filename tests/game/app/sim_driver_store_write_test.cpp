// `set store.X` when the write cannot reach the profile file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "game/app/SimDriver.h"
#include "platform/support/TempFolder.h"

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

// Another process holds the profile's write lock: `set store.X` says the write did not land, the
// value is kept, and the next save once the lock is gone lands it.
TEST(SimDriverStoreWrite, AStoreWriteThatFailsIsAnError) {
    testing_support::TempFolder folder;
    SimOptions options;
    options.profilePath = folder.File("profile.db");
    options.store = {20, 1};
    SimDriver driver(options);
    ASSERT_EQ(Reply(driver, R"({"cmd":"boot"})")["ok"], true);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(options.profilePath.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const std::string error = ErrorOf(driver, R"({"cmd":"set","name":"store.SaveName","value":"Cy"})");
    EXPECT_NE(error.find("store.SaveName: the write did not reach the profile file"), std::string::npos)
        << error;
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(Reply(driver, R"({"cmd":"set","name":"store.SaveAge","value":3})")["ok"], true);
    EXPECT_EQ(Reply(driver, R"({"cmd":"relaunch"})")["ok"], true);
    EXPECT_EQ(Reply(driver, R"({"cmd":"get","names":["store.SaveName","store.SaveAge"]})")["values"],
              (Json{{"store.SaveName", "Cy"}, {"store.SaveAge", 3}}));
}

}  // namespace
}  // namespace zentharo::test
