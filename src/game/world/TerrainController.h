#pragma once
// TerrainController: the track. The hero runs in place at z = 0 while the chunks of the current
// scene are laid end to end ahead of it and move towards it every frame; a chunk whose far edge is
// destanShowMore behind the hero is hidden and the next slot of the scene is laid at the far end
// (one per frame at most), sometimes replaced by one of its alternatives, or by the codes of a
// saved queue so the menu shows the chunks a run ended on. It switches between the normal scenes,
// the bonus road (laid backwards from its last slot, rewound towards the hero, then turned around)
// and the temple road, slides the track back after a crash, turns a crossroads chunk, raises the
// speed in steps, and reports where the track stands for saving. It runs after every other
// per-frame behaviour (the game gives it the last execution order).
#include <span>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class CreatePoolTerrains;
class TerrainInformation;

class TerrainController : public platform::BehaviourT<TerrainController> {
  public:
    // The per-class order the game gives it: after every other Update.
    static constexpr int kExecutionOrder = 1000;

    int indexScenesNow = 0;
    std::vector<int> listIndexScenesNormal;
    std::vector<int> listIndexScenesBonus;
    std::vector<int> listIndexScenesTemple;
    int maxShowTerrainFront = 4;
    int maxShowTerrainBack = 4;
    int originMaxShowFront = 4;
    int originMaxShowBack = 4;
    int runFront = 1;
    // Visible chunks (their root objects), first = furthest behind in the direction of travel.
    std::vector<platform::ObjectRef> listShowTerrain;
    int runCodeTerrain = 0;
    float pointCodeTerrain = 0;
    std::string listCodeTerrain;  // ";"-separated codes to replay when laying the next chunks
    float numEditSpeed = 0.75f;
    float pointBySpeed = 1.0f;
    float timeChangeSpeed = 3.0f;
    float stepSpeedMove = 0.001f;
    float destanShowMore = 15;
    platform::ObjectRef fakeFogWater;
    float oldSpeedGame = 1;
    int oldIndexScenesNow = -1;
    float pointFirst = 0;
    float distanEffect = 3;
    float speedEffect = 0.25f;
    bool checkFakeWaterBefore = false;
    platform::ObjectRef poolTerrains;  // the pool object (found on Modules.poolTerrains at start)

    // Presentation the renderer reads: the sky and fog colour in force.
    std::string skyBoxNow;
    platform::Vec4 colorFogNow{1, 1, 1, 1};
    // The distance the track moved this frame (the score and milestones continue from it).
    float distanceFrame = 0;

    ZT_REFLECT(TerrainController, ZT_FIELD(indexScenesNow), ZT_FIELD(listIndexScenesNormal),
               ZT_FIELD(listIndexScenesBonus), ZT_FIELD(listIndexScenesTemple), ZT_FIELD(maxShowTerrainFront),
               ZT_FIELD(maxShowTerrainBack), ZT_READ(originMaxShowFront), ZT_READ(originMaxShowBack),
               ZT_FIELD(runFront), ZT_READ(listShowTerrain), ZT_FIELD(runCodeTerrain),
               ZT_FIELD(pointCodeTerrain), ZT_FIELD(listCodeTerrain), ZT_FIELD(numEditSpeed),
               ZT_FIELD(pointBySpeed), ZT_FIELD(timeChangeSpeed), ZT_FIELD(stepSpeedMove),
               ZT_FIELD(destanShowMore), ZT_FIELD(oldSpeedGame), ZT_FIELD(oldIndexScenesNow),
               ZT_READ(pointFirst), ZT_FIELD(distanEffect), ZT_FIELD(speedEffect),
               ZT_READ(checkFakeWaterBefore), ZT_READ(skyBoxNow), ZT_READ(distanceFrame),
               ZT_GETTER(visibleCodes, VisibleCodes), ZT_GETTER(visibleSlots, VisibleSlots),
               ZT_CALL(ResetTerrain), ZT_CALL(SetNewScene), ZT_CALL(SetBonusScene), ZT_CALL(SetTempleScene),
               ZT_CALL(AddNewTerrain), ZT_CALL(GetPointRunTerrain), ZT_CALL(UpdateSpeedMap),
               ZT_CALL(UpdateSpeedBack))

    // Lays the next chunk at the far end; handleSafe spreads its content reset over frames.
    void AddNewTerrain(bool handleSafe);
    // Rebuilds the normal track at the saved position (the main screen's reset).
    void ResetTerrain();
    // Starts a normal scene; -1: the one left for a bonus road or temple run, else a different
    // normal scene drawn at random.
    void SetNewScene(int indexScene);
    void SetBonusScene();
    void SetTempleScene();
    // Scheduled speed steps.
    void UpdateSpeedBack();
    void UpdateSpeedMap();
    // (scene, first visible slot, z of the first visible chunk, hero ground height); fills
    // listCodeTerrain with the codes of the visible chunks when they can stand behind the menu.
    platform::Vec4 GetPointRunTerrain();
    // Appends the visible chunks' codes, ";"-separated, to listCodeTerrain.
    void GetListCodeTerrainNow();
    void SetSkyBox(const std::string& material);

    // The track's saved position: reads GetPointRunTerrain of the track in the engine's scene
    // and hands it to the shared state, which keeps and saves it when its slot is 0 or more.
    static void UpdateIndexRunTerrain(platform::Engine& engine);
    // The live track of a scene, or null.
    static TerrainController* Find(platform::Scene& scene);

    // Read-outs for the driver and tests.
    std::vector<std::string> VisibleCodes() const;
    // The slot each visible chunk was built for (-1 when it is not one of the scene's instances).
    std::vector<int> VisibleSlots() const;
    CreatePoolTerrains* Pool() const;
    TerrainInformation* Chunk(size_t visibleIndex) const;
    int SlotCount(int scene) const;

    void Start() override;
    void Update() override;
    std::span<const platform::NamedOp> NamedOps() const override;

    // No class-level state; kept for the game's launch sequence.
    static void ResetStatics() {}

  private:
    // One slot's chunk, with an alternative when the rules pick one; null: skip the slot.
    TerrainInformation* ChooseChunk(int slot);
    // Whether an instance in slot `slot` can stand in for slot `laying` now.
    bool CanStandIn(int slot, int laying, int slotCount) const;
    bool IsVisible(const TerrainInformation* chunk) const;
    void Lay(TerrainInformation& chunk, bool handleSafe);
    void UpdateWaterFog(const TerrainInformation& chunk);
    void TurnAround(bool handleSafe);
    void StepCrossroads(float dt);
    void StepGameOverSlide();
    void MoveTrack(float dz);
    void HideVisible();
    // Lays chunks until `count` are visible, or one pass over the scene found no more.
    void LayUntil(int count);
    void ShowPanels(bool city, bool temple);
    bool IsNormalScene(int scene) const;
    int DrawScene(const std::vector<int>& list);
    int DrawOtherNormalScene(int current);
    float HeroGroundHeight() const;
};

}  // namespace zentharo
