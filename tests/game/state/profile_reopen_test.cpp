// A profile written by one process reads back the same in the next: two games, one after the
// other, over the same SQLite file and the same device folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/app/Game.h"
#include "game/state/LoadDataGame.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "platform/log/Log.h"
#include "platform/store/SettingsStore.h"
#include "platform/support/TempFolder.h"

namespace zentharo::test {
namespace {

using nlohmann::json;

// A game as the desktop starts it: the SQLite profile and the device folder beside it.
std::unique_ptr<Game> StartGame(const std::filesystem::path& folder, platform::LocalDateTime today) {
    auto game = std::make_unique<Game>();
    platform::Engine& e = game->engine();
    auto store = platform::OpenSqliteStore((folder / "profile.db").string(), e.log());
    // Checked before the move below, which leaves this pointer null. EXPECT is used because ASSERT
    // cannot return from a function that has a result.
    EXPECT_NE(store, nullptr);
    e.SetStore(std::move(store));
    // The device keeps its identity in this folder, so starts over the same folder share one key
    // and another folder gets its own.
    e.SetDevice(std::make_unique<platform::LocalDevice>(folder.string(), e.log()));
    e.SetClock(std::make_unique<platform::FakeClock>(today));
    // Launch resets the Modules fields, so it has to come before the loader; the other way round
    // it would wipe the profile just read. The store, device and clock are in place earlier
    // because the loader uses them.
    game->Launch();
    e.scene().CreateObject("LoadDataGame")->AddComponent<LoadDataGame>();
    return game;
}

// Every field the profile keeps, with a value no default has.
const std::vector<std::pair<const char*, json>> kProfile = {
    {"totalScore", 48213.0},
    {"totalCoin", 123456},
    {"totalKey", 37},
    {"totalSkis", 12},
    {"totalHeadStart", 4},
    {"totalScoreBooster", 9},
    {"totalWheelSpin", 2},
    {"buyDoubleCoins", 2},
    {"buyStarterPack", 2},
    {"codeHeroUse", "004"},
    {"codeSkisUse", "011"},
    {"codeJetpackUse", "008"},
    {"codeBoatUse", "003"},
    {"levelUpgradeRocket", 1},
    {"levelUpgradePower", 2},
    {"levelUpgradeMagnet", 3},
    {"levelUpgradeXPoint", 4},
    {"levelUpgradeCable", 5},
    {"levelUpgradeJetBall", 6},
    {"levelUpgradeSkis", 7},
    {"levelUpgradeDouble", 10},
    {"listHeroUnlock", {"001", "004"}},
    {"listSkisUnlock", {"003", "018", "011"}},
    {"listJetpackUnlock", {"001", "008"}},
    {"listBoatUnlock", {"001", "003"}},
    {"listHeroTrial", {"xxx", "007"}},
    {"listSkisTrial", {"xxx"}},
    {"listJetpackTrial", {"xxx"}},
    {"listBoatTrial", {"xxx", "005"}},
    {"listIDLike", {"881", "", "902"}},
    {"gameGuide", "NO"},
    {"dataMissionsUse", "3;2;5;20;1;300"},
    {"dataChallengeUse", "7;1;RUN;2;4"},
    {"dataMissionsOld", "2;1;4;10;0;200"},
    {"dataChallengeOld", "6;0;JUMP;1;2"},
    {"clickRate", 1},
    {"autoCheckLang", 0},
    {"coinMaxInvite", 2400},
    {"indexTypeTerrain", 3},
    {"indexRunTerrain", 14},
    {"pointRunTerrain", -12.345},
    {"pointHeroTerrain", 7.3},
    {"listCodeTerrain", "C01;C07;C03"},
    {"bonusFirst", 1},
    {"bonusWin", 2},
    {"totalWin", 5},
    {"indexLanguage", 4},
    {"volumeBackground", 0},
    {"volumeAction", 0},
    {"reducedEffect", 2},
    {"valueSensitivity", 55},
    {"countryEnemy", 0},
    {"curvedWorld", 0},
};

// Sets all the fields first and then calls the savers; there are fewer savers than fields, so some
// store several at once. A field added to kProfile needs a saver here, or the next start reads its
// default and ExpectEverything fails. A failed ASSERT leaves only this function, and the calling
// test goes on.
void SaveEverything() {
    for (const auto& [name, value] : kProfile) ASSERT_EQ(Modules::SetField(name, value), "") << name;
    Modules::SaveScore(), Modules::SaveCoin(), Modules::SaveKey(), Modules::SaveSkis(),
        Modules::SaveHeadStart();
    Modules::SaveScoreBooster(), Modules::SaveSpinWheel(), Modules::SaveBuyDoubleCoin(),
        Modules::SaveBuyStarterPack();
    Modules::SaveBodyHero(), Modules::SaveSkisHero(), Modules::SaveJetpackHero(), Modules::SaveBoatHero();
    Modules::SaveLevelRocket(), Modules::SaveLevelPower(), Modules::SaveLevelMagnet(),
        Modules::SaveLevelXPoint();
    Modules::SaveLevelCable(), Modules::SaveLevelJetBall(), Modules::SaveLevelSkis(),
        Modules::SaveLevelDouble();
    Modules::SaveListHeroUnlock(), Modules::SaveListSkisUnlock(), Modules::SaveListJetpackUnlock();
    Modules::SaveListBoatUnlock(), Modules::SaveListHeroTrial(), Modules::SaveListSkisTrial();
    Modules::SaveListJetpackTrial(), Modules::SaveListBoatTrial(), Modules::SaveListIDLike(),
        Modules::SaveGameGuide();
    Modules::SaveDataMissions(), Modules::SaveDataChallenge(), Modules::SaveDataMissionsOld();
    Modules::SaveDataChallengeOld(), Modules::SaveRateGame(), Modules::SaveCheckLanguage(),
        Modules::SaveCheckInviteFB();
    Modules::SaveIndexTypeTerrain(), Modules::SaveIndexRunTerrain(), Modules::SavePointRunTerrain();
    Modules::SavePointHeroTerrain(), Modules::SaveCodeRunTerrain(), Modules::SaveBonusWinFirst();
    Modules::SaveSettingValue();
}

void ExpectEverything(const char* when) {
    for (const auto& [name, value] : kProfile) {
        const json got = Modules::GetField(name).value_or(nullptr);
        // -12.345 has no exact float form, so a float widened to double would differ from the
        // table's double. Comparing as floats allows for that.
        if (value.is_number_float())
            EXPECT_FLOAT_EQ(got.get<float>(), value.get<float>()) << name << " " << when;
        else
            EXPECT_EQ(got, value) << name << " " << when;
    }
}

TEST(ProfileReopen, AProfileReadsBackTheSameInTheNextProcess) {
    testing_support::TempFolder folder;
    const platform::LocalDateTime monday{2026, 1, 5, 12, 0, 0, 0, 1};
    {
        // The variable keeps the game, and with it the open store, alive while SaveEverything
        // writes through the bound engine.
        auto game = StartGame(folder.Path(), monday);
        SaveEverything();
    }  // the process ends: the store closes
    {
        auto game = StartGame(folder.Path(), monday);
        // Nothing has set the fields since Launch reset them, so the values can only have come
        // from the file.
        ExpectEverything("after one reopen");
        EXPECT_EQ(Modules::totalUseGame, 2);
        // The first start stored its date and the clock gives the same day again. On an empty
        // store this field is true.
        EXPECT_FALSE(Modules::newMissions) << "same day";
    }
    {
        // The second start wrote its own records, such as the use count, so a third shows that
        // this left the saved values intact.
        auto game = StartGame(folder.Path(), monday);
        ExpectEverything("after two reopens");
        EXPECT_EQ(Modules::totalUseGame, 3);
    }
}

// A saved value has a plain copy and a check copy made with the device's key. The 5000 coins
// arrive with the file, but the new folder has another key, so the check fails and the load falls
// back to 0.
TEST(ProfileReopen, AProfileCopiedToAnotherDeviceFallsBackToTheDefaults) {
    testing_support::TempFolder first, second;
    const platform::LocalDateTime monday{2026, 1, 5, 12, 0, 0, 0, 1};
    {
        auto game = StartGame(first.Path(), monday);
        Modules::totalCoin = 5000;
        Modules::SaveCoin();
    }
    std::filesystem::create_directories(second.Path());
    // Leaving the device-id file behind is what gives the second folder a new key.
    std::filesystem::copy_file(first.Path() / "profile.db", second.Path() / "profile.db");
    // SQLite in write-ahead mode can hold committed changes in these side files. They are normally
    // gone after a clean close, so each is copied only when present.
    for (const char* side : {"-wal", "-shm"})
        if (std::filesystem::exists(first.File(std::string("profile.db") + side)))
            std::filesystem::copy_file(first.File(std::string("profile.db") + side),
                                       second.File(std::string("profile.db") + side));
    auto game = StartGame(second.Path(), monday);  // its own device-id
    EXPECT_EQ(Modules::totalCoin, 0);
    // The values of the other device are kept aside, in a copy of the profile as it came.
    std::string copy;
    for (const auto& entry : std::filesystem::directory_iterator(second.Path()))
        if (entry.path().filename().string().rfind("profile.db.other-device-key-", 0) == 0)
            copy = entry.path().string();
    ASSERT_FALSE(copy.empty());
    platform::Log log;
    // Reading the store directly skips the check in SaveLoadData, so the plain value shows
    // whatever key is in force.
    auto kept = platform::OpenSqliteStore(copy, log);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetString("SaveCoin", ""), "5000") << "the plain copy is kept";
}

TEST(ProfileReopen, ALaunchPutsEveryFieldBackToItsInitialValue) {
    Game game;
    game.Launch();
    Modules::totalCoin = 99, Modules::statusGame = StatusGame::over, Modules::listHeroUnlock = {"x"};
    SaveLoadData::khoaBiMat = "other";
    game.Launch();
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_EQ(Modules::listHeroUnlock, std::vector<std::string>{"001"});
    // Launch alone goes back to the built-in key; the device's key comes into force when
    // LoadDataGame runs, which this test never adds.
    EXPECT_EQ(SaveLoadData::khoaBiMat, SaveLoadData::kBuiltInKey);
    EXPECT_EQ(Modules::engine(), &game.engine());
}

}  // namespace
}  // namespace zentharo::test
