#pragma once
// Modules: the game's one shared record. Every part reads and writes its fields by name: the
// profile totals, the run in progress, power-up flags and timers, the speed model, equipment,
// settings, online data, and the scene and UI references many parts drive. It has no instances.
//
// Life: Game::Launch puts every field back to its initial value and binds the record to the
// engine; LoadDataGame then loads the profile over the persisted fields (LoadDataSave), the main
// screen binds the scene references, and the run reset applies the run values before each run.
// Saved fields are written the moment they change, each by its own save operation.
//
// The fields come from one table (ModulesFields.h); FieldNames/GetField/SetField reach any of
// them by name as JSON for the headless driver and the tests.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/state/Enums.h"
#include "game/state/ModulesFields.h"
#include "game/state/ModulesRecords.h"
#include "platform/Math.h"
#include "platform/scene/ObjectRef.h"
#include "platform/time/Clock.h"

namespace zentharo::platform {
class Engine;
class GameObject;
namespace reflect {
class ClassInfo;
}
}  // namespace zentharo::platform

namespace zentharo {

class PanelShowUseItem;

// Where the track stands when a run ends, as the track sequencer reports it.
struct TerrainResumePoint {
    int32_t indexType = 0;  // scene kind
    float indexRun = 0;     // position in the chunk code list; negative: nothing to keep
    float pointRun = 0;     // track offset
    float pointHero = 0;    // hero offset (ground height under the hero)
    std::string codes;      // the chunk code list in use
};

class Modules {
  public:
    using Vec2 = platform::Vec2;
    using Vec3 = platform::Vec3;
    using Color = platform::Vec4;
    using ObjectRef = platform::ObjectRef;
    using StrList = std::vector<std::string>;
    using FloatList = std::vector<float>;
    using RefList = std::vector<platform::ObjectRef>;

    Modules() = delete;

#define ZT_MODULES_DECLARE(T, name, init, ...) static inline T name = init;
    ZT_MODULES_FIELDS(ZT_MODULES_DECLARE, ZT_MODULES_DECLARE)
#undef ZT_MODULES_DECLARE

    // ---- life ------------------------------------------------------------------------------
    // Every field to its initial value, and the save store's key to the built-in one. The engine
    // binding is kept.
    static void ResetToInitialValues();
    // The engine the record reaches the services through (null: unbound; the operations then do
    // nothing and reads give their defaults).
    static void BindEngine(platform::Engine* engine) {
        engine_ = engine;
    }
    static platform::Engine* engine() {
        return engine_;
    }
    // The run values of the field table (the run reset applies them with its other steps).
    static void ApplyRunValues();

    // ---- fields by name --------------------------------------------------------------------
    static std::vector<std::string_view> FieldNames();
    // nullopt: unknown field. References read as their object path (null when empty).
    static std::optional<nlohmann::json> GetField(std::string_view name);
    // "" when written, else one line: unknown field, or a value of the wrong type.
    static std::string SetField(std::string_view name, const nlohmann::json& value);
    // The field's type as the driver shows it ("int", "list<text>", "StatusGame"); "" when unknown.
    static std::string FieldType(std::string_view name);
    // The operations the driver may call.
    static const platform::reflect::ClassInfo& Reflection();

    // ---- shared operations -----------------------------------------------------------------
    // The chaser's distance in steps (0 caught, 1 close, 2 and more far). While riding a boat a
    // value below 2 is ignored: the chaser cannot come close.
    static int32_t distanceEnemy() {
        return distanEnemy;
    }
    static void distanceEnemy(int32_t value);
    // (shortest, longest) duration of a power-up with its upgrade level added.
    static Vec2 GetTimeItemUse(TypeItems codeItem);
    // Fixed simulation steps covering the seconds, rounded up.
    static int32_t SecondsToTimePerFrame(int32_t seconds);
    // "x" and xPointPlayer into textXPointPlay.
    static void UpdateXPointText();
    // The multiplier shown by textXPointPlay (its text without the first character); 0 when
    // there is no label or no number.
    static int32_t GetXScoreNow();
    // value = value * 10 + (c - '0') over every character, wrapping at 32 bits; "" gives 0.
    // Only for the profile's own digit strings: outside numbers are parsed strictly.
    static int32_t IntParseFast(std::string_view value);

