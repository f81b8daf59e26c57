// What the SQLite profile keeps across a close, a reopen and a crash: a flush is one durable
// commit, a clean exit commits the rest, and a crash loses only writes made after the last flush.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/log/Log.h"
#include "platform/store/SettingsStore.h"
#include "platform/support/TempFolder.h"

namespace zentharo::platform {
namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

class StoreSqliteDurabilityTest : public ::testing::Test {
  protected:
    std::unique_ptr<SettingsStore> Open(const std::string& path) {
        auto store = OpenSqliteStore(path, log);
        EXPECT_NE(store, nullptr) << path;
        return store;
    }

    // The files as a power cut would leave them right now: the database and its write-ahead log.
    std::string CrashCopy(const std::string& name) {
        const std::string copy = folder.File(name);
        fs::copy_file(path, copy);
        if (fs::exists(path + "-wal")) fs::copy_file(path + "-wal", copy + "-wal");
        return copy;
    }

    TempFolder folder;
    std::string path = folder.File("profile.db");
    Log log;
};

TEST_F(StoreSqliteDurabilityTest, ContentsSurviveCloseAndReopen) {
    {
        auto s = Open(path);
        s->SetString("SaveName", "Tarvo");
        s->SetInt("SaveBootGame", 3);
        s->SetString("kind", "was text");
        s->SetInt("kind", -4);  // the last type written is the one kept
        s->SetString("gone", "x");
        s->DeleteKey("gone");
        s->Flush();
    }
    auto s = Open(path);
    EXPECT_EQ(s->GetString("SaveName"), "Tarvo");
    EXPECT_EQ(s->GetInt("SaveBootGame"), 3);
    EXPECT_EQ(s->GetInt("kind"), -4);
    EXPECT_EQ(s->GetString("kind", "none"), "none");
    EXPECT_FALSE(s->HasKey("gone"));
    EXPECT_TRUE(log.Lines().empty()) << "a healthy file is opened without complaint";
}

TEST_F(StoreSqliteDurabilityTest, CleanCloseCommitsUnflushedWrites) {
    {
        auto s = Open(path);
        s->SetInt("a", 1);
        s->Flush();
        s->SetInt("b", 2);  // never flushed
    }
    auto s = Open(path);
    EXPECT_EQ(s->GetInt("a"), 1);
    EXPECT_EQ(s->GetInt("b"), 2);
}

TEST_F(StoreSqliteDurabilityTest, CreatesMissingFolders) {
    const std::string nested = folder.File("deep/er/profile.db");
    {
        auto s = Open(nested);
        ASSERT_NE(s, nullptr);
        s->SetString("k", "v");
    }
    EXPECT_TRUE(fs::exists(nested));
    EXPECT_EQ(Open(nested)->GetString("k"), "v");
}

TEST_F(StoreSqliteDurabilityTest, CrashLosesOnlyWritesAfterTheLastFlush) {
    auto s = Open(path);
    s->SetString("SaveCoin", "100");
    s->SetString("SaveCoinmh", "check-100");
    s->SetInt("SaveVersionCode", 7);
    s->Flush();

    // Unflushed: a change to an old value, its check copy, a new key and a delete.
    s->SetString("SaveCoin", "250");
    s->SetString("SaveCoinmh", "check-250");
    s->SetInt("fresh", 1);
    s->DeleteKey("SaveVersionCode");
    EXPECT_EQ(s->GetString("SaveCoin"), "250") << "the writer reads its own pending writes";
    EXPECT_FALSE(s->HasKey("SaveVersionCode"));

    const std::string beforeFlush = CrashCopy("crash-before.db");
    s->Flush();
    const std::string afterFlush = CrashCopy("crash-after.db");

    {
        auto crashed = Open(beforeFlush);
        EXPECT_EQ(crashed->GetString("SaveCoin"), "100");
        EXPECT_EQ(crashed->GetString("SaveCoinmh"), "check-100") << "plain and check copy stay a pair";
        EXPECT_EQ(crashed->GetInt("SaveVersionCode"), 7);
        EXPECT_FALSE(crashed->HasKey("fresh"));
    }
    {
        auto crashed = Open(afterFlush);
        EXPECT_EQ(crashed->GetString("SaveCoin"), "250");
        EXPECT_EQ(crashed->GetString("SaveCoinmh"), "check-250");
        EXPECT_FALSE(crashed->HasKey("SaveVersionCode"));
        EXPECT_EQ(crashed->GetInt("fresh"), 1);
    }
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(StoreSqliteDurabilityTest, OtherConnectionsSeeOnlyFlushedWrites) {
    auto writer = Open(path);
    writer->SetInt("a", 1);
    writer->Flush();
    writer->SetInt("a", 2);
    writer->SetString("b", "pending");

    auto reader = Open(path);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->GetInt("a"), 1);
    EXPECT_FALSE(reader->HasKey("b"));

    writer->Flush();
    EXPECT_EQ(reader->GetInt("a"), 2);
    EXPECT_EQ(reader->GetString("b"), "pending");
}

TEST_F(StoreSqliteDurabilityTest, UsesAWriteAheadLog) {
    auto s = Open(path);
    s->SetInt("a", 1);
    s->Flush();
    // The commit went to "<file>-wal", which a rollback journal would not leave behind.
    EXPECT_TRUE(fs::exists(path + "-wal"));
}

}  // namespace
}  // namespace zentharo::platform
