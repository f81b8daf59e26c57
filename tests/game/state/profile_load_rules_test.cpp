// The profile load's rules over a kept profile: rejected values fall back to their defaults, the
// milli form of the track offsets, the launch counter's cap, the day check, the version check,
// the language choice, the list texts and the reward clocks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/state/support/ProfileFixture.h"

namespace zentharo::test {
namespace {

using nlohmann::json;
using ProfileLoadRules = ProfileTest;

// The count is stored twice: plain under SaveCoin, and as its MaHoaVigenere text under SaveCoinmh.
// The load takes the plain copy only if the other one matches it under the key in force; otherwise
// the count is the default 0. The last row changes both copies in step, so 99999 is accepted.
TEST_F(ProfileLoadRules, AnEditedCoinCountReadsAsTheDefault) {
    Boot();
    Modules::totalCoin = 250;
    Modules::SaveCoin();
    // A start without edits comes first, to show that 250 survives on its own and that the zeros
    // below come from the edits.
    Relaunch();
    ASSERT_EQ(Modules::totalCoin, 250);

    struct Edit {
        const char* what;
        std::string plain, check;
        int32_t coins;
    };
    // Read after the boot, because the start is what puts this device's key in force.
    const std::string key = SaveLoadData::khoaBiMat;
    const Edit edits[] = {
        {"plain copy only", "99999", SaveLoadData::MaHoaVigenere("250", key), 0},
        {"check copy only", "250", SaveLoadData::MaHoaVigenere("99999", key), 0},
        {"check copy removed", "250", "", 0},
        {"check copy of another device", "250", SaveLoadData::MaHoaVigenere("250", "OtHeR"), 0},
        {"both, with this device's key", "99999", SaveLoadData::MaHoaVigenere("99999", key), 99999},
    };
    for (const Edit& e : edits) {
        // Written straight into the store, since the save operation would write both copies in
        // agreement.
        store().SetString("SaveCoin", e.plain);
        store().SetString("SaveCoinmh", e.check);
        Relaunch();
        EXPECT_EQ(Modules::totalCoin, e.coins) << e.what;
    }
}

TEST_F(ProfileLoadRules, TrackOffsetsKeepTheirSignInTheMilliForm) {
    Boot();
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {-1.234f, "-1234"},    {0.0f, "0"},    {7.3f, "7300"},
        {-250.75f, "-250750"}, {0.0004f, "0"}, {-0.001f, "-1"},
    };
    for (const Case& c : cases) {
        Modules::pointRunTerrain = c.value;
        // The second offset gets the opposite sign, so a row tries both signs and a mix-up between
        // the two keys shows.
        Modules::pointHeroTerrain = -c.value;
        Modules::SavePointRunTerrain();
        Modules::SavePointHeroTerrain();
        EXPECT_EQ(Stored("SavePointRunTerrain"), c.text) << c.value;
        Relaunch();
        // The expected value is worked out from the stored text and not from the row's value,
        // because 0.0004 rightly comes back as 0.
        EXPECT_FLOAT_EQ(Modules::pointRunTerrain, std::stof(c.text) / 1000.0f) << c.value;
        EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, -std::stof(c.text) / 1000.0f) << c.value;
    }
    // Left over from the last row: -0.001 negated is stored as 1, and 1 / 1000 must give exactly
    // the float 0.001.
    EXPECT_EQ(Modules::pointHeroTerrain, 0.001f);
}

// A minus sign makes the value negative, and the digits are read with the signs taken out:
// "-12-34" leaves 1234, which is -1.234.
TEST_F(ProfileLoadRules, ANegativeOffsetLosesEveryMinusSign) {
    Boot();
    SaveLoadData::SaveData("SavePointRunTerrain", "-12-34", true);
    Relaunch();
    EXPECT_FLOAT_EQ(Modules::pointRunTerrain, -1.234f);
}

// A start adds one up to the cap, and the capped number is written back to the store. The last row
// matters because 2147483647 is the largest 32-bit integer and adding one to it would overflow.
TEST_F(ProfileLoadRules, TheLaunchCounterStopsAtOneThousand) {
    struct Case {
        int32_t stored, after;
    };
    const Case cases[] = {{0, 1}, {1, 2}, {999, 1000}, {1000, 1000}, {2147483647, 1000}};
    for (const Case& c : cases) {
        store().SetInt("SaveTotalUseGame", c.stored);
        store().Flush();
        Relaunch();
        EXPECT_EQ(Modules::totalUseGame, c.after) << c.stored;
        EXPECT_EQ(store().GetInt("SaveTotalUseGame", -1), c.after) << c.stored;
    }
}

