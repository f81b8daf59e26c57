// The online client against a scripted server: replies the real server never sends, failures,
// pictures that must not be taken, late replies, and a run after a run with the server down.
#include <gtest/gtest.h>

#include "game/app/SimDriver.h"
#include "game/flow/RewardPageChain.h"
#include "game/online/OnlineClient.h"
#include "game/online/PageAchievement.h"
#include "game/state/Modules.h"
#include "game/world/WorldServices.h"
#include "platform/Engine.h"
#include "platform/image/Pictures.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace zentharo::test {
namespace {

// The routes and the request counts are both built on this prefix, so it has to agree with the
// server address given to the client in SetUp.
constexpr const char* kBase = "http://127.0.0.1:9/Pellantine/Morquill/";

// A 24-bit BMP of w x h, all blue.
std::string Bmp(int w, int h) {
    return platform::EncodeBmp24(w, h, [](int, int) { return 0x0000FFu; });
}

// The like count, the field before the country, is 0 here. The test of the like button relies on
// it when it expects 1 after one click.
std::string Row(const std::string& name, int score, int id) {
    return name + ";Null;" + std::to_string(score) + ";" + std::to_string(score) + ";2870;3600;" +
           std::to_string(id) + ";0;FR";
}

class ScriptedServer : public ::testing::Test {
  protected:
    void SetUp() override {
        SimOptions options;
        driver = std::make_unique<SimDriver>(options);
        ASSERT_TRUE(driver->Execute({{"cmd", "boot"}}).value("ok", false));
        // The transport is replaced after boot, so the requests that boot made are not in the
        // script's list and the counts below start from zero.
        platform::Engine& e = driver->game()->engine();
        http = new platform::FakeHttp();
        // The engine owns the fake transport from here on. The raw pointer is kept to add routes
        // and read the requests while that engine lives.
        e.SetHttp(std::unique_ptr<platform::HttpClient>(http));
        client = OnlineClient::Find();
        ASSERT_NE(client, nullptr);
        client->settings.server = "http://127.0.0.1:9";
        OnlineSettings s;
        s.server = "http://127.0.0.1:9";
        // The address is set twice because the client keeps its own settings, while the links take
        // theirs from the object passed here.
        SetServerLinks(s);
    }
    void Route(const std::string& path, platform::FakeHttp::Reply reply, const char* method = "POST") {
        http->Route(method, std::string(kBase) + path, std::move(reply));
    }
    void Steps(int frames) { driver->Execute({{"cmd", "step"}, {"frames", frames}}); }
    size_t SentTo(const std::string& path) const {
        size_t n = 0;
        // The whole address is compared, so a request with a query added would not be counted.
        for (const auto& r : http->Sent()) n += r->url == std::string(kBase) + path ? 1 : 0;
        return n;
    }
    std::unique_ptr<SimDriver> driver;
    platform::FakeHttp* http = nullptr;
    OnlineClient* client = nullptr;
};

TEST_F(ScriptedServer, ADoneWithALineFeedIsNotAccepted) {
    Route("PostScoreKV.php", {200, "Done\n", 0, ""});
    // The flag accepted starts as true, so the false expected below has to come from the callback
    // and not from the initial value.
    bool answered = false, accepted = true;
    client->PostScore([&](bool ok) { answered = true, accepted = ok; });
    Steps(30);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(accepted);
}

TEST_F(ScriptedServer, TheWeeklyRewardIsDueOnlyWhenTheClaimIsStored) {
    // The reply names player 42 in first place with that place unclaimed, so the client goes on to
    // post a claim. That post is answered with 500, and neither the reward nor the flags may
    // change.
    Route("GetToperKV.php", {200, "7;42,5,9;0,0,0;42\n", 0, ""});
    Route("PostToperKV.php", {500, "database down", 0, ""});
    Modules::typeWeekReward = 0;
    client->GetWeekReward();
    Steps(60);
    EXPECT_EQ(SentTo("PostToperKV.php"), 1u);
    EXPECT_EQ(Modules::typeWeekReward, 0) << "a failed claim pays nothing";
    EXPECT_EQ(Modules::statusGetReward, "0,0,0");
    // The old routes are removed so that the failing claim reply cannot answer the second attempt.
    http->ClearRoutes();
    Route("GetToperKV.php", {200, "7;42,5,9;0,0,0;42", 0, ""});
    Route("PostToperKV.php", {200, "Done", 0, ""});
    client->GetWeekReward();
    Steps(60);
    // The transport keeps its list across ClearRoutes, so this is the total of both attempts, one
    // claim each.
    EXPECT_EQ(SentTo("PostToperKV.php"), 2u);
    // Stored: the flags carry the claim (the main screen takes typeWeekReward at once).
    EXPECT_EQ(Modules::statusGetReward, "1,0,0");
    EXPECT_EQ(Modules::myIDDB, "42");
}

TEST_F(ScriptedServer, ABadBoardReplyKeepsTheBoardShown) {
    OpenRewardPage(Modules::containAchievement.Get());
    PageAchievement* page = PageAchievement::Find();
    ASSERT_NE(page, nullptr);
    page->BuildBoard(PageAchievement::kWorld, Row("Ana", 900, 1) + "\n" + Row("Bo", 800, 2));
    // The generation is the sign that a board was built again. Comparing it catches a rebuild that
    // happens to end with the same names.
    const uint64_t built = page->board(PageAchievement::kWorld).generation;
    // The words null and an empty text parse as complete boards without rows, unlike the first
    // three, yet they too must leave the shown board alone.
    for (const char* bad : {"Done\n", "Ana;Null;x;1;1;1;1;0;FR", "Ana;Null;1;1", "null", ""})
        page->BuildBoard(PageAchievement::kWorld, bad);
    EXPECT_EQ(page->board(PageAchievement::kWorld).generation, built);
    auto* name = page->parentList[PageAchievement::kWorld]->FindPath("Board/Content/TopThreeIndex/Top1/Name");
    EXPECT_EQ(name->GetComponent<platform::Label>()->text, "Ana");
}

TEST_F(ScriptedServer, AnEmptyRowInTheMiddleKeepsTheRanksAndHoldsNoPicture) {
    OpenRewardPage(Modules::containAchievement.Get());
    PageAchievement* page = PageAchievement::Find();
    std::string reply;
    // Six slots with the fourth left blank: P0 to P2 take the top three, and P4 and P5 become the
    // first two list items.
    for (int i = 0; i < 6; ++i)
        reply += (i ? "\n" : "") + (i == 3 ? std::string() : Row("P" + std::to_string(i), 900 - i, i + 1));
    page->BuildBoard(PageAchievement::kWorld, reply);
    platform::GameObject* content = page->parentList[PageAchievement::kWorld]->FindPath("Board/Content");
    // The first list item shows 5 and not 4, since the blank row keeps rank 4 for itself. The
    // pictures list also has six entries, so a picture is matched to its row by the same position.
    EXPECT_EQ(content->FindPath("Item0/Index")->GetComponent<platform::Label>()->text, "5");
    EXPECT_EQ(content->FindPath("Item1/Index")->GetComponent<platform::Label>()->text, "6");
    EXPECT_EQ(page->board(PageAchievement::kWorld).pictures.size(), 6u);
}

TEST_F(ScriptedServer, PicturesFromElsewhereOrTooLargeOrNotPicturesAreNotTaken) {
    // The word Null is what a row carries when the player has no picture, so it is refused here
    // like an empty address. Another scheme and another host are refused as well, and an address
    // under the client's own server passes.
    EXPECT_FALSE(client->PictureAllowed("Null"));
    EXPECT_FALSE(client->PictureAllowed(""));
    EXPECT_FALSE(client->PictureAllowed("ftp://127.0.0.1:9/a.jpg"));
    EXPECT_FALSE(client->PictureAllowed("http://elsewhere.example/a.jpg"));
    EXPECT_TRUE(client->PictureAllowed(std::string(kBase) + "Avatars/001.jpg"));
    // The body is 5 MiB, or 5242880 bytes, sent with status 200, so the status is no reason to
    // refuse it. The text reply has status 200 too and fails on its content, while the last one
    // fails on its status.
    Route("Avatars/big.jpg", {200, std::string(5u << 20, 'x'), 0, ""}, "GET");
    Route("Avatars/text.jpg", {200, "hello, not a picture", 0, ""}, "GET");
    Route("Avatars/gone.jpg", {404, "no", 0, ""}, "GET");
    int taken = 0;
    for (const char* p : {"Avatars/big.jpg", "Avatars/text.jpg", "Avatars/gone.jpg"})
        client->LoadPicture(std::string(kBase) + p, [&](const std::string&) { ++taken; });
    // Stepping and draining for sixty frames gives a picture that did pass time to reach its
    // callback, so a count of zero means refused and not still waiting.
    for (int i = 0; i < 60; ++i) {
        Steps(1);
        platform::NetPictures().Drain();
    }
    EXPECT_EQ(taken, 0);
}

// The next opponent's picture, asked for by the run's score (world/ reaches it through the
// leaderboard service), is decoded and shown on the panel; the newer of two asks wins.
TEST_F(ScriptedServer, TheNextOpponentsPictureIsDecodedOntoItsPanel) {
    platform::GameObject* panel = Modules::panelHighScoreNow.Get();
    ASSERT_NE(panel, nullptr);
    auto* avatar = panel->FindPath("Avatar")->GetComponent<platform::Picture>();
    const std::string before = avatar->sprite;
    // The older picture is asked for first but answers half a second later, so its reply is the
    // last to arrive. The two differ in size, which is how the width further down tells them
    // apart.
    Route("Avatars/old.bmp", {200, Bmp(40, 30), 0.5, ""}, "GET");
    Route("Avatars/new.bmp", {200, Bmp(64, 64), 0, ""}, "GET");
    Service<LeaderboardService>().LoadImageEnemy(std::string(kBase) + "Avatars/old.bmp");
    Service<LeaderboardService>().LoadImageEnemy(std::string(kBase) + "Avatars/new.bmp");
    // Ninety frames are a second and a half, well past the older reply at half a second, so it has
    // had its chance to overwrite the newer picture.
    for (int i = 0; i < 90; ++i) {
        Steps(1);
        platform::NetPictures().Drain();
    }
    // Searching backwards from position 0 can match only at the start, so this tests that the name
    // begins with net/.
    ASSERT_EQ(avatar->sprite.rfind("net/", 0), 0u) << avatar->sprite;
    const platform::DecodedPicture* shown = platform::NetPictures().Find(avatar->sprite);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->width, 64) << "the newer picture, not the late older one";
    // An address that may not be fetched leaves the picture shown.
    const std::string kept = avatar->sprite;
    Service<LeaderboardService>().LoadImageEnemy("http://elsewhere.example/a.bmp");
    Steps(30);
    EXPECT_EQ(avatar->sprite, kept);
    // Without this the check above could pass on a panel that had never changed from its first
    // picture.
    EXPECT_NE(kept, before);
}