    // ---- scene helpers ---------------------------------------------------------------------
    // Depth-first search of a descendant by name (hidden ones too); null when none.
    static platform::GameObject* GetChildObject(platform::GameObject* object, std::string_view name);
    // Moves the object, and with includeChildren all its descendants, to a named layer.
    static void SetLayer(platform::GameObject* object, std::string_view layerName, bool includeChildren);
    // Shows or hides every drawn part (shapes, pictures, labels) of the object and its
    // descendants, except objects whose names are listed.
    static void ShowHideParts(platform::GameObject* object, bool show, const StrList& exceptNames = {});
    // A floating "+N" label: a copy of panelEffectAddPoint at location under parent, its child
    // "TextXPoint" showing "+" and the points, destroyed after timeDestroy seconds of game time.
    static void ShowPanelEffectAddPoint(int32_t pointAdd, Vec3 location, platform::GameObject* parent,
                                        float timeDestroy);

    // ---- pick-ups (game/world/pickups/SetModelUseItem.cpp) -------------------------------
    // Puts a copy of a power-up model on the hero: the model's ItemAddHero record for codeBody
    // names the bone (the hero itself when there is no such bone) and the local pose. The copy
    // is named `name` and returned; null (nothing attached) without a record for that body.
    static platform::GameObject* SetModelUseItem(platform::GameObject* hero, const std::string& codeBody,
                                                 platform::GameObject* model, const std::string& name);

    // ---- power-up panels, gear trials, worn models (game/run/items/ModulesItems.cpp) -------
    // Creates the timer panel of a power-up in the lowest free slot, or restarts the one that
    // runs (a fresh duration, not an added one); icon is the sprite the panel shows.
    static PanelShowUseItem* SetPanelShowItem(TypeItems codeItem, const std::string& icon);
    // The timer panel of that power-up; null when none runs.
    static PanelShowUseItem* FindPanelShowItem(TypeItems codeItem);
    // Ends that power-up's panel at its next step, with or without ending the power-up.
    static void RemovePanelShowItem(TypeItems codeItem, bool handleContent);
    // listIconItem[index]; "" past its end.
    static std::string IconItem(int index);
    // The trials of the run are used up: each trial code in use leaves its trial list (saved).
    static void ResetTrialItems();
    // The worn model of that name on the hero (depth-first, hidden ones too): found, hidden, removed.
    static platform::GameObject* GetModelUseItem(platform::GameObject* hero, std::string_view name);
    static void HideModelUseItem(platform::GameObject* hero, std::string_view name);
    static void RemoveModelUseItem(platform::GameObject* hero, std::string_view name);

    // ---- profile: load (ProfileLoad.cpp) ---------------------------------------------------
    // Reads the whole profile into the fields, in the fixed order of the save keys.
    static void LoadDataSave();
    // The current local date and time as six plain integers under firstSave + "Year" ... "Second".
    static void SaveNewDateTime(const std::string& firstSave);
    // The date and time saved by SaveNewDateTime; a missing part takes the current one, and a set
    // that is not a valid date-time gives the current local time.
    static platform::LocalDateTime LoadOldDateTime(const std::string& firstSave);

    // ---- profile: one save operation per key (ProfileSave.cpp) -----------------------------
    static void SaveScore();
    static void SaveCoin();
    static void SaveKey();
    static void SaveSkis();
    static void SaveHeadStart();
    static void SaveScoreBooster();
    static void SaveSpinWheel();
    static void SaveBuyDoubleCoin();
    static void SaveBuyStarterPack();
    static void SaveBodyHero();
    static void SaveSkisHero();
    static void SaveJetpackHero();
    static void SaveBoatHero();
    static void SaveLevelRocket();
    static void SaveLevelPower();
    static void SaveLevelMagnet();
    static void SaveLevelXPoint();
    static void SaveLevelCable();
    static void SaveLevelJetBall();
    static void SaveLevelSkis();
    static void SaveLevelDouble();
    static void SaveListHeroUnlock();
    static void SaveListSkisUnlock();
    static void SaveListJetpackUnlock();
    static void SaveListBoatUnlock();
    static void SaveListHeroTrial();
    static void SaveListSkisTrial();
    static void SaveListJetpackTrial();
    static void SaveListBoatTrial();
    static void SaveListIDLike();
    static void SaveGameGuide();
    static void SaveDataMissions();
    static void SaveDataChallenge();
    static void SaveDataMissionsOld();
    static void SaveDataChallengeOld();
    static void SaveRateGame();
    static void SaveCheckLanguage();
    static void SaveCheckInviteFB();
    static void SaveIndexTypeTerrain();
    static void SaveIndexRunTerrain();
    static void SavePointRunTerrain();
    static void SavePointHeroTerrain();
    static void SaveCodeRunTerrain();
    static void SaveBonusFacebook();
    static void SaveBonusWinFirst();
    // The eight settings keys, each written and flushed in turn.
    static void SaveSettingValue();
    // Keeps the track's resume point when its chunk index (rounded) is 0 or more.
    static void UpdateIndexRunTerrain(const TerrainResumePoint& point);
    // The sensitivity is only stored and shown.
    static void UpdateValueSensitivity() {}

