// An unusable profile file is moved aside with its -wal and -shm, reported in one log line, and a
// fresh store starts; nothing is deleted, so the player's old file can still be rescued by hand.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/store/SettingsStore.h"
#include "platform/support/TempFolder.h"

namespace zentharo::platform {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

class StoreSqliteRecoveryTest : public ::testing::Test {
  protected:
    // Names in the folder that start with "profile.db.bad-".
    std::vector<std::string> MovedAside() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("profile.db.bad-", 0) == 0) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // Only the moved database files themselves, without their -wal and -shm.
    std::vector<std::string> MovedAsideDatabases() const {
        std::vector<std::string> names = MovedAside();
        std::erase_if(names, [](const std::string& n) { return n.ends_with("-wal") || n.ends_with("-shm"); });
        return names;
    }

    // The fresh store is empty, works, and keeps what is written to it.
    void ExpectFreshWorkingStore(std::unique_ptr<SettingsStore> s) {
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(s->HasKey("SaveName"));
        s->SetString("SaveName", "new");
        s.reset();
        auto again = OpenSqliteStore(path, log);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->GetString("SaveName"), "new");
    }

    TempFolder folder;
    std::string path = folder.File("profile.db");
    Log log;
};

TEST_F(StoreSqliteRecoveryTest, GarbageFileIsMovedAsideWithItsCompanions) {
    const std::string garbage = "this is a text file, not a database; " + std::string(4000, '#');
    WriteFile(path, garbage);
    WriteFile(path + "-wal", "stale log");
    WriteFile(path + "-shm", "stale index");

    auto s = OpenSqliteStore(path, log);

    ASSERT_EQ(log.Lines().size(), 1u);
    const std::vector<std::string> moved = MovedAside();
    ASSERT_EQ(moved.size(), 3u);
    const std::string& base = moved[0];  // sorts before its -shm and -wal
    EXPECT_TRUE(log.Lines()[0].find(base) != std::string::npos) << log.Lines()[0];
    EXPECT_EQ(log.ErrorCount(), 1) << "reported as an error, not in passing";
    // "<file>.bad-<unix time>": digits only after the dash.
    const std::string stamp = base.substr(std::string("profile.db.bad-").size());
    EXPECT_FALSE(stamp.empty());
    EXPECT_EQ(stamp.find_first_not_of("0123456789"), std::string::npos) << base;
    EXPECT_EQ(moved[1], base + "-shm");
    EXPECT_EQ(moved[2], base + "-wal");
    EXPECT_EQ(ReadFile(folder.Path() / base), garbage) << "the old file is kept as it was";
    EXPECT_EQ(ReadFile(folder.Path() / (base + "-wal")), "stale log");

    ExpectFreshWorkingStore(std::move(s));
    EXPECT_EQ(log.Lines().size(), 1u) << "the fresh file opens quietly";
}

TEST_F(StoreSqliteRecoveryTest, TruncatedDatabaseIsMovedAside) {
    {
        auto s = OpenSqliteStore(path, log);
        ASSERT_NE(s, nullptr);
        for (int i = 0; i < 400; ++i) s->SetString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
    }  // a clean close folds the log into the file
    ASSERT_FALSE(fs::exists(path + "-wal"));
    const auto size = fs::file_size(path);
    ASSERT_GT(size, 8 * 4096u);
    fs::resize_file(path, size / 2);

    auto s = OpenSqliteStore(path, log);

    ASSERT_EQ(log.Lines().size(), 1u);
    const std::vector<std::string> moved = MovedAsideDatabases();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(fs::file_size(folder.Path() / moved[0]), size / 2) << "moved aside untouched";
    ExpectFreshWorkingStore(std::move(s));
}

TEST_F(StoreSqliteRecoveryTest, DatabaseWithAnotherKvTableIsMovedAside) {
    // A valid database, but not a profile: its kv table has other columns.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE kv(a, b)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    auto s = OpenSqliteStore(path, log);

    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(MovedAsideDatabases().size(), 1u);
    ExpectFreshWorkingStore(std::move(s));
}

TEST_F(StoreSqliteRecoveryTest, EmptyFileIsAFreshDatabaseNotAFault) {
    WriteFile(path, "");
    auto s = OpenSqliteStore(path, log);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(MovedAside().empty());
}

TEST_F(StoreSqliteRecoveryTest, NoStoreWhenThePathCannotHoldAFile) {
    fs::create_directories(path);  // a folder where the file should be
    auto s = OpenSqliteStore(path, log);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(fs::is_directory(path)) << "a folder is never moved aside";
}

}  // namespace
}  // namespace zentharo::platform