TEST_F(ProfileLoadRules, TheDayCheckSeesAYearChange) {
    SetDate(2025, 12, 31);
    Boot();
    EXPECT_TRUE(Modules::newMissions);
    EXPECT_EQ(Stored("SaveOldDay"), "31;12;2025");

    // 1200 differs from the 5000 that a new day brings, so it tells whether the load took the day
    // for the same one.
    Modules::coinMaxInvite = 1200;
    Modules::SaveCheckInviteFB();
    // SetDate leaves the clock in the morning, so an hour on is still the same date.
    clock().Advance(3600);  // same day, an hour later
    Relaunch();
    EXPECT_FALSE(Modules::newMissions);
    EXPECT_FALSE(Modules::newChallenge);
    EXPECT_EQ(Modules::coinMaxInvite, 1200);

    SetDate(2026, 12, 31);  // only the year differs
    Relaunch();
    EXPECT_TRUE(Modules::newMissions);
    EXPECT_TRUE(Modules::newChallenge);
    EXPECT_EQ(Modules::coinMaxInvite, 5000);
    EXPECT_EQ(Stored("SaveCheckInviteFB"), "5000");
    EXPECT_EQ(Stored("SaveOldDay"), "31;12;2026");

    SetDate(2027, 1, 1);  // past midnight into the next year
    Relaunch();
    EXPECT_TRUE(Modules::newMissions);
    EXPECT_EQ(Stored("SaveOldDay"), "1;1;2027");
}

// The text agrees with the clock's day and month, 5 January, so only the missing year can make
// this a new day. The start then writes the full three parts.
TEST_F(ProfileLoadRules, ADayTextWithFewerThanThreePartsCountsAsANewDay) {
    Boot();
    SaveLoadData::SaveData("SaveOldDay", "5;1", true);
    Relaunch();
    EXPECT_TRUE(Modules::newMissions);
    EXPECT_EQ(Stored("SaveOldDay"), "5;1;2026");
}

TEST_F(ProfileLoadRules, ANewFormatVersionDropsTheResumePointButTheHeroOffset) {
    Boot();
    // The values are the type, the chunk index, the run offset, the hero offset and the chunk
    // codes. The index arrives as a float, and 6.4 is kept as 6.
    Modules::UpdateIndexRunTerrain({2, 6.4f, 31.5f, 7.3f, "C01;C02;C03"});
    Relaunch();
    ASSERT_EQ(Modules::indexTypeTerrain, 2);
    ASSERT_EQ(Modules::indexRunTerrain, 6);
    ASSERT_EQ(Modules::listCodeTerrain, "C01;C02;C03");

    // The current version is 1, so a stored 0 sends the next start through the upgrade.
    store().SetInt("SaveVersionCode", 0);  // a profile of the previous format
    store().Flush();
    Relaunch();
    EXPECT_EQ(Modules::indexTypeTerrain, 0);
    EXPECT_EQ(Modules::indexRunTerrain, 0);
    EXPECT_EQ(Modules::pointRunTerrain, 0.0f);
    EXPECT_EQ(Modules::listCodeTerrain, "");
    EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, 7.3f);
    EXPECT_EQ(store().GetInt("SaveVersionCode", -1), 1);
    // The entries are removed together with their "mh" check copies, not overwritten with
    // defaults. SavePointHeroTerrain is not in this list because that offset survives the upgrade.
    for (const char* key :
         {"SaveIndexTypeTerrain", "SaveIndexRunTerrain", "SavePointRunTerrain", "SaveCodeRunTerrain"}) {
        EXPECT_FALSE(store().HasKey(key)) << key;
        EXPECT_FALSE(store().HasKey(std::string(key) + "mh")) << key;
    }
}

TEST_F(ProfileLoadRules, ANegativeChunkIndexKeepsTheOldResumePoint) {
    Boot();
    Modules::UpdateIndexRunTerrain({1, 3, 2, 0, "A"});
    // Cut to an integer, -0.6 would be 0 and look valid, so the sign has to be judged on the
    // float. The whole update is dropped, its type and codes included.
    Modules::UpdateIndexRunTerrain({4, -0.6f, 9, 9, "B"});
    // Checked before the relaunch as well, so that both the fields in memory and the stored copies
    // are shown to be untouched.
    EXPECT_EQ(Modules::indexTypeTerrain, 1);
    Relaunch();
    EXPECT_EQ(Modules::indexTypeTerrain, 1);
    EXPECT_EQ(Modules::indexRunTerrain, 3);
    EXPECT_EQ(Modules::listCodeTerrain, "A");
}