    // ---- the run (game/flow/ModulesRun.cpp) ------------------------------------------------
    // Every per-run value back to its run value, in the fixed order of the run reset (the
    // main screen calls it when it goes back to the menu).
    static void ResetGame();
    // The run state for a restart in place after a crash: play again, boosts and power-ups off,
    // the chaser two steps back, one more revival counted. Score, coins and speed stay.
    static void RebornGame();
    // Revives the hero of the run that crashed: clears the track around it, takes off what it
    // wore, restarts the run in place and starts the crash grace. Refused (false) unless the run
    // is over.
    static bool RebornNow();
    // The same for a revival earned by a run that may have ended since (a rewarded video that
    // finishes late): refused unless runId is the run in progress and it is over.
    static bool RebornNowForRun(int32_t runId);
    // The run in progress (counted from 1 each time control is given); 0 outside a run.
    static int32_t RunIdNow();
    // Keys for the next revival: 2 to the power of the revivals so far, at most INT32_MAX.
    static int32_t RebornKeyPrice();
    // Pays the keys and revives; false (and nothing changes) without enough keys or outside an
    // ended run.
    static bool HandleReborn();
    // Raises speedGame to the floor of the score boosters in use (countScoreUse 2..8).
    static void UpdateSpeedScoreBooster();

    // ---- the end of a run (game/flow/GameOver.cpp, RewardPanel.cpp, RewardPageChain.cpp) -----
    // Settles the run in progress once, however it ends: its trials are used up, the track's
    // resume point, the best score, the run's coins and the week's best are saved. False (and
    // nothing changes) outside a run or when the run was settled already.
    static bool SettleRun();
    // The end of a run through the result pages: the run settled, then the new-best page or the
    // first reward page. Does nothing for a run already settled.
    static void HandleGameOver();
    // The end of a run without the result pages (save-me timeout, home from the pause dialog):
    // the clock back, the run settled, the dialog hidden, then the menu.
    static void ReturnToMenuAfterRun(platform::GameObject* dialog);
    // Hides objectHide and opens the first reward page waiting (scratch card, wheel, mystery box,
    // else the leaderboard), setting the next-page text of the page opened.
    static void CheckNextPageGameOver(platform::GameObject* objectHide);
    // The first-play bonus: 5000 coins and the reward board, once per profile.
    static void ShowBonusFirst();
    static void ShowMessageWinRunning();
    static void ShowMessageWinLose(int32_t typeMessage, const std::string& textTitle, int32_t valueBonus,
                                   const std::string& textSpecial);
    // The reward panel: grants valueBonus of the kind indexBonus (0 coins, 1 keys, 2 hoverboards,
    // 3 head starts, 4 score boosters, 5 wheel spins, 6 scratch cards) and shows it.
    static void BonusMissionsChallenge(int32_t indexBonus, const std::string& title, int32_t valueBonus,
                                       Vec3 pointShow, bool bonusCard);
    // The coins a coin reward grants: at least 100, rounded to a multiple of 100 (halves to even).
    static int32_t RoundCoinReward(int32_t valueBonus);

    // ---- sound (game/sound/SoundPlayback.cpp) ----------------------------------------------
    // Once on a free voice of audioSource (the first one when all play); coins climb in pitch.
    static void PlayAudioClipFree(const std::string& clip, bool typeCoin);
    // In a loop on the holder's own voice (made when it has none) at the music or effects volume.
    static void PlayAudioClipLoop(const std::string& clip, platform::GameObject* holder, bool typeBackground,
                                  bool playAwake);
    static void StopAudioClipLoop(platform::GameObject* holder);

  private:
    static inline platform::Engine* engine_ = nullptr;
};

}  // namespace zentharo
