// One save operation per profile key. Each turns its field into the key's text form and writes it
// through SaveLoadData, which writes the check copy beside it and flushes at once.
#include <string>

#include <fmt/format.h>

#include "game/state/Modules.h"
#include "game/state/ProfileLanguage.h"
#include "game/state/SaveKeys.h"
#include "game/state/SaveLoadData.h"
#include "platform/random/Random.h"

namespace zentharo {

namespace {

// Saves in this file end here, directly or through the helpers below. The profile load passes the
// same true to LoadData, so the flag must stay equal on both sides.
void SaveText(std::string_view key, std::string_view text) {
    SaveLoadData::SaveData(key, text, true);
}

// The number is stored as plain decimal text, which the load turns back with
// Modules::IntParseFast.
void SaveInt(std::string_view key, int32_t value) {
    SaveText(key, std::to_string(value));
}

// Items joined by ";" with none after the last; an empty list is the empty text.
void SaveList(std::string_view key, const Modules::StrList& items) {
    // {"001", "004"} becomes "001;004". Items must not contain ";" themselves, because the load
    // splits on every one and would return two items.
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) text += ';';
        text += items[i];
    }
    SaveText(key, text);
}

// value x 1000 as an integer text; widened first so -1.234 is -1234 and not -1233.
void SaveMilli(std::string_view key, float value) {
    // 1.5 is stored as "1500" and LoadMilli divides it by 1000 again. Digits beyond the third
    // decimal are lost, so a reloaded value can differ slightly from the one in memory.
    SaveInt(key, platform::RoundHalfEven(static_cast<double>(value) * 1000.0));
}

}  // namespace

// The score is a float in memory but is stored as a whole number, so a fraction does not survive a
// reload.
void Modules::SaveScore() {
    SaveInt(savekey::kScore, platform::RoundHalfEven(static_cast<double>(totalScore)));
}
void Modules::SaveCoin() {
    SaveInt(savekey::kCoin, totalCoin);
}
void Modules::SaveKey() {
    SaveInt(savekey::kKey, totalKey);
}
void Modules::SaveSkis() {
    SaveInt(savekey::kSkis, totalSkis);
}
// A count of 0 is stored as "0", not as empty text, so the load keeps it and does not hand out the
// default of 3 that applies with allowHoverbike.
void Modules::SaveHeadStart() {
    SaveInt(savekey::kHeadStart, totalHeadStart);
}
void Modules::SaveScoreBooster() {
    SaveInt(savekey::kScoreBooster, totalScoreBooster);
}
void Modules::SaveSpinWheel() {
    SaveInt(savekey::kSpinWheel, totalWheelSpin);
}
void Modules::SaveBuyDoubleCoin() {
    SaveInt(savekey::kBuyDoubleCoin, buyDoubleCoins);
}
void Modules::SaveBuyStarterPack() {
    SaveInt(savekey::kBuyStarterPack, buyStarterPack);
}

// An empty code reads back as the default: "001" here and for jetpack and boat, "003" for skis.
void Modules::SaveBodyHero() {
    SaveText(savekey::kBodyHero, codeHeroUse);
}
void Modules::SaveSkisHero() {
    SaveText(savekey::kSkisHero, codeSkisUse);
}
void Modules::SaveJetpackHero() {
    SaveText(savekey::kJetpackHero, codeJetpackUse);
}
void Modules::SaveBoatHero() {
    SaveText(savekey::kBoatHero, codeBoatUse);
}

void Modules::SaveLevelRocket() {
    SaveInt(savekey::kLevelRocket, levelUpgradeRocket);
}
void Modules::SaveLevelPower() {
    SaveInt(savekey::kLevelPower, levelUpgradePower);
}
void Modules::SaveLevelMagnet() {
    SaveInt(savekey::kLevelMagnet, levelUpgradeMagnet);
}
void Modules::SaveLevelXPoint() {
    SaveInt(savekey::kLevelXPoint, levelUpgradeXPoint);
}
void Modules::SaveLevelCable() {
    SaveInt(savekey::kLevelCable, levelUpgradeCable);
}
void Modules::SaveLevelJetBall() {
    SaveInt(savekey::kLevelJetBall, levelUpgradeJetBall);
}
void Modules::SaveLevelSkis() {
    SaveInt(savekey::kLevelSkis, levelUpgradeSkis);
}
void Modules::SaveLevelDouble() {
    SaveInt(savekey::kLevelDouble, levelUpgradeDouble);
}

