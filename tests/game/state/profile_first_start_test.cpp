// A first start on an empty store: every field the profile load fills takes the default of the
// key table, and the start leaves exactly the first-start records behind.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/state/support/ProfileFixture.h"

namespace zentharo::test {
namespace {

using nlohmann::json;
using ProfileFirstStart = ProfileTest;

struct Expected {
    const char* field;
    json value;
};

// The key table's defaults, written out from the table itself (not from the loader's code).
const Expected kDefaults[] = {
    {"totalScore", 100.0},
    {"totalCoin", 0},
    {"totalKey", 0},  // the record starts at 10 keys, the profile's default is 0
    {"totalSkis", 5},
    {"totalHeadStart", 0},
    {"totalScoreBooster", 0},
    {"totalWheelSpin", 0},
    {"buyDoubleCoins", 1},
    {"buyStarterPack", 1},
    {"codeHeroUse", "001"},
    {"codeSkisUse", "003"},
    {"codeJetpackUse", "001"},
    {"codeBoatUse", "001"},
    {"levelUpgradeRocket", 0},
    {"levelUpgradePower", 0},
    {"levelUpgradeMagnet", 0},
    {"levelUpgradeXPoint", 0},
    {"levelUpgradeCable", 0},
    {"levelUpgradeJetBall", 0},
    {"levelUpgradeSkis", 0},
    {"levelUpgradeDouble", 0},
    {"listHeroUnlock", {"001"}},
    {"listSkisUnlock", {"003", "018"}},
    {"listJetpackUnlock", {"001"}},
    {"listBoatUnlock", {"001"}},
    {"listHeroTrial", {"xxx", "002", "003", "004", "007"}},
    {"listSkisTrial", {"xxx", "007", "008", "011", "015"}},
    {"listJetpackTrial", {"xxx", "008"}},
    {"listBoatTrial", {"xxx"}},
    {"listIDLike", json::array()},
    {"bonusFacebook", "No"},
    {"autoCheckLang", 1},  // no device language maps to a code: still pending
    {"indexLanguage", 0},
    {"volumeBackground", 1},
    {"volumeAction", 1},
    {"reducedEffect", 1},
    {"skyEffect", 0},
    {"valueSensitivity", 92},
    {"countryEnemy", 1},
    {"curvedWorld", 1},
    {"clickRate", 0},
    {"coinMaxInvite", 5000},
    {"indexTypeTerrain", 0},
    {"indexRunTerrain", 0},
    {"pointRunTerrain", 0.0},
    {"pointHeroTerrain", 0.0},
    {"listCodeTerrain", ""},
    {"gameGuide", "YES"},
    {"dataMissionsUse", ""},
    {"dataChallengeUse", ""},
    {"dataMissionsOld", ""},
    {"dataChallengeOld", ""},
    {"bonusFirst", 0},
    {"bonusWin", 0},
    {"totalWin", 0},
    {"showDownBoat", 0},
    {"totalUseGame", 1},
    {"newMissions", true},  // "1;1;2000" is never today
    {"newChallenge", true},
    {"fbName", "Null"},  // no "no name" text installed
};

TEST_F(ProfileFirstStart, EveryLoadedFieldTakesTheKeyTableDefault) {
    Boot();
    for (const Expected& e : kDefaults) EXPECT_EQ(Field(e.field), e.value) << e.field;
}

TEST_F(ProfileFirstStart, DefaultsHoldEvenWhenTheRecordHeldOtherValues) {
    // The load replaces whatever the fields held, except where the key table says otherwise.
    for (const Expected& e : kDefaults) {
        const std::string type = Modules::FieldType(e.field);
        json junk;
        if (type == "int") junk = 77;
        if (type == "text") junk = "junk";
        if (type == "list<text>") junk = json::array({"junk"});
        if (!junk.is_null()) {
            ASSERT_EQ(Modules::SetField(e.field, junk), "");
        }
    }
    ASSERT_EQ(Modules::SetField("totalScore", 100), "");  // its default is its own current value
    ASSERT_EQ(Modules::SetField("totalUseGame", 0), "");  // read from the store first
    ASSERT_EQ(Modules::SetField("fbName", "Null"), "");
    ASSERT_EQ(Modules::SetField("skyEffect", 0), "");  // never read back
    Boot();
    for (const Expected& e : kDefaults) EXPECT_EQ(Field(e.field), e.value) << e.field;
}

TEST_F(ProfileFirstStart, LeavesTheFirstStartRecordsInTheStore) {
    SetDate(2026, 3, 7);
    Boot();
    EXPECT_EQ(store().GetInt("SaveTotalUseGame", -1), 1);
    EXPECT_EQ(store().GetInt("SaveVersionCode", -1), 1);
    EXPECT_EQ(Stored("SaveOldDay"), "7;3;2026");
    EXPECT_EQ(Stored("SaveCheckInviteFB"), "5000");
    for (const char* name : {"GetSkis", "GetKey"}) {
        const std::string n = name;
        EXPECT_EQ(store().GetInt(n + "Year", 0), 2026) << n;
        EXPECT_EQ(store().GetInt(n + "Month", 0), 3);
        EXPECT_EQ(store().GetInt(n + "Day", 0), 7);
        EXPECT_EQ(store().GetInt(n + "Hour", 0), 9);
        EXPECT_EQ(store().GetInt(n + "Minute", 0), 30);
        EXPECT_EQ(store().GetInt(n + "Second", 0), 15);
    }
    // Nothing else was saved: the wallet has no entry until it changes.
    for (const char* key : {"SaveCoin", "SaveKey", "SaveScore", "SaveSetLanguage", "SaveCheckLanguage"})
        EXPECT_FALSE(store().HasKey(key)) << key;
    // The key in force is the device's.
    EXPECT_EQ(SaveLoadData::khoaBiMat, device().Identifier().substr(0, 5));
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

TEST_F(ProfileFirstStart, HeadStartsDefaultToThreeWhenTheCableRideIsOffered) {
    Modules::allowHoverbike = true;
    Boot();
    EXPECT_EQ(Modules::totalHeadStart, 3);
}

TEST_F(ProfileFirstStart, TheLoaderHandsOverItsConfiguredReferences) {
    platform::GameObject* registry = scene().CreateObject("ListResourcesGame");
    scene().CreateObject("LoadDataGame")->AddComponent<LoadDataGame>(registry, "avatar-null");
    EXPECT_EQ(Modules::listResources.Get(), registry);
    EXPECT_EQ(Modules::iconAvatarNull, "avatar-null");
}

TEST_F(ProfileFirstStart, TheFreeRewardClocksStartOnlyOnTheFirstStart) {
    SetDate(2026, 3, 7);
    Boot();
    SetDate(2026, 3, 9);
    Relaunch();
    EXPECT_EQ(store().GetInt("GetSkisDay", 0), 7);
    EXPECT_EQ(store().GetInt("GetKeyDay", 0), 7);
    EXPECT_EQ(Modules::totalUseGame, 2);
}

}  // namespace
}  // namespace zentharo::test