// Cuts the upgrade short after 0 to 11 flushes and then starts again on what was kept. Either the
// version is still the old one and the next start repeats the check, or it is 1 and the resume
// point must already be gone. This holds only if the removals reach the store no later than the
// new version number, so that order must stay.
TEST_F(ProfileLoadRules, AQuitDuringTheVersionCheckNeverKeepsAnOldResumePointUnderTheNewVersion) {
    Boot();
    Modules::UpdateIndexRunTerrain({2, 6, 31.5f, 7.3f, "C01;C02"});
    // The profile as it stands, so each cut starts from the same one: a previous format's.
    const char* keys[] = {"SaveIndexTypeTerrain", "SaveIndexRunTerrain", "SavePointRunTerrain",
                          "SavePointHeroTerrain", "SaveCodeRunTerrain",  "SaveOldDay",
                          "SaveCheckInviteFB"};
    std::vector<std::pair<std::string, std::string>> profile;
    for (const char* k : keys)
        for (const std::string& key : {std::string(k), std::string(k) + "mh"}) {
            // Both copies must be there: a value without its check copy would load as the default,
            // and the test would then pass without the upgrade having removed anything.
            ASSERT_TRUE(store().HasKey(key)) << key;
            profile.emplace_back(key, store().GetString(key, ""));
        }
    int upgrades = 0;
    for (int allowed = 0; allowed < 12; ++allowed) {
        // Holds what survives the cut. A fresh one is filled for each pass, so no cut point sees
        // the leftovers of the one before.
        auto base = platform::MakeMemoryStore();
        for (const auto& [key, text] : profile) base->SetString(key, text);
        base->SetInt("SaveVersionCode", 0);
        // A count of 1 makes this a later start, so the first-start records are not written on top
        // of the upgrade.
        base->SetInt("SaveTotalUseGame", 1);
        engine.SetStore(std::make_unique<CrashingStore>(*base, allowed));
        Relaunch();  // the start that is cut short after `allowed` flushes
        engine.SetStore(std::make_unique<SharedStore>(*base));
        // Asks the underlying store, that is, what the interrupted start managed to keep, and not
        // what it held in memory.
        if (base->GetInt("SaveVersionCode", 0) == 1) {
            ++upgrades;
            Relaunch();
            EXPECT_EQ(Modules::listCodeTerrain, "") << "cut after " << allowed << " flushes";
            EXPECT_EQ(Modules::indexRunTerrain, 0) << "cut after " << allowed << " flushes";
            EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, 7.3f) << "cut after " << allowed << " flushes";
        } else {
            Relaunch();  // the next start repeats the check and finishes it
            EXPECT_EQ(Modules::listCodeTerrain, "") << "cut after " << allowed << " flushes";
        }
        // The store in use was built on base, which goes away at the end of this pass, so the
        // engine is given one of its own first.
        engine.SetStore(platform::MakeMemoryStore());
    }
    // Makes sure the first branch was really exercised: more than five of the twelve cut points
    // must have reached the new version.
    EXPECT_GT(upgrades, 5);
}

// Splitting keeps what lies between semicolons even if it is empty: "a;;b" gives three pieces and
// ";" gives two empty ones. The empty text is the exception, giving a list of no pieces instead of
// one empty piece.
TEST_F(ProfileLoadRules, LikesAndOwnedListsKeepTheirEmptyPieces) {
    Boot();
    struct Case {
        const char* text;
        json likes;
    };
    const Case cases[] = {{"", json::array()}, {"a;;b", {"a", "", "b"}}, {"17", {"17"}}, {";", {"", ""}}};
    for (const Case& c : cases) {
        SaveLoadData::SaveData("SaveIDLike", c.text, true);
        SaveLoadData::SaveData("SaveHeroUnlock", c.text, true);
        Relaunch();
        EXPECT_EQ(Field("listIDLike"), c.likes) << c.text;
        // An owned list is never empty: the empty text takes the default.
        const json owned = std::string(c.text).empty() ? json{"001"} : c.likes;
        EXPECT_EQ(Field("listHeroUnlock"), owned) << c.text;
    }
}

