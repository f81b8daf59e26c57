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

    // ---- profile: load (ProfileLoad.cpp) ---------------------------------------------------
    // Reads the whole profile into the fields, in the fixed order of the save keys.
    static void LoadDataSave();
    // Set by the task list: read at the end of LoadDataSave.
    static inline void (*loadDataTask)() = nullptr;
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

    // Raises speedGame to the floor of the score boosters in use (countScoreUse 2..8).
    static void UpdateSpeedScoreBooster();

    // ---- pictures by code (ModulesIcons.cpp) ----------------------------------------------
    // The picture of the first listSpriteFlags record with exactly this code; iconWorld (and a
    // log line naming the code) when there is none.
    static std::string GetIconFlag(const std::string& code);
    // The badge of an all-time score: none below 1000, then one of the seven listBadge pictures
    // by band; "" when the list lacks that picture.
    static std::string GetBadgesSprite(int32_t score);
    // The picture of the board in use for the reward icons.
    static std::string ChangeIconHoverboard(const std::string& codeSkis);

  protected:
    // The owners' operations (ModulesFlow, ModulesItems, ...) reach the engine as the record does.
    static inline platform::Engine* engine_ = nullptr;
};

}  // namespace zentharo
