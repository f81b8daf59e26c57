#pragma once
// CreatePoolTerrains: the pool of chunk instances. Ahead of play it builds one hidden instance of
// every slot of every scene from the chunk templates, one instance per fixed step so that the
// loading bar keeps moving, and keeps them for the life of the program; the track only shows,
// moves and hides them. The templates are the program's own (useLocalAsset) or, once the bundle
// download exists, the ones named by listNameTerrain inside the downloaded bundle (Modules.myAsset:
// an object whose children are the templates, by name).
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/ModulesRecords.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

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

    ZT_REFLECT(CreatePoolTerrains, ZT_READ(listNameTerrain), ZT_READ(listSceneTerrain),
               ZT_FIELD(useLocalAsset), ZT_READ(indexLoad), ZT_READ(processLoad), ZT_READ(totalObject),
               ZT_READ(runTime), ZT_READ(mesStart), ZT_GETTER(percent, GetPercent), ZT_CALL(StartLoading),
               ZT_CALL(BuildNow))

    // Called once by the loading screen.
    void StartLoading();
    int GetIndexLoad() const { return indexLoad; }
    // runTime / totalObject while building, the download progress before.
    float GetPercent() const;
    // Starts the build phase.
    void CallStart();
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
};

}  // namespace zentharo