TEST_F(ProfileLoadRules, ListsAndTriplesRoundTripThroughTheirSaveOperations) {
    Boot();
    Modules::listSkisTrial = {"xxx", "011"};
    Modules::listIDLike = {"55", "", "56"};
    Modules::bonusFirst = 1, Modules::bonusWin = 4, Modules::totalWin = 12;
    Modules::SaveListSkisTrial();
    Modules::SaveListIDLike();
    Modules::SaveBonusWinFirst();
    EXPECT_EQ(Stored("SaveSkisTrial"), "xxx;011");
    EXPECT_EQ(Stored("SaveIDLike"), "55;;56");
    EXPECT_EQ(Stored("SaveBonusWinFirst"), "1;4;12");
    Relaunch();
    EXPECT_EQ(Field("listSkisTrial"), json({"xxx", "011"}));
    EXPECT_EQ(Field("listIDLike"), json({"55", "", "56"}));
    EXPECT_EQ(Modules::bonusWin, 4);
    EXPECT_EQ(Modules::totalWin, 12);

    SaveLoadData::SaveData("SaveBonusWinFirst", "1;4", true);  // short: taken as the default
    Relaunch();
    // The readable 1 and 4 are dropped too: a short triple is not filled up with defaults but
    // replaced as a whole.
    EXPECT_EQ(Modules::bonusFirst, 0);
    EXPECT_EQ(Modules::bonusWin, 0);
    EXPECT_EQ(Modules::totalWin, 0);
}

// A tie goes to the even neighbour, so 1234.5 gives 1234 and 1235.5 gives 1236; rounding halves up
// would give 1235 for the first. Both halves are exact as floats, so these really are ties.
TEST_F(ProfileLoadRules, TheBestScoreIsSavedRoundedToTheNearestEvenHalf) {
    Boot();
    const std::pair<float, const char*> cases[] = {
        {1234.4f, "1234"}, {1234.5f, "1234"}, {1235.5f, "1236"}, {99.7f, "100"}};
    for (const auto& [score, text] : cases) {
        Modules::totalScore = score;
        Modules::SaveScore();
        EXPECT_EQ(Stored("SaveScore"), text) << score;
    }
}

// Installs the two things the language choice needs and ProfileTest leaves out. Without them no
// device language maps to a code and fbName stays "Null".
class ProfileLanguageChoice : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        // Maps the device's language name to the country code under which a choice is saved;
        // "Null" stands for no match. Two names share "US", so the test for English can try both.
        ProfileLanguage::toCountryCode = [](std::string_view language) -> std::string {
            if (language == "English" || language == "Basque") return "US";
            if (language == "Vietnamese") return "VN";
            if (language == "German") return "DE";
            if (language == "Japanese") return "JP";
            return "Null";
        };
        // The position is the language index: 2 is the French text, 7 the Japanese and 10 the
        // Vietnamese, which are the numbers the tests below expect.
        ProfileLanguage::topNoName = {"No name",    "Без имени", "Sans nom", "Kein Name",
                                      "Sin nombre", "Sem nome",  "بدون اسم", "名前なし",
                                      "이름 없음",  "无名",      "Khong ten"};
    }
};

TEST_F(ProfileLanguageChoice, TheDeviceLanguageIsTakenOnceWhenItMapsToAnEnabledLanguage) {
    device().SetSystemLanguage("Vietnamese");
    Boot();
    EXPECT_EQ(Modules::indexLanguage, 10);
    // 0 records that the choice has been made. While it is 1, a start asks the device again.
    EXPECT_EQ(Modules::autoCheckLang, 0);
    EXPECT_EQ(Stored("SaveCheckLanguage"), "0");
    EXPECT_EQ(Stored("SaveSetLanguage"), "VN");
    EXPECT_EQ(Modules::fbName, "Khong ten");

    // Later starts use the saved choice, whatever the device says.
    device().SetSystemLanguage("German");
    Relaunch();
    EXPECT_EQ(Modules::indexLanguage, 10);
    Modules::indexLanguage = 2;
    Modules::SaveSettingValue();
    Relaunch();
    EXPECT_EQ(Modules::indexLanguage, 2);
    EXPECT_EQ(Modules::fbName, "Sans nom");
}

