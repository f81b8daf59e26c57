// The profile load: every key read once per application start, in a fixed order, into the
// shared record. A missing or rejected value (its check copy does not match) takes the key's
// default. Also the two date-time helpers of the timed free rewards.
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/state/Modules.h"
#include "game/state/ProfileLanguage.h"
#include "game/state/SaveKeys.h"
#include "game/state/SaveLoadData.h"
#include "platform/Engine.h"

namespace zentharo {

namespace {

std::string Load(std::string_view key) {
    return SaveLoadData::LoadData(key, true);
}

// The stored text, or the default when the read gives the empty text.
std::string LoadOr(std::string_view key, std::string_view fallback) {
    std::string text = Load(key);
    return text.empty() ? std::string(fallback) : text;
}

int32_t LoadInt(std::string_view key, std::string_view fallback) {
    return Modules::IntParseFast(LoadOr(key, fallback));
}

// Split on ";"; empty pieces stay.
std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(';', start);
        if (at == std::string_view::npos) {
            out.emplace_back(text.substr(start));
            return out;
        }
        out.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// A milli text: "-" characters removed and the value negated when it starts with one.
float LoadMilli(std::string_view key) {
    std::string text = LoadOr(key, "0");
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) std::erase(text, '-');
    const int32_t parsed = Modules::IntParseFast(text);
    const int32_t value = negative ? static_cast<int32_t>(0u - static_cast<uint32_t>(parsed)) : parsed;
    return static_cast<float>(value) / 1000.0f;
}

int IndexOf(const std::vector<std::string>& list, std::string_view item) {
    const auto it = std::find(list.begin(), list.end(), item);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

bool Supported(int index) {
    const auto& support = ProfileLanguage::listSupport;
    return index >= 0 && static_cast<size_t>(index) < support.size() && support[static_cast<size_t>(index)];
}

platform::LocalDateTime Today() {
    platform::Engine* engine = Modules::engine();
    return engine ? engine->clock().Now() : platform::LocalDateTime{};
}

// The language choice. Returns true when the device language was taken automatically.
bool ChooseLanguage() {
    Modules::autoCheckLang = LoadInt(savekey::kCheckLanguage, "1");
    if (const int forced = IndexOf(ProfileLanguage::listLangShort, ProfileLanguage::forcedLanguage);
        forced >= 0 && Supported(forced)) {
        Modules::indexLanguage = forced;
        return false;
    }
    if (Modules::autoCheckLang == 1) {
        std::string systemLanguage = "Unknown";
        if (platform::Engine* engine = Modules::engine()) systemLanguage = engine->device().SystemLanguage();
        const std::string code = ProfileLanguage::toCountryCode
                                     ? ProfileLanguage::toCountryCode(systemLanguage)
                                     : std::string("Null");
        const int index = IndexOf(ProfileLanguage::listLangShort, code);
        if (index >= 0 && Supported(index)) {
            Modules::indexLanguage = index;
            Modules::autoCheckLang = 0;
            return true;
        }
    }
    const std::string code = LoadOr(savekey::kSetLanguage, "EN");
    const int index = std::max(IndexOf(ProfileLanguage::listLangShort, code), 0);
    if (Supported(index)) Modules::indexLanguage = index;
    return false;
}

// The keys that keep a check copy and are read at the load.
constexpr std::string_view kCheckedKeys[] = {
    savekey::kScore,
    savekey::kCoin,
    savekey::kKey,
    savekey::kSkis,
    savekey::kHeadStart,
    savekey::kScoreBooster,
    savekey::kSpinWheel,
    savekey::kBuyDoubleCoin,
    savekey::kBuyStarterPack,
    savekey::kBodyHero,
    savekey::kSkisHero,
    savekey::kJetpackHero,
    savekey::kBoatHero,
    savekey::kLevelRocket,
    savekey::kLevelPower,
    savekey::kLevelMagnet,
    savekey::kLevelXPoint,
    savekey::kLevelCable,
    savekey::kLevelJetBall,
    savekey::kLevelSkis,
    savekey::kLevelDouble,
    savekey::kHeroUnlock,
    savekey::kSkisUnlock,
    savekey::kJetpackUnlock,
    savekey::kBoatUnlock,
    savekey::kHeroTrial,
    savekey::kSkisTrial,
    savekey::kJetpackTrial,
    savekey::kBoatTrial,
    savekey::kIDLike,
    savekey::kBonusFacebook,
    savekey::kCheckLanguage,
    savekey::kSetLanguage,
    savekey::kSetVolumeBG,
    savekey::kSetVolumeAT,
    savekey::kReducedEffect,
    savekey::kSensitivity,
    savekey::kCountryEnemy,
    savekey::kCurvedWorld,
    savekey::kRateGame,
    savekey::kCheckInviteFB,
    savekey::kIndexTypeTerrain,
    savekey::kIndexRunTerrain,
    savekey::kPointRunTerrain,
    savekey::kPointHeroTerrain,
    savekey::kCodeRunTerrain,
    savekey::kGameGuide,
    savekey::kOldDay,
    savekey::kDataMissions,
    savekey::kDataChallenge,
    savekey::kDataMissionsOld,
    savekey::kDataChallengeOld,
    savekey::kBonusWinFirst,
};

// Values whose check copy was made with another key: the device-id file beside the profile was
// lost or replaced. They would read as their defaults and be overwritten at the next save, so the
// profile as it stands is copied aside first and the line says where; the rejected entries are
// then removed, so the next start does not copy again. A value with characters outside the check
// table never verifies under any key and is left alone.
void KeepAsideValuesOfAnotherKey(platform::Engine& engine) {
    platform::SettingsStore& store = engine.store();
    std::vector<std::string_view> foreign;
    for (const std::string_view key : kCheckedKeys) {
        const std::string plain = store.GetString(key, "");
        const std::string check =
            store.GetString(std::string(key) + std::string(SaveLoadData::kCheckSuffix), "");
        if (plain.empty() || check.empty()) continue;
        if (SaveLoadData::MaHoaVigenere(plain, SaveLoadData::khoaBiMat).size() != plain.size()) continue;
        if (SaveLoadData::GiaiMaVigenere(check, SaveLoadData::khoaBiMat) != plain) foreign.push_back(key);
    }
    if (foreign.empty()) return;
    std::string why;
    const std::string copy = store.KeepCopy("other-device-key", why);
    if (copy.empty()) {
        engine.log().Error(
            fmt::format("profile: {} saved values (first \"{}\") were checked with another device key "
                        "(device-id missing or changed) and read as their defaults; no copy could be "
                        "kept ({})",
                        foreign.size(), foreign.front(), why));
        return;
    }
    engine.log().Error(
        fmt::format("profile: {} saved values (first \"{}\") were checked with another device key "
                    "(device-id missing or changed); the old profile is kept as {} and they start "
                    "from their defaults",
                    foreign.size(), foreign.front(), copy));
    for (const std::string_view key : foreign) {
        store.DeleteKey(key);
        store.DeleteKey(std::string(key) + std::string(SaveLoadData::kCheckSuffix));
    }
    store.Flush();
}

// The task list reads its page, slots and kept counts (TaskData.LoadDataTask).
void LoadTaskData() {
    if (Modules::loadDataTask) Modules::loadDataTask();
}

}  // namespace

void Modules::LoadDataSave() {
    platform::Engine* engine = engine_;
    platform::SettingsStore* store = engine ? &engine->store() : nullptr;

    // 1. The device's key for every read and write from here on.
    const std::string id = engine ? engine->device().Identifier() : std::string();
    SaveLoadData::khoaBiMat = id.substr(0, std::min<size_t>(5, id.size()));
    if (engine) KeepAsideValuesOfAnotherKey(*engine);

    // 2-3. Wallet and counters.
    totalScore =
        static_cast<float>(LoadInt(savekey::kScore, std::to_string(platform::RoundHalfEven(totalScore))));
    totalCoin = LoadInt(savekey::kCoin, "0");
    totalKey = LoadInt(savekey::kKey, "0");
    totalSkis = LoadInt(savekey::kSkis, "5");
    totalHeadStart = LoadInt(savekey::kHeadStart, allowHoverbike ? "3" : "0");
    totalScoreBooster = LoadInt(savekey::kScoreBooster, "0");
    totalWheelSpin = LoadInt(savekey::kSpinWheel, "0");
    buyDoubleCoins = LoadInt(savekey::kBuyDoubleCoin, "1");
    buyStarterPack = LoadInt(savekey::kBuyStarterPack, "1");

    // 4. Selected gear.
    codeHeroUse = LoadOr(savekey::kBodyHero, "001");
    codeSkisUse = LoadOr(savekey::kSkisHero, "003");
    codeJetpackUse = LoadOr(savekey::kJetpackHero, "001");
    codeBoatUse = LoadOr(savekey::kBoatHero, "001");

    // 5. Upgrade levels.
    levelUpgradeRocket = LoadInt(savekey::kLevelRocket, "0");
    levelUpgradePower = LoadInt(savekey::kLevelPower, "0");
    levelUpgradeMagnet = LoadInt(savekey::kLevelMagnet, "0");
    levelUpgradeXPoint = LoadInt(savekey::kLevelXPoint, "0");
    levelUpgradeCable = LoadInt(savekey::kLevelCable, "0");
    levelUpgradeJetBall = LoadInt(savekey::kLevelJetBall, "0");
    levelUpgradeSkis = LoadInt(savekey::kLevelSkis, "0");
    levelUpgradeDouble = LoadInt(savekey::kLevelDouble, "0");

    // 6. Owned and trial lists: never empty once loaded.
    listHeroUnlock = Split(LoadOr(savekey::kHeroUnlock, "001"));
    listSkisUnlock = Split(LoadOr(savekey::kSkisUnlock, "003;018"));
    listJetpackUnlock = Split(LoadOr(savekey::kJetpackUnlock, "001"));
    listBoatUnlock = Split(LoadOr(savekey::kBoatUnlock, "001"));
    listHeroTrial = Split(LoadOr(savekey::kHeroTrial, "xxx;002;003;004;007"));
    listSkisTrial = Split(LoadOr(savekey::kSkisTrial, "xxx;007;008;011;015"));
    listJetpackTrial = Split(LoadOr(savekey::kJetpackTrial, "xxx;008"));
    listBoatTrial = Split(LoadOr(savekey::kBoatTrial, "xxx"));

    // 7. Likes: the one list that may be empty.
    listIDLike.clear();
    if (const std::string likes = Load(savekey::kIDLike); !likes.empty()) listIDLike = Split(likes);

    // 8.
    bonusFacebook = LoadOr(savekey::kBonusFacebook, "No");

    // 9. Language. An automatic choice keeps the device language; the other settings are saved
    // with it only after they are read (step 11), so the stored ones are not overwritten by the
    // initial values.
    const bool chosenAutomatically = ChooseLanguage();
    if (chosenAutomatically) {
        const std::string& code = ProfileLanguage::listLangShort[static_cast<size_t>(indexLanguage)];
        SaveLoadData::SaveData(savekey::kSetLanguage, code, true);
        SaveCheckLanguage();
    }

    // 10.
    if (indexLanguage < 0) indexLanguage = 0;
    if (fbName == "Null" && static_cast<size_t>(indexLanguage) < ProfileLanguage::topNoName.size())
        fbName = ProfileLanguage::topNoName[static_cast<size_t>(indexLanguage)];

    // 11. Settings ("SaveSkyEffect" is written only).
    volumeBackground = LoadInt(savekey::kSetVolumeBG, "1");
    volumeAction = LoadInt(savekey::kSetVolumeAT, "1");
    reducedEffect = LoadInt(savekey::kReducedEffect, "1");
    valueSensitivity = LoadInt(savekey::kSensitivity, "92");
    countryEnemy = LoadInt(savekey::kCountryEnemy, "1");
    curvedWorld = LoadInt(savekey::kCurvedWorld, "1");
    clickRate = LoadInt(savekey::kRateGame, "0");
    coinMaxInvite = LoadInt(savekey::kCheckInviteFB, "5000");
    if (chosenAutomatically) SaveSettingValue();

    // 12. Version check: an older profile's track resume point is dropped (the hero offset is
    // kept). The new version is written last, so a quit in between repeats the check.
    if (store && store->GetInt(savekey::kVersionCode, 0) != versionCode) {
        SaveLoadData::DeleteVar(savekey::kIndexTypeTerrain);
        SaveLoadData::DeleteVar(savekey::kIndexRunTerrain);
        SaveLoadData::DeleteVar(savekey::kPointRunTerrain);
        SaveLoadData::DeleteVar(savekey::kCodeRunTerrain);
        store->SetInt(savekey::kVersionCode, versionCode);
        store->Flush();
    }

    // 13. Track resume point.
    indexTypeTerrain = LoadInt(savekey::kIndexTypeTerrain, "0");
    indexRunTerrain = LoadInt(savekey::kIndexRunTerrain, "0");
    pointRunTerrain = LoadMilli(savekey::kPointRunTerrain);
    pointHeroTerrain = LoadMilli(savekey::kPointHeroTerrain);
    listCodeTerrain = Load(savekey::kCodeRunTerrain);

    // 14.
    gameGuide = LoadOr(savekey::kGameGuide, "YES");

    // 15. Day check. A text with fewer than three parts counts as another day. The invite budget
    // is saved before the day, so a quit in between only repeats the reset.
    const std::vector<std::string> day = Split(LoadOr(savekey::kOldDay, "1;1;2000"));
    const platform::LocalDateTime today = Today();
    const bool sameDay = day.size() >= 3 && IntParseFast(day[0]) == today.day &&
                         IntParseFast(day[1]) == today.month && IntParseFast(day[2]) == today.year;
    if (!sameDay) {
        newMissions = true;
        newChallenge = true;
        coinMaxInvite = 5000;
        SaveCheckInviteFB();
        SaveLoadData::SaveData(savekey::kOldDay, fmt::format("{};{};{}", today.day, today.month, today.year),
                               true);
    } else {
        newMissions = false;
        newChallenge = false;
    }

    // 16. Mission and challenge records.
    dataMissionsUse = Load(savekey::kDataMissions);
    dataChallengeUse = Load(savekey::kDataChallenge);
    dataMissionsOld = Load(savekey::kDataMissionsOld);
    dataChallengeOld = Load(savekey::kDataChallengeOld);

    // 17. First-play bonus and win counters; a text with fewer than three parts is the default.
    std::vector<std::string> wins = Split(LoadOr(savekey::kBonusWinFirst, "0;0;0"));
    if (wins.size() < 3) wins = {"0", "0", "0"};
    bonusFirst = IntParseFast(wins[0]);
    bonusWin = IntParseFast(wins[1]);
    totalWin = IntParseFast(wins[2]);

    // 18.
    LoadTaskData();

    // 19.
    showDownBoat = store ? store->GetInt(savekey::kShowDownBoat, 0) : 0;
}

void Modules::SaveNewDateTime(const std::string& firstSave) {
    if (!engine_) return;
    platform::SettingsStore& store = engine_->store();
    const platform::LocalDateTime now = engine_->clock().Now();
    store.SetInt(firstSave + "Year", now.year);
    store.SetInt(firstSave + "Month", now.month);
    store.SetInt(firstSave + "Day", now.day);
    store.SetInt(firstSave + "Hour", now.hour);
    store.SetInt(firstSave + "Minute", now.minute);
    store.SetInt(firstSave + "Second", now.second);
    store.Flush();
}

platform::LocalDateTime Modules::LoadOldDateTime(const std::string& firstSave) {
    const platform::LocalDateTime now = Today();
    if (!engine_) return now;
    const platform::SettingsStore& store = engine_->store();
    platform::LocalDateTime saved;
    saved.year = store.GetInt(firstSave + "Year", now.year);
    saved.month = store.GetInt(firstSave + "Month", now.month);
    saved.day = store.GetInt(firstSave + "Day", now.day);
    saved.hour = store.GetInt(firstSave + "Hour", now.hour);
    saved.minute = store.GetInt(firstSave + "Minute", now.minute);
    saved.second = store.GetInt(firstSave + "Second", now.second);
    saved.millisecond = 0;
    // An edited or half-written set (month 13, 31 April) would not be a date: take now instead.
    saved.dayOfWeek = 0;
    if (!saved.Valid()) return now;
    // Normalised through the calendar so the day of the week is right.
    return platform::LocalDateTime::FromSecondsSinceEpoch(saved.SecondsSinceEpoch());
}

}  // namespace zentharo
