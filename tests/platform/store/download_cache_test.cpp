// The versioned download cache on disk: a copy is handed out only for its own version, a new one
// replaces the old whole, and what a crash leaves half-written beside it is never read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/store/DownloadCache.h"

namespace zentharo::platform {
namespace {

namespace fs = std::filesystem;

class FolderCache : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("zentharo-cache-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::vector<std::string> Files() const {
        std::vector<std::string> out;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(folder, ec)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    fs::path folder;
};

TEST_F(FolderCache, ACopyServesOnlyItsOwnVersionAndANewOneReplacesIt) {
    auto cache = MakeFolderDownloadCache(folder.string(), "terrainsdata", 1000);
    EXPECT_EQ(cache->Version(), std::nullopt);
    EXPECT_EQ(cache->Read(0), std::nullopt);
    ASSERT_TRUE(cache->Store(3, "three", nullptr));
    EXPECT_EQ(cache->Read(3), "three");
    EXPECT_EQ(cache->Read(4), std::nullopt);
    ASSERT_TRUE(cache->Store(4, "four", nullptr));
    EXPECT_EQ(cache->Version(), 4);
    EXPECT_EQ(cache->Read(3), std::nullopt);
    EXPECT_EQ(Files(), (std::vector<std::string>{"terrainsdata.v4"}));
    // Another process (the next start) finds the same.
    EXPECT_EQ(MakeFolderDownloadCache(folder.string(), "terrainsdata", 1000)->Read(4), "four");
    cache->Clear();
    EXPECT_TRUE(Files().empty());
}

TEST_F(FolderCache, AWriteCutShortLeavesTheOldCopyWhole) {
    auto cache = MakeFolderDownloadCache(folder.string(), "terrainsdata", 1000);
    ASSERT_TRUE(cache->Store(3, "three", nullptr));
    // What a crash in the middle of storing version 4 leaves: the part file beside the copy.
    std::ofstream(folder / "terrainsdata.part") << "fo";
    EXPECT_EQ(cache->Version(), 3);
    EXPECT_EQ(cache->Read(3), "three");
    ASSERT_TRUE(cache->Store(4, "four", nullptr));
    EXPECT_EQ(Files(), (std::vector<std::string>{"terrainsdata.v4"}));
}

TEST_F(FolderCache, AnOversizedOrOddlyNamedFileIsNotACopy) {
    fs::create_directories(folder);
    std::ofstream(folder / "terrainsdata.v-1") << "x";
    std::ofstream(folder / "terrainsdata.v2x") << "x";
    EXPECT_EQ(MakeFolderDownloadCache(folder.string(), "terrainsdata", 1000)->Version(), std::nullopt);
    std::ofstream(folder / "terrainsdata.v5") << std::string(2000, 'z');
    auto cache = MakeFolderDownloadCache(folder.string(), "terrainsdata", 1000);
    EXPECT_EQ(cache->Version(), 5);
    EXPECT_EQ(cache->Read(5), std::nullopt) << "larger than the cache reads";
}

TEST(MemoryCache, KeepsOneCopyByVersion) {
    auto cache = MakeMemoryDownloadCache();
    ASSERT_TRUE(cache->Store(1, "a", nullptr));
    ASSERT_TRUE(cache->Store(2, "b", nullptr));
    EXPECT_EQ(cache->Read(1), std::nullopt);
    EXPECT_EQ(cache->Read(2), "b");
    cache->Clear();
    EXPECT_EQ(cache->Version(), std::nullopt);
}

}  // namespace
}  // namespace zentharo::platform