// English and Basque both map to "US", yet that does not count as a match. Index 0 comes from the
// fallback, and the check stays pending just as it does for the unknown Klingon.
TEST_F(ProfileLanguageChoice, AnEnglishDeviceDoesNotMatchAndFallsBackToTheSavedLanguage) {
    const std::pair<const char*, int> cases[] = {{"English", 0}, {"Basque", 0}, {"Klingon", 0}};
    for (const auto& [language, index] : cases) {
        device().SetSystemLanguage(language);
        Relaunch();
        EXPECT_EQ(Modules::indexLanguage, index) << language;
        EXPECT_EQ(Modules::autoCheckLang, 1) << language;
    }
    // The device still says Klingon, so the saved code decides: "JP" gives index 7 although the
    // automatic check is still pending.
    SaveLoadData::SaveData("SaveSetLanguage", "JP", true);
    Relaunch();
    EXPECT_EQ(Modules::indexLanguage, 7);
    SaveLoadData::SaveData("SaveSetLanguage", "XX", true);  // not a language: English
    Relaunch();
    EXPECT_EQ(Modules::indexLanguage, 0);
}

// German maps to "DE" at index 3, which is switched off here, so the device's language is passed
// over and the check stays pending.
TEST_F(ProfileLanguageChoice, ADisabledLanguageIsNeverChosen) {
    ProfileLanguage::listSupport[3] = false;
    device().SetSystemLanguage("German");
    Boot();
    EXPECT_EQ(Modules::autoCheckLang, 1);
    EXPECT_EQ(Modules::indexLanguage, 0);
    SaveLoadData::SaveData("SaveSetLanguage", "DE", true);
    Modules::indexLanguage = 4;  // a saved disabled language leaves the index as it was
    // Called directly so that the 4 is still in place when the load runs. A disabled code leaves
    // it alone, unlike the unknown "XX" above, which gives 0.
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::indexLanguage, 4);
}

// A successful automatic choice is saved during the load. That save must not put defaults over the
// stored settings, so three of them are first moved away from their defaults of 1, 92 and 1.
TEST_F(ProfileLanguageChoice, TheAutomaticChoiceKeepsTheStoredSettings) {
    // English does not match, which keeps the check pending, so the change to Japanese below can
    // still trigger the automatic choice.
    device().SetSystemLanguage("English");
    Boot();
    Modules::volumeBackground = 0;
    Modules::valueSensitivity = 40;
    Modules::curvedWorld = 0;
    Modules::SaveSettingValue();
    device().SetSystemLanguage("Japanese");  // now the automatic choice succeeds
    Relaunch();
    EXPECT_EQ(Modules::indexLanguage, 7);
    EXPECT_EQ(Modules::volumeBackground, 0);
    EXPECT_EQ(Modules::valueSensitivity, 40);
    EXPECT_EQ(Modules::curvedWorld, 0);
    // The store is checked as well as the fields: right values in memory would not show that
    // defaults had been saved for the next start.
    EXPECT_EQ(Stored("SaveSetVolumeBG"), "0");
    EXPECT_EQ(Stored("SaveSensitivity"), "40");
    EXPECT_EQ(Stored("SaveSetLanguage"), "JP");
}

TEST_F(ProfileLoadRules, TheRewardClockReadsBackAndAnInvalidOneIsNow) {
    Boot();
    SetDate(2026, 2, 28);
    Modules::SaveNewDateTime("GetKey");
    SetDate(2026, 3, 2);
    const platform::LocalDateTime saved = Modules::LoadOldDateTime("GetKey");
    EXPECT_EQ(saved.year, 2026);
    EXPECT_EQ(saved.month, 2);
    EXPECT_EQ(saved.day, 28);
    EXPECT_EQ(saved.hour, 9);
    EXPECT_EQ(saved.dayOfWeek, 6);  // 28 February 2026 is a Saturday

    const platform::LocalDateTime now = clock().Now();
    // Only the month is spoiled, but the whole record is given up for the current time; month 13
    // does not roll over into the next January.
    store().SetInt("GetKeyMonth", 13);
    EXPECT_EQ(Modules::LoadOldDateTime("GetKey").SecondsSinceEpoch(), now.SecondsSinceEpoch());
    store().SetInt("GetKeyMonth", 4);
    // 31 is a possible day, but April has 30, so the day has to be judged against its month and
    // not against a fixed limit.
    store().SetInt("GetKeyDay", 31);
    EXPECT_EQ(Modules::LoadOldDateTime("GetKey").SecondsSinceEpoch(), now.SecondsSinceEpoch());
    // Missing parts take the current ones.
    const platform::LocalDateTime missing = Modules::LoadOldDateTime("Never");
    EXPECT_EQ(missing.SecondsSinceEpoch(), now.SecondsSinceEpoch());
}

}  // namespace
}  // namespace zentharo::test
