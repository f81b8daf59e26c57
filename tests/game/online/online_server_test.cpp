// The online client against the real game server, started in the test on 127.0.0.1 (port 0): a
// score post puts the player's row on the world board of the leaderboard page, the rank page fills
// its tiers, a run's opponents come from the country board.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "game/app/SimDriver.h"
#include "game/flow/RewardPageChain.h"
#include "game/missions/DailyRecordController.h"
#include "game/online/OnlineClient.h"
#include "game/online/PageAchievement.h"
#include "game/online/PageRank.h"
#include "game/online/support/ServerSession.h"
#include "game/state/Modules.h"
#include "game/world/WorldServices.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace zentharo::test {
namespace {

namespace fs = std::filesystem;

class OnlineServer : public ServerSession {
  protected:
    void SetUp() override {
        // A fatal assertion inside a called function returns from that function alone. The wrapper
        // makes a failed server start end SetUp as well, and the tests are then not run against a
        // missing server.
        ASSERT_NO_FATAL_FAILURE(StartSession(
            "zentharo-online-", [](const fs::path& folder) { return server::StartEmbedded(folder); }));
        // The menu's own posts first: a later one would rename the row.
        ASSERT_TRUE(Pump([] { return OnlineClient::Find() && OnlineClient::Find()->InFlight() == 0; }));
    }
    // Posts the profile's scores as the main screen does after a run, and waits for the answer.
    void PostAsPlayer(const std::string& name, float best, float week) {
        // The post takes its name and scores from these shared fields, so they must be set before
        // PostScore is called.
        Modules::fbName = name;
        Modules::totalScore = best;
        Modules::totalScoreWeek = week;
        bool answered = false, accepted = false;
        // Two flags are kept because an answer can also be a refusal: answered ends the wait, and
        // accepted is checked afterwards. Both are captured by reference, so the function waits
        // for the callback before it returns.
        OnlineClient::Find()->PostScore([&](bool ok) { answered = true, accepted = ok; });
        ASSERT_TRUE(Pump([&] { return answered; }));
        ASSERT_TRUE(accepted);
    }
    // A null root, a path that does not exist and an object without a label give the same text,
    // (none). A wrong path then shows up as a failed comparison and not as a crash.
    static std::string Text(platform::GameObject* root, const std::string& path) {
        platform::GameObject* o = root ? root->FindPath(path) : nullptr;
        auto* l = o ? o->GetComponent<platform::Label>() : nullptr;
        return l ? l->text : "(none)";
    }
};

TEST_F(OnlineServer, AScorePostPutsThePlayerOnTheWorldBoard) {
    PostAsPlayer("Ana", 4321, 4321);
    OpenRewardPage(Modules::containAchievement.Get());
    PageAchievement* page = PageAchievement::Find();
    ASSERT_NE(page, nullptr);
    // Opening the page starts the requests, and the rows can be read once built is set. The
    // country board has its own flag and is waited for separately further down.
    ASSERT_TRUE(Pump([&] { return page->board(PageAchievement::kWorld).built; }));
    platform::GameObject* world = page->parentList[PageAchievement::kWorld].Get();
    EXPECT_EQ(Text(world, "Board/Content/TopThreeIndex/Top1/Name"), "Ana");
    EXPECT_EQ(Text(world, "Board/Content/TopThreeIndex/Top1/Score"), "4321");
    // With a single player on the board the second place still exists in the scene but is switched
    // off. FindPath must therefore find it, and the check is on its active state.
    EXPECT_FALSE(world->FindPath("Board/Content/TopThreeIndex/Top2")->activeSelf());
    EXPECT_GE(page->weekNow, 0);
    EXPECT_GT(page->timeLeft, 0);
    EXPECT_NE(page->GetInfoTimeLeft().find(':'), std::string::npos);
    // The country board holds the same row (this device's saved country).
    ASSERT_TRUE(Pump([&] { return page->board(PageAchievement::kCountry).built; }));
    EXPECT_EQ(
        Text(page->parentList[PageAchievement::kCountry].Get(), "Board/Content/TopThreeIndex/Top1/Name"),
        "Ana");
}

TEST_F(OnlineServer, TheRankPageFillsItsTiers) {
    // A score of 150000 belongs to the tier at index 3, so the row is looked for under parents[3]
    // and the tier at index 0 stays without rows.
    PostAsPlayer("Silverine", 150000, 150000);
    OpenRewardPage(Modules::containRank.Get());
    platform::GameObject* root = Modules::containRank.Get();
    auto* page = root->FindPath("MainCamera")->GetComponent<PageRank>();
    // The tiers are filled one after another, with statusGet as the progress. Waiting until it is
    // past 3 means the tier at index 3 has been handled before its row is read.
    ASSERT_TRUE(Pump([&] { return page->statusGet > 3; }));
    EXPECT_EQ(Text(page->parents[3].Get(), "Content/Item0/Name"), "Silverine");
    EXPECT_EQ(Text(page->parents[3].Get(), "Content/Item0/Score"), "150000");
    EXPECT_EQ(page->parents[0].Get()->FindPath("Content/Item0"), nullptr);  // nobody is legendary
    ASSERT_TRUE(Pump([&] { return root->FindPath("PageRank/PanelList")->activeSelf(); }));
}

TEST_F(OnlineServer, ARunsOpponentsComeFromTheCountryBoard) {
    PostAsPlayer("Rival", 9000, 9000);
    // The stored row has 9000 while the local score drops to 5000, which puts the row ahead of the
    // player and makes it an opponent. The list must show the 9000 of the board and not the local
    // number.
    Modules::totalScore = 5000;
    Modules::countryEnemy = 1;
    Service<LeaderboardService>().LoadListEnemy();
    ASSERT_TRUE(Pump([&] { return !Modules::fbNameEnemy.empty(); }));
    ASSERT_EQ(Modules::fbNameEnemy.size(), 1u);
    EXPECT_EQ(Modules::fbNameEnemy[0], "Rival");
    EXPECT_EQ(Modules::fbHighScore[0], 9000.0f);
    EXPECT_TRUE(OnlineClient::Find()->statusPost);
    // A second run's call replaces the lists: one opponent request per run, no duplicates.
    Service<LeaderboardService>().LoadListEnemy();
    // The lists are emptied inside the call, before any frame runs. The wait that follows can
    // therefore end only on the second reply, not on names left from the first.
    EXPECT_TRUE(Modules::fbNameEnemy.empty());
    ASSERT_TRUE(Pump([&] { return !Modules::fbNameEnemy.empty(); }));
    // The condition is never true, so this pump runs to its limit on purpose. It gives a second,
    // unwanted reply time to arrive and add a duplicate before the size is checked.
    Pump([] { return false; }, 200);
    EXPECT_EQ(Modules::fbNameEnemy.size(), 1u);
}

TEST_F(OnlineServer, TheDailyRecordsAndTheBundleVersionAreTheServers) {
    std::optional<std::string> missions, challenge;
    // Zero is a valid answer, so the unanswered state has to be -1. In the same way an empty
    // optional means no answer yet, while (failed) records that an answer came without a value.
    int version = -1;
    OnlineClient* client = OnlineClient::Find();
    client->GetValueMissions([&](std::optional<std::string> r) { missions = r.value_or("(failed)"); });
    client->GetValueChallenge([&](std::optional<std::string> r) { challenge = r.value_or("(failed)"); });
    client->CheckVersionAsset([&](int v) { version = v; });
    ASSERT_TRUE(Pump([&] { return missions && challenge && version >= 0; }));
    EXPECT_NE(*missions, "(failed)");
    EXPECT_NE(*challenge, "(failed)");
    EXPECT_EQ(version, 0) << "no version file in a fresh data folder";
}

TEST_F(OnlineServer, TheMissionsAndChallengeDialogsTakeTheServersRecords) {
    std::optional<std::string> missions, challenge;
    // The records are first fetched directly from the client and kept as the expected values,
    // which avoids writing the server's daily content into the test.
    OnlineClient::Find()->GetValueMissions(
        [&](std::optional<std::string> r) { missions = r.value_or("(failed)"); });
    OnlineClient::Find()->GetValueChallenge(
        [&](std::optional<std::string> r) { challenge = r.value_or("(failed)"); });
    ASSERT_TRUE(Pump([&] { return missions && challenge; }));
    // Emptied so that a record found later must have been put there by the dialogs opened below,
    // and not by an earlier fetch.
    Modules::dataMissionsUse.clear();
    Modules::dataChallengeUse.clear();
    Modules::dataMissionsNew.clear();
    Modules::dataChallengeNew.clear();
    ASSERT_NE(MissionsController::Find(), nullptr);
    ASSERT_NE(ChallengeController::Find(), nullptr);
    MissionsController::Find()->StartShowMessage(true);
    ChallengeController::Find()->StartShowMessage(true);
    ASSERT_TRUE(Pump([] { return !Modules::dataMissionsNew.empty() && !Modules::dataChallengeNew.empty(); }));
    EXPECT_EQ(Modules::dataMissionsNew, *missions);
    EXPECT_EQ(Modules::dataChallengeNew, *challenge);
}

}  // namespace
}  // namespace zentharo::test
