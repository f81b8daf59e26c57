// The weekly reward against the real game server on 127.0.0.1 with a clock the test moves: when
// the week the player won ends, the reward is paid once; the next check finds it claimed.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "Week.h"
#include "game/online/OnlineClient.h"
#include "game/online/support/ServerSession.h"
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

class WeekRewardServer : public ServerSession {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartSession("zentharo-week-", [this](const fs::path& folder) {
            server::ServerSettings settings;
            settings.port = 0;
            settings.dataFolder = folder;
            settings.clock = clock_;
            settings.log = [](std::string_view) {};
            return server::GameServer::Start(settings);
        }));
        ASSERT_TRUE(Settled());
    }
    // Every request answered, and a frame more for what the answers start.
    bool Settled() {
        for (int round = 0; round < 3; ++round)
            if (!Pump([] { return OnlineClient::Find() && OnlineClient::Find()->InFlight() == 0; }))
                return false;
        return true;
    }

    std::shared_ptr<MovedClock> clock_ = std::make_shared<MovedClock>();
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