// Saving an emptied list does not keep it empty: the load takes empty text as missing and puts
// "001" back. The other owned and trial lists return to their own defaults the same way.
void Modules::SaveListHeroUnlock() {
    SaveList(savekey::kHeroUnlock, listHeroUnlock);
}
void Modules::SaveListSkisUnlock() {
    SaveList(savekey::kSkisUnlock, listSkisUnlock);
}
void Modules::SaveListJetpackUnlock() {
    SaveList(savekey::kJetpackUnlock, listJetpackUnlock);
}
void Modules::SaveListBoatUnlock() {
    SaveList(savekey::kBoatUnlock, listBoatUnlock);
}
void Modules::SaveListHeroTrial() {
    SaveList(savekey::kHeroTrial, listHeroTrial);
}
void Modules::SaveListSkisTrial() {
    SaveList(savekey::kSkisTrial, listSkisTrial);
}
void Modules::SaveListJetpackTrial() {
    SaveList(savekey::kJetpackTrial, listJetpackTrial);
}
void Modules::SaveListBoatTrial() {
    SaveList(savekey::kBoatTrial, listBoatTrial);
}
// Unlike the lists above, this one is loaded without a default, so an empty list stays empty.
void Modules::SaveListIDLike() {
    SaveList(savekey::kIDLike, listIDLike);
}

void Modules::SaveGameGuide() {
    SaveText(savekey::kGameGuide, gameGuide);
}
void Modules::SaveDataMissions() {
    SaveText(savekey::kDataMissions, dataMissionsUse);
}
void Modules::SaveDataChallenge() {
    SaveText(savekey::kDataChallenge, dataChallengeUse);
}
void Modules::SaveDataMissionsOld() {
    SaveText(savekey::kDataMissionsOld, dataMissionsOld);
}
void Modules::SaveDataChallengeOld() {
    SaveText(savekey::kDataChallengeOld, dataChallengeOld);
}
void Modules::SaveRateGame() {
    SaveInt(savekey::kRateGame, clickRate);
}
// Once 0 is stored, the next load skips the device language and reads the stored code.
// LoadDataSave therefore saves the code before this flag; a quit between the two only repeats the
// detection.
void Modules::SaveCheckLanguage() {
    SaveInt(savekey::kCheckLanguage, autoCheckLang);
}
void Modules::SaveCheckInviteFB() {
    SaveInt(savekey::kCheckInviteFB, coinMaxInvite);
}

void Modules::SaveIndexTypeTerrain() {
    SaveInt(savekey::kIndexTypeTerrain, indexTypeTerrain);
}
void Modules::SaveIndexRunTerrain() {
    SaveInt(savekey::kIndexRunTerrain, indexRunTerrain);
}
void Modules::SavePointRunTerrain() {
    SaveMilli(savekey::kPointRunTerrain, pointRunTerrain);
}
void Modules::SavePointHeroTerrain() {
    SaveMilli(savekey::kPointHeroTerrain, pointHeroTerrain);
}
void Modules::SaveCodeRunTerrain() {
    SaveText(savekey::kCodeRunTerrain, listCodeTerrain);
}

void Modules::SaveBonusFacebook() {
    SaveText(savekey::kBonusFacebook, bonusFacebook);
}
// The order must match the load, which takes the parts by position: bonusFirst 1, bonusWin 4 and
// totalWin 27 give "1;4;27".
void Modules::SaveBonusWinFirst() {
    SaveText(savekey::kBonusWinFirst, fmt::format("{};{};{}", bonusFirst, bonusWin, totalWin));
}

// Writes the whole group whichever setting changed, so all these fields must hold real values
// first. autoCheckLang is not included; while its stored value is 1, a supported device language
// wins over the code saved here.
void Modules::SaveSettingValue() {
    // An index the table does not hold saves no language; the stored one stays.
    const auto& codes = ProfileLanguage::listLangShort;
    // The short code is stored, not the index: with the built-in table, index 2 saves "FR", and
    // the load looks up its position again.
    if (indexLanguage >= 0 && static_cast<size_t>(indexLanguage) < codes.size())
        SaveText(savekey::kSetLanguage, codes[static_cast<size_t>(indexLanguage)]);
    SaveInt(savekey::kSetVolumeBG, volumeBackground);
    SaveInt(savekey::kSetVolumeAT, volumeAction);
    SaveInt(savekey::kReducedEffect, reducedEffect);
    SaveInt(savekey::kSkyEffect, skyEffect);
    SaveInt(savekey::kSensitivity, valueSensitivity);
    SaveInt(savekey::kCountryEnemy, countryEnemy);
    SaveInt(savekey::kCurvedWorld, curvedWorld);
}

void Modules::UpdateIndexRunTerrain(const TerrainResumePoint& point) {
    const int32_t index = platform::RoundHalfEven(static_cast<double>(point.indexRun));
    // Checked before any assignment, so a negative index leaves both the fields and the stored
    // resume point as they were.
    if (index < 0) return;
    indexTypeTerrain = point.indexType;
    indexRunTerrain = index;
    pointRunTerrain = point.pointRun;
    pointHeroTerrain = point.pointHero;
    listCodeTerrain = point.codes;
    // These saves read the fields, not the point, so they must come after the assignments above.
    SaveIndexTypeTerrain();
    SaveIndexRunTerrain();
    SavePointRunTerrain();
    SavePointHeroTerrain();
    SaveCodeRunTerrain();
}

}  // namespace zentharo
