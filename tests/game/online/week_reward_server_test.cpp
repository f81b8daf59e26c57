// The weekly reward against the real game server on 127.0.0.1 with a clock the test moves: when
// the week the player won ends, the reward is paid once; the next check finds it claimed.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "GameServer.h"
#include "Week.h"
#include "game/app/SimDriver.h"
#include "game/online/OnlineClient.h"
#include "game/state/Modules.h"

namespace zentharo::test {
namespace {

namespace fs = std::filesystem;

class MovedClock final : public server::Clock {
  public:
    std::int64_t NowSeconds() const override { return now.load(); }
    // A Tuesday, far from either end of its week.
    std::atomic<std::int64_t> now{server::WeekStart(2900) + 25 * 3600};
};

class WeekRewardServer : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("zentharo-week-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        server::ServerSettings settings;
        settings.port = 0;
        settings.dataFolder = folder_;
        settings.clock = clock_;
        settings.log = [](std::string_view) {};
        auto started = server::GameServer::Start(settings);
        ASSERT_TRUE(started.server) << started.error;
        server_ = std::move(started.server);
        SimOptions options;
        options.server = "http://127.0.0.1:" + std::to_string(server_->Port());
        driver_ = std::make_unique<SimDriver>(options);
        ASSERT_TRUE(driver_->Execute({{"cmd", "boot"}}).value("ok", false));
        ASSERT_TRUE(Settled());
    }
    void TearDown() override {
        driver_.reset();
        if (server_) server_->Stop();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    bool Pump(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            driver_->Execute({{"cmd", "step"}, {"frames", 1}});
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Every request answered, and a frame more for what the answers start.
    bool Settled() {
        for (int round = 0; round < 3; ++round)
            if (!Pump([] { return OnlineClient::Find() && OnlineClient::Find()->InFlight() == 0; }))
                return false;
        return true;
    }

    std::shared_ptr<MovedClock> clock_ = std::make_shared<MovedClock>();
    fs::path folder_;
    std::unique_ptr<server::GameServer> server_;
    std::unique_ptr<SimDriver> driver_;
};

TEST_F(WeekRewardServer, TheWeeksWinnerIsPaidOnceAfterTheRollover) {
    OnlineClient* client = OnlineClient::Find();
    Modules::fbName = "WINNER";
    Modules::totalScoreWeek = 5000;
    bool accepted = false;
    client->PostScore([&](bool ok) { accepted = ok; });
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(accepted);

    // Within the week nothing is due.
    const int32_t before = Modules::totalCoin;
    client->GetWeekReward();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Modules::totalCoin, before);

    clock_->now += server::kWeekSeconds;
    client->GetWeekReward();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Modules::totalCoin, before + 250000) << "the first place's reward";
    EXPECT_EQ(Modules::statusGetReward, "1,0,0");

    client->GetWeekReward();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Modules::totalCoin, before + 250000) << "a second check pays nothing";
}

}  // namespace
}  // namespace zentharo::test
