// The device-id file beside the profile lost (or replaced): the values whose check copy was made
// with the old key are not silently reset and then overwritten. One log line says so, and the
// profile as it was is kept aside, where the old values still read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/app/SimDriver.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "platform/log/Log.h"
#include "platform/store/SettingsStore.h"
#include "platform/support/TempFolder.h"

namespace zentharo::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::vector<fs::path> CopiesAside(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(folder))
        if (const std::string name = entry.path().filename().string();
            name.rfind("profile.db.other-device-key-", 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos)
            out.push_back(entry.path());
    return out;
}

int LinesWith(const Json& lines, const std::string& part) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const Json& l) {
        return l.get<std::string>().find(part) != std::string::npos;
    }));
}

TEST(ProfileDeviceKey, ALostDeviceIdKeepsTheOldValuesAsideAndSaysSo) {
    testing_support::TempFolder folder;
    SimOptions options;
    options.profilePath = folder.File("profile.db");
    {
        SimDriver first(options);
        ASSERT_EQ(first.Execute({{"cmd", "boot"}})["ok"], true);
        SaveLoadData::SaveData("SaveCoin", "500", true);
        ASSERT_EQ(first.Execute({{"cmd", "quit"}})["ok"], true);
    }
    ASSERT_TRUE(fs::remove(folder.File("device-id")));

    SimDriver second(options);
    ASSERT_EQ(second.Execute({{"cmd", "boot"}})["ok"], true);
    const Json lines = second.Execute({{"cmd", "log"}})["lines"];
    EXPECT_EQ(LinesWith(lines, "checked with another device key"), 1) << lines.dump(1);
    EXPECT_EQ(Modules::totalCoin, 0);  // the new key cannot vouch for them
    const std::vector<fs::path> copies = CopiesAside(folder.Path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(LinesWith(lines, copies[0].string()), 1) << lines.dump(1);

    platform::Log log;
    auto kept = platform::OpenSqliteStore(copies[0].string(), log);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetString("SaveCoin"), "500");
    EXPECT_FALSE(kept->GetString("SaveCoinmh").empty());

    // Kept once: the next start has nothing of the old key left to copy.
    ASSERT_EQ(second.Execute({{"cmd", "relaunch"}})["ok"], true);
    EXPECT_EQ(LinesWith(second.Execute({{"cmd", "log"}})["lines"], "another device key"), 0);
    EXPECT_EQ(CopiesAside(folder.Path()).size(), 1u);
}

}  // namespace
}  // namespace zentharo::test
