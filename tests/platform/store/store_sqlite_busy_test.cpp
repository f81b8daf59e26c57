// The SQLite profile when another process holds its write lock, or when it can be read but not
// written: a flush writes everything pending in one transaction or nothing, a failed flush keeps
// the values (reads still see them), says so in one line, and the next flush lands them all.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/log/Log.h"
#include "platform/store/SettingsStore.h"
#include "platform/support/TempFolder.h"

namespace zentharo::platform {
namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

// A second connection to the file, as another process would have it.
class OtherConnection {
  public:
    explicit OtherConnection(const std::string& path) {
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    }
    ~OtherConnection() { sqlite3_close_v2(db_); }
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    void HoldWriteLock() {
        ASSERT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void Release() { ASSERT_EQ(sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK); }
    // The text under `key` as this connection sees the file, "" when absent.
    std::string Text(const std::string& key) {
        sqlite3_stmt* s = nullptr;
        std::string out;
        if (sqlite3_prepare_v2(db_, "SELECT text FROM kv WHERE key = ?1", -1, &s, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_text(s, 0))
                out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        }
        sqlite3_finalize(s);
        return out;
    }

  private:
    sqlite3* db_ = nullptr;
};

class StoreSqliteBusyTest : public ::testing::Test {
  protected:
    // A profile with a wallet of 100 coins (plain and check copy) on disk.
    void SetUp() override {
        auto store = OpenSqliteStore(path, log);
        ASSERT_NE(store, nullptr);
        store->SetString("SaveCoin", "100");
        store->SetString("SaveCoinmh", "c100");
        ASSERT_TRUE(store->Flush());
    }

    // While the other connection holds the lock: 500 coins saved (both copies), which fails.
    void SaveWhileLocked(SettingsStore& store, OtherConnection& other) {
        other.HoldWriteLock();
        store.SetString("SaveCoin", "500");
        store.SetString("SaveCoinmh", "c500");
        log.Clear();
        EXPECT_FALSE(store.Flush());
        EXPECT_FALSE(store.Flush());  // still locked: no second line
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("kept in memory and saved at the next save"), std::string::npos)
            << log.Lines()[0];
        // The game still reads its values; the file holds the old pair, whole.
        EXPECT_EQ(store.GetString("SaveCoin"), "500");
        EXPECT_EQ(other.Text("SaveCoin"), "100");
        EXPECT_EQ(other.Text("SaveCoinmh"), "c100");
    }

    // After the lock is gone the next save lands everything, the earlier values too.
    void SaveAfterRelease(std::unique_ptr<SettingsStore> store, OtherConnection& other) {
        other.Release();
        store->SetInt("SaveTotalUseGame", 2);
        EXPECT_TRUE(store->Flush());
        EXPECT_EQ(other.Text("SaveCoin"), "500");
        EXPECT_EQ(other.Text("SaveCoinmh"), "c500");
        store.reset();
        auto again = OpenSqliteStore(path, log);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->GetString("SaveCoin"), "500");
        EXPECT_EQ(again->GetString("SaveCoinmh"), "c500");
        EXPECT_EQ(again->GetInt("SaveTotalUseGame"), 2);
    }

    TempFolder folder;
    std::string path = folder.File("profile.db");
    Log log;
};

TEST_F(StoreSqliteBusyTest, ALockedSaveKeepsBothCopiesTogetherAndTheNextSaveLandsThem) {
    auto store = OpenSqliteStore(path, log, SqliteStoreOptions{50, 2});
    ASSERT_NE(store, nullptr);
    OtherConnection other(path);
    SaveWhileLocked(*store, other);
    SaveAfterRelease(std::move(store), other);
}

// The lock of another process held for 10 s during a save, with the game's own busy timeout. It
// takes that long, so it runs in the "slow" label only (ctest -L slow).
TEST_F(StoreSqliteBusyTest, DISABLED_ALockHeldTenSecondsDuringASaveLosesNothing) {
    auto store = OpenSqliteStore(path, log);
    ASSERT_NE(store, nullptr);
    OtherConnection other(path);
    other.HoldWriteLock();
    std::thread holder([&] {
        std::this_thread::sleep_for(std::chrono::seconds(10));
        other.Release();
    });
    store->SetString("SaveCoin", "500");
    store->SetString("SaveCoinmh", "c500");
    const bool landed = store->Flush();  // waits its busy timeout, then keeps the values
    holder.join();
    if (!landed) {
        EXPECT_EQ(store->GetString("SaveCoin"), "500");
    }
    store->SetInt("SaveTotalUseGame", 2);
    EXPECT_TRUE(store->Flush());
    store.reset();
    auto again = OpenSqliteStore(path, log);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetString("SaveCoin"), "500");
    EXPECT_EQ(again->GetString("SaveCoinmh"), "c500");
    EXPECT_EQ(again->GetInt("SaveTotalUseGame"), 2);
}

TEST_F(StoreSqliteBusyTest, AFlushThatCannotCommitLeavesEveryEarlierValue) {
    auto store = OpenSqliteStore(path, log, SqliteStoreOptions{20, 1});
    ASSERT_NE(store, nullptr);
    OtherConnection other(path);
    other.HoldWriteLock();
    store->DeleteKey("SaveCoin");
    store->DeleteAll();
    EXPECT_FALSE(store->Flush());
    EXPECT_FALSE(store->HasKey("SaveCoinmh"));  // the game's view: deleted
    other.Release();
    EXPECT_EQ(other.Text("SaveCoinmh"), "c100");  // the file's: untouched until a flush lands
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(other.Text("SaveCoinmh"), "");
}

// A file that can be read but not written (here its write-ahead log cannot be made) is the
// player's profile still: read as it is, never replaced by an empty store, and saves fail loudly.
TEST_F(StoreSqliteBusyTest, AProfileThatCannotBeWrittenIsReadAndItsSavesFail) {
    fs::create_directory(path + "-wal");
    log.Clear();
    auto store = OpenSqliteStore(path, log, SqliteStoreOptions{20, 1});
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("read it read-only"), std::string::npos) << log.Lines()[0];
    EXPECT_EQ(store->GetString("SaveCoin"), "100");
    store->SetString("SaveCoin", "7");
    EXPECT_FALSE(store->Flush());
    EXPECT_EQ(store->GetString("SaveCoin"), "7");
    EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
}  // namespace zentharo::platform