// A run first posts the score and asks for its opponents after the post is accepted. With no
// routes set each post fails, so ten runs give ten posts and no opponent request.
TEST_F(ScriptedServer, ARunAfterARunWithTheServerDownSendsOneRequestOfEachAndNoBurst) {
    Modules::countryEnemy = 1;
    // Down: every post fails, so the opponent and top-three requests wait.
    for (int run = 0; run < 10; ++run) {
        Service<LeaderboardService>().LoadListEnemy();
        // Two seconds pass between runs, enough for the failed post to come back and for a waiting
        // step to show itself.
        Steps(120);
    }
    EXPECT_EQ(SentTo("PostScoreKV.php"), 10u);
    EXPECT_EQ(SentTo("GetScoreCountryKV.php"), 0u);
    // Up again: the next run gets its opponents once, the older chains are gone.
    Route("PostScoreKV.php", {200, "Done", 0, ""});
    // The reply null means that there is no weekly reward record, so this request completes
    // without leading to a claim.
    Route("GetToperKV.php", {200, "null", 0, ""});
    Route("GetScoreKV.php", {200, Row("Top", 99999, 3), 0, ""});
    Route("PostToperKV.php", {200, "Done", 0, ""});
    Route("GetScoreCountryKV.php", {200, Row("Rival", 99999, 4), 0, ""});
    // The player's score is set low so that Rival, with 99999, is ahead and can be listed as an
    // opponent.
    Modules::totalScore = 10;
    Service<LeaderboardService>().LoadListEnemy();
    Steps(300);
    // If the ten failed runs had left their waiting steps behind, they would all be released by
    // the first accepted post, and this count would be more than one.
    EXPECT_EQ(SentTo("GetScoreCountryKV.php"), 1u);
    EXPECT_EQ(SentTo("GetScoreKV.php"), 1u);
    ASSERT_EQ(Modules::fbNameEnemy.size(), 1u);
    EXPECT_EQ(Modules::fbNameEnemy[0], "Rival");
}

