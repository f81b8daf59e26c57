// The chunk bundle's download side, one table against the scripted server: the pool's templates
// are the program's own, the cached bundle's or a freshly downloaded one's, the stored
// "AssetVersion" moves only with a known new version, the cache holds only bundles that passed
// every check (one file, nothing else in its folder), and every case reaches the main screen.
#include <gtest/gtest.h>

#include <optional>

#include "BootFixture.h"

namespace zentharo::test {
namespace {

using Reply = platform::FakeHttp::Reply;

struct DownloadCase {
    const char* name;
    bool bundle = true;  // false: useLocalAsset
    int storedVersion = 0;
    std::optional<int> cachedVersion;  // a cached copy of the marked bundle under this version
    std::optional<Reply> version;      // none: no route (the server is down)
    std::optional<Reply> bundleReply;
    bool fromBundle = false;  // C00 comes from a bundle
    int versionAfter = 0;
    std::optional<int> cacheAfter;
    int bundleRequests = 0;
    int versionRequests = 1;
};

std::string Good() {
    return BootGame::Bundle({"city_00", "city_01"});
}
Reply Ok(std::string body) {
    return Reply{200, std::move(body), 0, ""};
}

std::vector<DownloadCase> Cases() {
    std::string truncated = Good();
    truncated.resize(truncated.size() / 2);
    std::string corrupt = Good();
    corrupt[corrupt.size() - 100] ^= 0x20;
    return {
        {"LocalTemplatesNoRequest", false, 0, {}, {}, {}, false, 0, {}, 0, 0},
        {"SameVersionNoTransfer", true, 5, 5, Ok("version: 5"), {}, true, 5, 5, 0},
        {"NewVersionReplacesTheCache", true, 4, 4, Ok("version: 5"), Ok(Good()), true, 5, 5, 1},
        {"ServerDownWithACache", true, 5, 5, {}, {}, true, 5, 5, 0},
        {"ServerDownWithoutACache", true, 0, {}, {}, {}, false, 0, {}, 1},
        {"BundleNotFound", true, 0, {}, Ok("version: 2"), Reply{404, "Not found", 0, ""}, false, 2, {}, 1},
        {"TruncatedBundle", true, 0, {}, Ok("version: 2"), Ok(truncated), false, 2, {}, 1},
        {"CorruptBundle", true, 0, {}, Ok("version: 2"), Ok(corrupt), false, 2, {}, 1},
        {"OversizedBundle",
         true,
         0,
         {},
         Ok("version: 2"),
         Ok(std::string((32u << 20) + 1, 'Z')),
         false,
         2,
         {},
         1},
        {"InterruptedDownloadKeepsTheOldCache", true, 4, 4, Ok("version: 5"),
         Reply{0, "", 0, "connection reset"}, false, 5, 4, 1},
        {"VersionWithLineFeed", true, 0, {}, Ok("version: 12\n"), Ok(Good()), true, 12, 12, 1},
        {"BareDigitsAreUnknown", true, 3, 3, Ok("12"), {}, true, 3, 3, 0},
        {"EmptyReplyIsUnknown", true, 3, 3, Ok(""), {}, true, 3, 3, 0},
    };
}

class BundleDownload : public BootGame, public ::testing::WithParamInterface<DownloadCase> {};

TEST_P(BundleDownload, ReachesTheMenuWithTheRightTemplatesAndCache) {
    const DownloadCase& c = GetParam();
    Launch(c.bundle);
    engine().store().SetInt(CreatePoolTerrains::kVersionKey, c.storedVersion);
    if (c.cachedVersion) engine().downloadCache().Store(*c.cachedVersion, Good(), nullptr);
    if (c.version) Http().Route("GET", VersionUrl(), *c.version);
    if (c.bundleReply) Http().Route("GET", BundleUrl(), *c.bundleReply);

    ASSERT_TRUE(ReachMenu()) << "scene " << engine().scenes().current();
    EXPECT_EQ(Requests(VersionUrl()), c.versionRequests);
    EXPECT_EQ(Requests(BundleUrl()), c.bundleRequests);
    EXPECT_EQ(engine().store().GetInt(CreatePoolTerrains::kVersionKey, 0), c.versionAfter);
    EXPECT_EQ(engine().downloadCache().Version(), c.cacheAfter);
    if (c.cacheAfter) {
        const auto kept = engine().downloadCache().Read(*c.cacheAfter);
        ASSERT_TRUE(kept.has_value());
        EXPECT_EQ(*kept, Good()) << "only a bundle that passed every check is cached";
    }
    // The cache is its one file: nothing else was written beside it.
    int files = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(CacheFolder(), ec)) {
        ++files;
        EXPECT_EQ(e.path().filename().string().rfind("terrainsdata.v", 0), 0u) << e.path();
    }
    EXPECT_EQ(files, c.cacheAfter ? 1 : 0);
    // The pool is whole either way: every code has its instance.
    EXPECT_EQ(FromBundle("C00"), c.fromBundle);
    EXPECT_EQ(FromBundle("C01"), c.fromBundle);
    EXPECT_NE(Instance("C02"), nullptr) << "a name the bundle lacks takes its built-in chunk";
    EXPECT_TRUE(Pool()->IsBuilt());
}

INSTANTIATE_TEST_SUITE_P(Table, BundleDownload, ::testing::ValuesIn(Cases()),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(BootGame, ABundleLackingANameUsesTheBuiltInChunkForIt) {
    Launch();
    Http().Route("GET", VersionUrl(), Ok("version: 7"));
    Http().Route("GET", BundleUrl(), Ok(Bundle({"city_00"})));
    ASSERT_TRUE(ReachMenu());
    EXPECT_TRUE(FromBundle("C00"));
    ASSERT_NE(Instance("C01"), nullptr);
    EXPECT_FALSE(FromBundle("C01"));
    EXPECT_EQ(Pool()->BundleTemplates(), 1);
}

}  // namespace
}  // namespace zentharo::test
