// The boot against the game server over loopback: a boot with --server and bundle version 3
// stores "AssetVersion" 3 and pools a chunk only the bundle has; a relaunch transfers no bundle
// (the server counts them); with the server stopped the next boot reaches the menu from the
// cache; a fresh profile with no server reaches it with the built-in chunks. And the loading
// bar as the driver reads it: GetPercent rises to 1 in each phase, never falling, then the menu.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "GameServer.h"
#include "game/app/SimDriver.h"
#include "game/boot/BootFixture.h"
#include "game/state/Modules.h"
#include "platform/bundle/Bundle.h"

namespace zentharo::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class SimBootBundle : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("zentharo-simboot-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "server" / "AssetBundles" / "Android");
        fs::create_directories(folder_ / "player");
        // Every chunk of the content, city_00 changed so its instances show they came from the bundle.
        std::vector<platform::BundleEntry> entries;
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(fs::path(ZENTHARO_CONTENT_DIR) / "chunks"))
            files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& f : files) {
            std::ifstream in(f);
            std::stringstream text;
            text << in.rdbuf();
            entries.push_back(
                {f.stem().string(), f.stem() == "city_00" ? BootGame::MarkedChunk("city_00") : text.str()});
        }
        std::string error;
        const std::string bundle = platform::PackBundle(entries, &error);
        ASSERT_EQ(error, "");
        std::ofstream(folder_ / "server" / "AssetBundles" / "Android" / "terrainsdata", std::ios::binary)
            << bundle;
        std::ofstream(folder_ / "server" / "AssetBundles" / "version.txt") << "3\n";
        auto started = server::StartEmbedded(folder_ / "server");
        ASSERT_TRUE(started.server) << started.error;
        server_ = std::move(started.server);
    }
    void TearDown() override {
        if (server_) server_->Stop();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    SimOptions Options(bool withServer, const std::string& profile) {
        SimOptions o;
        o.bundle = true;
        o.bootSeconds = 300;
        o.profilePath = (folder_ / profile / "profile.db").string();
        fs::create_directories(folder_ / profile);
        if (withServer) o.server = "http://127.0.0.1:" + std::to_string(server_->Port());
        return o;
    }
    // Whether the pool's instance of C00 is the bundle's.
    static bool PoolHas(const std::string& name) {
        std::vector<platform::GameObject*> stack;
        if (platform::GameObject* pool = Modules::poolTerrains.Get()) stack.push_back(pool);
        while (!stack.empty()) {
            platform::GameObject* o = stack.back();
            stack.pop_back();
            if (o->name() == name) return true;
            stack.insert(stack.end(), o->children().begin(), o->children().end());
        }
        return false;
    }
    static bool FromBundle(SimDriver&) { return PoolHas("WallFromBundle"); }
    static int StoredVersion(SimDriver& d) { return d.game()->engine().store().GetInt("AssetVersion", 0); }

    fs::path folder_;
    std::unique_ptr<server::GameServer> server_;
};

TEST_F(SimBootBundle, DownloadsOnceThenTheCacheServesWithOrWithoutTheServer) {
    SimDriver driver(Options(true, "player"));
    const Json boot = driver.Execute({{"cmd", "boot"}});
    ASSERT_TRUE(boot.value("ok", false)) << boot.dump();
    EXPECT_EQ(StoredVersion(driver), 3);
    EXPECT_TRUE(FromBundle(driver));
    EXPECT_EQ(server_->BundleTransfers(), 1);

    ASSERT_TRUE(driver.Execute({{"cmd", "relaunch"}}).value("ok", false));
    EXPECT_TRUE(FromBundle(driver));
    EXPECT_EQ(server_->BundleTransfers(), 1) << "the same version comes from the cache";

    server_->Stop();
    const Json offline = driver.Execute({{"cmd", "relaunch"}});
    ASSERT_TRUE(offline.value("ok", false)) << offline.dump();
    EXPECT_TRUE(FromBundle(driver));
    EXPECT_EQ(StoredVersion(driver), 3);

    SimDriver fresh(Options(false, "fresh"));
    ASSERT_TRUE(fresh.Execute({{"cmd", "boot"}}).value("ok", false));
    EXPECT_FALSE(FromBundle(fresh));
    EXPECT_EQ(StoredVersion(fresh), 0);
    EXPECT_TRUE(PoolHas("Wall1")) << "the built-in chunks are pooled";
}

TEST_F(SimBootBundle, TheLoadingBarRisesToOneInEachPhaseThenTheMenuFollows) {
    SimDriver driver(Options(true, "player"));
    ASSERT_TRUE(driver.Execute({{"cmd", "boot"}, {"wait", false}}).value("ok", false));
    std::map<int, std::vector<double>> byPhase;
    int lastPhase = 0;
    bool menu = false;
    for (int i = 0; i < 4000 && !menu; ++i) {
        driver.Execute({{"cmd", "step"}, {"frames", 1}});
        const Json r = driver.Execute(
            {{"cmd", "get"}, {"names", {"CreatePoolTerrains.percent", "CreatePoolTerrains.indexLoad"}}});
        if (r.value("ok", false)) {
            const int phase = r["values"]["CreatePoolTerrains.indexLoad"].get<int>();
            EXPECT_GE(phase, lastPhase) << "the phases go one way";
            lastPhase = phase;
            byPhase[phase].push_back(r["values"]["CreatePoolTerrains.percent"].get<double>());
        }
        menu = driver.MenuCheck().empty();
        // Real time for the loopback transfers to move.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_TRUE(menu);
    ASSERT_EQ(byPhase.size(), 2u);
    for (const auto& [phase, values] : byPhase) {
        ASSERT_FALSE(values.empty());
        for (size_t i = 1; i < values.size(); ++i) EXPECT_GE(values[i], values[i - 1]) << "phase " << phase;
        EXPECT_EQ(values.back(), 1.0) << "phase " << phase;
    }
    EXPECT_GT(byPhase[1].size(), 10u) << "the build is spread over the frames";
}

}  // namespace
}  // namespace zentharo::test
