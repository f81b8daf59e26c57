// The daily mission dialog over a scripted server, through the game's online client: the automatic
// take at the first start, the drop that clears the saved record at once, the completed record
// refused the same day and offered the next, a reply for a download replaced since ignored; and a
// mission's items counted within one run only; a challenge's letters taken in order only, shown
// in the run panel's two colours.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/missions/DailyRecordController.h"
#include "game/missions/MissionRecords.h"
#include "game/online/OnlineClient.h"
#include "game/online/OnlineWiring.h"
#include "game/run/HeroController.h"
#include "game/run/items/ItemRules.h"
#include "game/services/Service.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "platform/http/Http.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "support/EngineFixture.h"

namespace zentharo::test {
namespace {

// Routes and sent requests are matched by this full address, so it must equal the link that the
// wiring builds from default settings; SetUp asserts this.
constexpr const char* kLink = "http://127.0.0.1:8080/Pellantine/Morquill/GetMissions.php";

class DailyRecordTest : public EngineTest {
  protected:
    void SetUp() override {
        Modules::ResetToInitialValues();
        Modules::BindEngine(&engine);
        ASSERT_TRUE(LoadMissionCatalogues(ZENTHARO_CONTENT_DIR).empty());
        auto http = std::make_unique<platform::FakeHttp>();
        // The raw pointer is taken before the move, because the engine owns the server afterwards.
        // It lets the tests change replies and read requests, and must not be used once the engine
        // has dropped its client.
        server = http.get();
        engine.SetHttp(std::move(http));
        WireOnlineServices(engine, OnlineSettings{});
        // Stops here if the link differs; otherwise the routes would not match and the tests would
        // fail later for a less obvious reason.
        ASSERT_EQ(Modules::linkGetMissions, kLink);
        controller = scene().CreateObject("MissionsController")->AddComponent<MissionsController>();
    }
    // The current client, the services and the bound engine are shared beyond this fixture, so
    // they are let go before the base class takes its own part down.
    void TearDown() override {
        OnlineClient::SetCurrent(nullptr);
        ResetServices();
        Modules::BindEngine(nullptr);
        EngineTest::TearDown();
    }
    void Serve(const std::string& body) {
        // Old routes go first, so a second call replaces the earlier reply instead of adding
        // another for the same link.
        server->ClearRoutes();
        server->Route("POST", kLink, {200, body, 0.05, ""});
    }
    // The pointers refer to requests the server holds; they are for checking at once, not for
    // keeping.
    std::vector<const platform::HttpRequest*> SentToLink() const {
        std::vector<const platform::HttpRequest*> out;
        for (const auto& r : server->Sent())
            if (r->url == kLink) out.push_back(r.get());
        return out;
    }
    platform::FakeHttp* server = nullptr;
    MissionsController* controller = nullptr;
};

TEST_F(DailyRecordTest, TheFirstOfferIsTakenAndADropClearsTheSavedRecordAtOnce) {
    // The reply ends in a line break, while the record expected in memory and in the save has
    // none.
    Serve("a;b;0;3;0;500\n");
    Modules::newMissions = true;
    controller->StartShowMessage(false);
    Tick(30);
    ASSERT_EQ(SentToLink().size(), 1u);
    EXPECT_EQ(SentToLink()[0]->form, (platform::FormFields{{"table", "MissionsTarvo"}}));
    EXPECT_EQ(Modules::dataMissionsUse, "a;b;0;3;0;500");
    EXPECT_EQ(SaveLoadData::LoadData("SaveDataMissions", true), "a;b;0;3;0;500");
    EXPECT_TRUE(controller->captionCancel);
    EXPECT_FALSE(Modules::autoGetMissions);

    // Set before the click, so a download that follows the drop finds no mission and the dialog
    // ends up empty.
    Serve("null");
    controller->ButtonApplyCancelClick();
    // Checked before any tick: the drop must clear both the record in play and the saved one
    // within the click itself, without waiting for a reply.
    EXPECT_EQ(Modules::dataMissionsUse, "");
    EXPECT_EQ(SaveLoadData::LoadData("SaveDataMissions", true), "");
    Tick(30);
    EXPECT_EQ(controller->state, DailyRecordController::State::empty);
}

TEST_F(DailyRecordTest, ACompletedRecordIsRefusedTheSameDayAndOfferedTheNext) {
    Serve("a;b;0;3;0;500");
    // The finished record is the same text the server still offers. With newMissions false it is
    // refused; once the flag is true the identical text is accepted again.
    Modules::dataMissionsOld = "a;b;0;3;0;500";
    Modules::newMissions = false;
    controller->StartShowMessage(false);
    Tick(30);
    EXPECT_EQ(controller->state, DailyRecordController::State::empty);
    Modules::newMissions = true;
    // Turned off so that the record stops at the offer; left on, the dialog would take it by
    // itself, as in the first test.
    Modules::autoGetMissions = false;
    controller->StartShowMessage(false);
    Tick(30);
    EXPECT_EQ(controller->state, DailyRecordController::State::offer);
    EXPECT_EQ(Modules::dataMissionsNew, "a;b;0;3;0;500");
    EXPECT_EQ(Modules::dataMissionsUse, "") << "an offer waits for the button";
    controller->ButtonApplyCancelClick();
    EXPECT_EQ(Modules::dataMissionsUse, "a;b;0;3;0;500");
}

TEST_F(DailyRecordTest, AReplyForADownloadReplacedSinceIsIgnored) {
    Serve("a;b;0;3;0;500");
    Modules::newMissions = true;
    Modules::autoGetMissions = false;
    // No tick runs between the two openings, so the first download is still waiting for its reply
    // when the second one finds a record in play.
    controller->StartShowMessage(false);
    // A record taken meanwhile (another dialog opening, a relaunch's saved record) ends the download.
    Modules::dataMissionsUse = "c;d;1;2;0;100";
    controller->StartShowMessage(false);
    Tick(30);
    EXPECT_EQ(controller->state, DailyRecordController::State::inPlay);
    EXPECT_EQ(Modules::dataMissionsNew, "") << "the late reply is not offered";
    EXPECT_EQ(Modules::dataMissionsUse, "c;d;1;2;0;100");
}

TEST_F(DailyRecordTest, ANonAsciiWordComesThroughTheClientWhole) {
    // This letter is two bytes in UTF-8. The word "CAFÉ" therefore has five bytes but must split
    // into four required letters, not five.
    Modules::listChallenge.push_back({"\xC3\x89", {}});  // É
    const std::string link = "http://127.0.0.1:8080/Pellantine/Morquill/GetChallenge.php";
    ASSERT_EQ(Modules::linkGetChallenge, link);
    server->Route("POST", link, {200, "a;b;CAF\xC3\x89;0;100,200\r\n", 0.05, ""});
    auto* challenge = scene().CreateObject("ChallengeController")->AddComponent<ChallengeController>();
    Modules::newChallenge = true;
    challenge->StartShowMessage(false);
    Tick(30);
    EXPECT_EQ(Modules::dataChallengeUse, "a;b;CAF\xC3\x89;0;100,200");
    EXPECT_EQ(Modules::listTextRequire, (std::vector<std::string>{"C", "A", "F", "\xC3\x89"}));
}

TEST_F(DailyRecordTest, AMissionCompletesWithinOneRunOnly) {
    Modules::dataMissionsUse = "a;b;0;3;0;500";
    ResetMissions();
    // The record asks for 3 items. Two are taken, the reset starts the count again, and one more
    // makes 1, not 3, so the record stays; the next two bring it to 3 and complete it.
    items::TakeMissionItem();
    items::TakeMissionItem();
    ResetMissions();  // the next run
    items::TakeMissionItem();
    EXPECT_EQ(Modules::dataMissionsUse, "a;b;0;3;0;500");
    items::TakeMissionItem();
    items::TakeMissionItem();
    EXPECT_EQ(Modules::dataMissionsUse, "");
    EXPECT_EQ(Modules::dataMissionsOld, "a;b;0;3;0;500");
    EXPECT_FALSE(Modules::newMissions);
}

TEST_F(DailyRecordTest, ChallengeLettersCountInOrderOnlyAndShowInTwoColours) {
    Modules::dataChallengeUse = "a;b;RUN;0;100,100";
    // Called after the record is set, so that the letters to collect come from the word RUN.
    ResetChallenge();
    platform::GameObject* panel = scene().CreateObject("PanelChallenge");
    platform::GameObject* content = scene().CreateObject("Content", panel);
    auto* label = scene().CreateObject("Text", content)->AddComponent<platform::Label>();
    Modules::panelChallenge = panel;
    auto* hero = scene().CreateObject("Hero")->AddComponent<HeroController>();
    struct Pick {
        const char* letter;
        int index;  // the token's place in the word
        size_t collected;
    };
    // The "U" before the "R", then the "R" twice: only the next letter of the word counts.
    const Pick picks[] = {{"U", 1, 0}, {"R", 0, 1}, {"R", 0, 1}, {"U", 1, 2}};
    // A pick counts only if its index equals the number already collected. "U" at 1 with none
    // collected is refused, "R" at 0 counts, the second "R" at 0 with one collected is refused,
    // and "U" at 1 then makes two.
    for (const Pick& p : picks) {
        hero->valueChallenge = p.letter;
        hero->indexChallenge = p.index;
        items::TakeChallengeLetter(*hero);
        EXPECT_EQ(Modules::listTextColect.size(), p.collected) << p.letter << " at " << p.index;
    }
    UpdateValueChallenge();
    // Collected letters carry the first colour and the outstanding "N" the second, each in a tag
    // of its own.
    EXPECT_EQ(label->text, "<color=#ffff00ff>R</color><color=#ffff00ff>U</color><color=#002846ff>N</color>");
    EXPECT_EQ(Modules::dataChallengeUse, "a;b;RUN;0;100,100");
    // The last letter moves the record from in play to old and clears the save in the same call.
    hero->valueChallenge = "N";
    hero->indexChallenge = 2;
    items::TakeChallengeLetter(*hero);
    EXPECT_EQ(Modules::dataChallengeUse, "") << "the word is complete";
    EXPECT_EQ(Modules::dataChallengeOld, "a;b;RUN;0;100,100");
    EXPECT_EQ(SaveLoadData::LoadData("SaveDataChallenge", true), "");
}

}  // namespace
}  // namespace zentharo::test
