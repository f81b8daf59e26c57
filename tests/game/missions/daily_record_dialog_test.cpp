// The daily mission dialog over a scripted server: the automatic take at the first start, the
// drop that clears the saved record at once, the completed record refused the same day and offered
// the next; and a mission's items counted within one run only.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/missions/DailyRecordController.h"
#include "game/missions/MissionRecords.h"
#include "game/run/items/ItemRules.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "platform/http/Http.h"
#include "support/EngineFixture.h"

namespace zentharo::test {
namespace {

constexpr const char* kLink = "http://127.0.0.1:8080/Pellantine/Morquill/GetMissions.php";

class DailyRecordTest : public EngineTest {
  protected:
    void SetUp() override {
        Modules::ResetToInitialValues();
        Modules::BindEngine(&engine);
        ASSERT_TRUE(LoadMissionCatalogues(ZENTHARO_CONTENT_DIR).empty());
        auto http = std::make_unique<platform::FakeHttp>();
        server = http.get();
        engine.SetHttp(std::move(http));
        Modules::linkGetMissions = kLink;
        controller = scene().CreateObject("MissionsController")->AddComponent<MissionsController>();
    }
    void TearDown() override {
        Modules::BindEngine(nullptr);
        EngineTest::TearDown();
    }
    void Serve(const std::string& body) {
        server->ClearRoutes();
        server->Route("POST", kLink, {200, body, 0.05, ""});
    }
    platform::FakeHttp* server = nullptr;
    MissionsController* controller = nullptr;
};

TEST_F(DailyRecordTest, TheFirstOfferIsTakenAndADropClearsTheSavedRecordAtOnce) {
    Serve("a;b;0;3;0;500\n");
    Modules::newMissions = true;
    controller->StartShowMessage(false);
    Tick(30);
    ASSERT_EQ(server->Sent().size(), 1u);
    EXPECT_EQ(server->Sent()[0]->form, (platform::FormFields{{"table", "MissionsTarvo"}}));
    EXPECT_EQ(Modules::dataMissionsUse, "a;b;0;3;0;500");
    EXPECT_EQ(SaveLoadData::LoadData("SaveDataMissions", true), "a;b;0;3;0;500");
    EXPECT_TRUE(controller->captionCancel);
    EXPECT_FALSE(Modules::autoGetMissions);

    Serve("null");
    controller->ButtonApplyCancelClick();
    EXPECT_EQ(Modules::dataMissionsUse, "");
    EXPECT_EQ(SaveLoadData::LoadData("SaveDataMissions", true), "");
    Tick(30);
    EXPECT_EQ(controller->state, DailyRecordController::State::empty);
}

TEST_F(DailyRecordTest, ACompletedRecordIsRefusedTheSameDayAndOfferedTheNext) {
    Serve("a;b;0;3;0;500");
    Modules::dataMissionsOld = "a;b;0;3;0;500";
    Modules::newMissions = false;
    controller->StartShowMessage(false);
    Tick(30);
    EXPECT_EQ(controller->state, DailyRecordController::State::empty);
    Modules::newMissions = true;
    Modules::autoGetMissions = false;
    controller->StartShowMessage(false);
    Tick(30);
    EXPECT_EQ(controller->state, DailyRecordController::State::offer);
    EXPECT_EQ(Modules::dataMissionsNew, "a;b;0;3;0;500");
    EXPECT_EQ(Modules::dataMissionsUse, "") << "an offer waits for the button";
    controller->ButtonApplyCancelClick();
    EXPECT_EQ(Modules::dataMissionsUse, "a;b;0;3;0;500");
}

TEST_F(DailyRecordTest, AMissionCompletesWithinOneRunOnly) {
    Modules::dataMissionsUse = "a;b;0;3;0;500";
    ResetMissions();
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

}  // namespace
}  // namespace zentharo::test
