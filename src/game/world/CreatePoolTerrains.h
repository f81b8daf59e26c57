#pragma once
// CreatePoolTerrains: the pool of chunk instances. Ahead of play it builds one hidden instance of
// every slot of every scene from the chunk templates, one instance per fixed step so that the
// loading bar keeps moving, and keeps them for the life of the program; the track only shows,
// moves and hides them. The templates are the program's own (useLocalAsset) or the ones named by
// listNameTerrain inside the chunk bundle (Modules.myAsset: an object whose children are the
// templates, by name), fetched in the download phase:
//
//   CheckVersionAsset  asks the server for the bundle's version; a failed or unreadable reply is
//                      "unknown", which keeps the stored "AssetVersion" and the cached copy
//   CallBack           a known version that differs from "AssetVersion" is stored; the cached
//                      copy of the old version is then no longer used, and is replaced (the
//                      cache's one file, atomically) only by a new bundle that passes every check
//   IELoadBundle       the cached copy of the version if there is one (no transfer), else the
//                      download, checked whole (ChunkBundle.h) before it is used or cached
//
// Every way out of the download phase reaches the build phase: a failed or refused download is
// one log line and the built-in templates serve; a name missing from the bundle takes the
// built-in template of that name, so the pool is never empty.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/ModulesRecords.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"
#include "platform/sched/Sequence.h"

namespace zentharo {

class TerrainInformation;

// The chunk codes of one scene, in slot order.
struct ListCodeTerrain {
    std::vector<std::string> listTerrain;
    bool operator==(const ListCodeTerrain&) const = default;
    static constexpr std::string_view kTypeName = "ListCodeTerrain";
    static constexpr auto kFields = std::make_tuple(std::pair{"listTerrain", &ListCodeTerrain::listTerrain});
};

// The chunk instances of one scene, in the same slot order (empty where a code has no template).
struct ListUseTerrain {
    ListUseTerrain() = default;
    explicit ListUseTerrain(std::vector<platform::ObjectRef> list) : listTerrain(std::move(list)) {}
    std::vector<platform::ObjectRef> listTerrain;
    bool operator==(const ListUseTerrain&) const = default;
    static constexpr std::string_view kTypeName = "ListUseTerrain";
    static constexpr auto kFields = std::make_tuple(std::pair{"listTerrain", &ListUseTerrain::listTerrain});
};

class CreatePoolTerrains : public platform::BehaviourT<CreatePoolTerrains> {
  public:
    // The pool object's name, by which the selection screen finds it.
    static constexpr std::string_view kObjectName = "PoolTerrains";

    std::vector<std::string> listNameTerrain;
    std::vector<platform::ObjectRef> listTypeTerrain;  // the chunk templates
    std::vector<ListCodeTerrain> listSceneTerrain;
    std::vector<ListUseTerrain> listUseTerrain;
    bool useLocalAsset = true;
    int indexLoad = 0;
    float processLoad = 0;
    int totalObject = 0;
    int runTime = 0;
    bool mesStart = false;
    int indexI = 0;
    int indexJ = 0;
    std::vector<platform::ObjectRef> listTerrainNow;

    // The settings key of the cached bundle's version, and where the bundle lies under linkLoadData.
    static constexpr std::string_view kVersionKey = "AssetVersion";
    static constexpr std::string_view kBundlePath = "Android/terrainsdata";

    ZT_REFLECT(CreatePoolTerrains, ZT_READ(listNameTerrain), ZT_READ(listSceneTerrain),
               ZT_FIELD(useLocalAsset), ZT_READ(indexLoad), ZT_READ(processLoad), ZT_READ(totalObject),
               ZT_READ(runTime), ZT_READ(mesStart), ZT_GETTER(percent, GetPercent), ZT_CALL(StartLoading),
               ZT_CALL(BuildNow), ZT_GETTER(bundleTemplates, BundleTemplates))

    // Called once by the loading screen.
    void StartLoading();
    int GetIndexLoad() const { return indexLoad; }
    // runTime / totalObject while building, the download progress before.
    float GetPercent() const;
    // Starts the build phase.
    void CallStart();

    // The download phase (see the top of this file).
    void CheckVersionAsset();
    void CallBack(std::optional<int> version);
    void StartLoadOnline();
    platform::Sequence IELoadBundle();
    // The download's progress (0 to 1; 1.1 when the bundle is ready or given up on).
    void CallProcess(float value);
    // Templates of the pool that came from the bundle at the last CallStart.
    int BundleTemplates() const { return bundleTemplates_; }
    // One build step: the next slot's instance (what each fixed step does while building).
    void BuildStep();
    // Runs the remaining build steps at once (tests, tools).
    void BuildNow();
    bool IsBuilt() const { return mesStart && runTime >= totalObject; }

    // The instance of a scene slot, or null (no such slot, or no template for its code).
    TerrainInformation* GetTerrain(int scene, int slot) const;
    int SceneCount() const { return static_cast<int>(listUseTerrain.size()); }
    int SlotCount(int scene) const;

    void Awake() override { indexLoad = 0; }
    void FixedUpdate() override { BuildStep(); }
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    platform::GameObject* FindTemplate(std::string_view code) const;
    bool HasTemplates() const;
    platform::Sequence IECheckVersion();
    // Checks and loads a bundle into Modules.myAsset; false (and one log line) when refused.
    bool UseBundle(std::string_view bytes, std::string_view from);

    std::vector<platform::ObjectRef> listTypeBuiltIn_;  // the program's own, by listNameTerrain's order
    int bundleVersion_ = 0;
    int bundleTemplates_ = 0;
};

}  // namespace zentharo
