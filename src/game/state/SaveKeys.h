/*
 * Gathers the text names under which the profile's values are stored, grouped by how each value is
 * written, so the code that saves and the code that loads share one spelling. The group decides
 * how a value must be converted to text and back, and whether it carries a check copy. Renaming a
 * string leaves the value stored under the old name unread, and moving a key to another group
 * changes the text its reader has to parse.
 */
#pragma once
// The profile's keys in the settings store. Encoded keys go through SaveLoadData (plain copy and
// check copy); plain keys are integers written straight to the store.
#include <string_view>

namespace zentharo::savekey {

// Encoded, integer text.
inline constexpr std::string_view kScore = "SaveScore";
// An encoded key takes two entries in the store: "SaveCoin" holds the text and "SaveCoinmh" its
// check copy. A new name must therefore not equal an existing name with "mh" added, or the two
// values would overwrite each other.
inline constexpr std::string_view kCoin = "SaveCoin";
inline constexpr std::string_view kKey = "SaveKey";
inline constexpr std::string_view kSkis = "SaveSkis";
inline constexpr std::string_view kHeadStart = "SaveHeadStart";
inline constexpr std::string_view kScoreBooster = "SaveScoreBooster";
inline constexpr std::string_view kSpinWheel = "SaveSpinWheel";
inline constexpr std::string_view kBuyDoubleCoin = "SaveBuyDoubleCoin";
inline constexpr std::string_view kBuyStarterPack = "SaveBuyStarterPack";
inline constexpr std::string_view kLevelRocket = "SaveLevelRocket";
inline constexpr std::string_view kLevelPower = "SaveLevelPower";
inline constexpr std::string_view kLevelMagnet = "SaveLevelMagnet";
inline constexpr std::string_view kLevelXPoint = "SaveLevelXPoint";
inline constexpr std::string_view kLevelCable = "SaveLevelCable";
inline constexpr std::string_view kLevelJetBall = "SaveLevelJetBall";
inline constexpr std::string_view kLevelSkis = "SaveLevelSkis";
inline constexpr std::string_view kLevelDouble = "SaveLevelDouble";
inline constexpr std::string_view kCheckLanguage = "SaveCheckLanguage";
inline constexpr std::string_view kSetVolumeBG = "SaveSetVolumeBG";
inline constexpr std::string_view kSetVolumeAT = "SaveSetVolumeAT";
inline constexpr std::string_view kReducedEffect = "SaveReducedEffect";
inline constexpr std::string_view kSkyEffect = "SaveSkyEffect";  // written only
inline constexpr std::string_view kSensitivity = "SaveSensitivity";
inline constexpr std::string_view kCountryEnemy = "SaveCountryEnemy";
inline constexpr std::string_view kCurvedWorld = "SaveCurvedWorld";
inline constexpr std::string_view kRateGame = "SaveRateGame";
inline constexpr std::string_view kCheckInviteFB = "SaveCheckInviteFB";
inline constexpr std::string_view kIndexTypeTerrain = "SaveIndexTypeTerrain";
inline constexpr std::string_view kIndexRunTerrain = "SaveIndexRunTerrain";
// Encoded, milli text (value x 1000, rounded; negative with its "-").
inline constexpr std::string_view kPointRunTerrain = "SavePointRunTerrain";
// Whole numbers avoid a decimal point in the text: 1.25 is kept as "1250" and -0.5 as "-500". The
// reader divides by 1000 again.
inline constexpr std::string_view kPointHeroTerrain = "SavePointHeroTerrain";
// Encoded, free text.
inline constexpr std::string_view kBodyHero = "SaveBodyHero";
// Free text verifies only when all its characters are in SaveLoadData's table (letters, digits and
// , - . / ;). A space or an underscore is dropped from the check copy, so the value reads back as
// empty text.
inline constexpr std::string_view kSkisHero = "SaveSkisHero";
inline constexpr std::string_view kJetpackHero = "SaveJetpackHero";
inline constexpr std::string_view kBoatHero = "SaveBoatHero";
inline constexpr std::string_view kBonusFacebook = "SaveBonusFacebook";
inline constexpr std::string_view kSetLanguage = "SaveSetLanguage";
inline constexpr std::string_view kCodeRunTerrain = "SaveCodeRunTerrain";
inline constexpr std::string_view kGameGuide = "SaveGameGuide";
inline constexpr std::string_view kDataMissions = "SaveDataMissions";
inline constexpr std::string_view kDataChallenge = "SaveDataChallenge";
inline constexpr std::string_view kDataMissionsOld = "SaveDataMissionsOld";
inline constexpr std::string_view kDataChallengeOld = "SaveDataChallengeOld";
inline constexpr std::string_view kCodeCountry = "CodeCountry";
// Encoded, list text (items joined by ";").
inline constexpr std::string_view kHeroUnlock = "SaveHeroUnlock";
// The separator is itself a table character, so a joined list such as "a;b" passes the check like
// other text. An item containing ";" would be split in two on reading.
inline constexpr std::string_view kSkisUnlock = "SaveSkisUnlock";
inline constexpr std::string_view kJetpackUnlock = "SaveJetpackUnlock";
inline constexpr std::string_view kBoatUnlock = "SaveBoatUnlock";
inline constexpr std::string_view kHeroTrial = "SaveHeroTrial";
inline constexpr std::string_view kSkisTrial = "SaveSkisTrial";
inline constexpr std::string_view kJetpackTrial = "SaveJetpackTrial";
inline constexpr std::string_view kBoatTrial = "SaveBoatTrial";
inline constexpr std::string_view kIDLike = "SaveIDLike";
// Encoded, day text ("d;m;yyyy") and triple text ("0;0;0").
inline constexpr std::string_view kOldDay = "SaveOldDay";
inline constexpr std::string_view kBonusWinFirst = "SaveBonusWinFirst";
// Plain integers.
inline constexpr std::string_view kTotalUseGame = "SaveTotalUseGame";
// These have no check copy. Reading one through LoadData with the check on gives empty text,
// because the entry with the suffix is not there.
inline constexpr std::string_view kVersionCode = "SaveVersionCode";
inline constexpr std::string_view kShowDownBoat = "ShowDownBoat";
inline constexpr std::string_view kBootGame = "SaveBootGame";
inline constexpr std::string_view kAssetVersion = "AssetVersion";
// Time stamps of the timed free rewards: name + "Year", "Month", "Day", "Hour", "Minute", "Second".
inline constexpr std::string_view kGetSkis = "GetSkis";
// One reward takes six entries, here "GetKeyYear" to "GetKeySecond".
inline constexpr std::string_view kGetKey = "GetKey";

// Most application starts counted.
inline constexpr int kMaxTotalUseGame = 1000;

}  // namespace zentharo::savekey