TEST_F(ScriptedServer, AReplyAfterFortySecondsEndsNoSequenceBadly) {
    // The transport ends a request at 30 s as an error; a slower scripted reply still completes.
    Route("PostScoreKV.php", {200, "Done", 40, ""});
    const size_t before = client->InFlight();  // the boot's requests, sent before the script
    bool answered = false, accepted = false;
    client->PostScore([&](bool ok) { answered = true, accepted = ok; });
    // The reply is due after 40 seconds, and 45 times 60 frames gives 45 seconds, which leaves
    // time for it to be handled.
    Steps(45 * 60);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(accepted);
    // Compared with the earlier number and not with zero, since requests from boot may still be
    // counted. The finished post must have been taken off.
    EXPECT_EQ(client->InFlight(), before);
}

}  // namespace
}  // namespace zentharo::test

namespace zentharo::test {
namespace {

TEST_F(ScriptedServer, ALikeIsShownAtOnceSentAndSurvivesARelaunch) {
    Route("PostLikeKV.php", {200, "Done", 0, ""});
    OpenRewardPage(Modules::containAchievement.Get());
    PageAchievement* page = PageAchievement::Find();
    page->BuildBoard(PageAchievement::kWorld, Row("Ana", 900, 77));
    platform::GameObject* like =
        page->parentList[PageAchievement::kWorld]->FindPath("Board/Content/TopThreeIndex/Top1/BGLike");
    // Click returns whether the button took the press, so a hidden or disabled button fails here
    // and not at the label.
    ASSERT_TRUE(like->GetComponent<platform::Button>()->Click());
    // Read before any frame has run, so the new count comes from the click itself and not from the
    // server's reply.
    EXPECT_EQ(like->FindPath("Text")->GetComponent<platform::Label>()->text, "1");
    Steps(30);
    ASSERT_EQ(SentTo("PostLikeKV.php"), 1u);
    // The fields are compared in order as well as by value. The id is the row's own id, 77, and
    // not its place on the board.
    EXPECT_EQ(http->Sent().back()->form,
              (platform::FormFields{{"table", "useKestrovan"}, {"id", "77"}, {"like", "add"}}));
    // The relaunch comes after the checks on the transport, because http was handed to the engine
    // that was running before it. The liked id must then be read back from saved data.
    ASSERT_TRUE(driver->Execute({{"cmd", "relaunch"}}).value("ok", false));
    EXPECT_EQ(Modules::listIDLike, (std::vector<std::string>{"77"}));
}

}  // namespace
}  // namespace zentharo::test
