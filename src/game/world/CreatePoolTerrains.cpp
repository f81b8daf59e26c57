#include "game/world/CreatePoolTerrains.h"

#include <fmt/format.h>

#include "game/state/Modules.h"
#include "game/world/TerrainInformation.h"
#include "platform/Engine.h"

namespace zentharo {

using platform::GameObject;
using platform::ObjectRef;

void CreatePoolTerrains::StartLoading() {
    if (!useLocalAsset) {
        // The bundle download is not part of this build: the built-in chunks serve, so the
        // loading screen never waits for a transfer that cannot come.
        engine().log().Warning(
            "PoolTerrains: no chunk bundle download in this build; using the built-in chunks");
    }
    CallStart();
}

float CreatePoolTerrains::GetPercent() const {
    if (indexLoad == 0) return processLoad;
    if (totalObject <= 0) return 1;
    return static_cast<float>(runTime) / static_cast<float>(totalObject);
}

void CreatePoolTerrains::CallStart() {
    indexLoad = 1;
    if (!useLocalAsset) {
        if (GameObject* bundle = Modules::myAsset.Get()) {
            listTypeTerrain.clear();
            for (const std::string& name : listNameTerrain)
                listTypeTerrain.emplace_back(bundle->FindPath(name));
        } else {
            engine().log().Warning("PoolTerrains: the chunk bundle is not loaded; using the built-in chunks");
        }
    }
    indexI = 0;
    indexJ = 0;
    runTime = 0;
    listTerrainNow.clear();
    listUseTerrain.clear();
    totalObject = 0;
    for (const ListCodeTerrain& scene : listSceneTerrain)
        totalObject += static_cast<int>(scene.listTerrain.size());
    mesStart = true;
}

GameObject* CreatePoolTerrains::FindTemplate(std::string_view code) const {
    for (const ObjectRef& ref : listTypeTerrain) {
        GameObject* t = ref.Get();
        if (!t) continue;
        if (auto* info = t->GetComponent<TerrainInformation>(); info && info->codeTerrain == code) return t;
    }
    return nullptr;
}

void CreatePoolTerrains::BuildStep() {
    if (!mesStart || runTime >= totalObject || listTypeTerrain.empty()) return;
    // A scene without codes contributes nothing to build; its (empty) list is still kept so
    // scene indices stay in step with the code lists.
    while (indexI < static_cast<int>(listSceneTerrain.size()) &&
           listSceneTerrain[static_cast<size_t>(indexI)].listTerrain.empty()) {
        listUseTerrain.emplace_back();
        indexI += 1;
    }
    if (indexI >= static_cast<int>(listSceneTerrain.size())) return;
    const auto& codes = listSceneTerrain[static_cast<size_t>(indexI)].listTerrain;
    const std::string& code = codes[static_cast<size_t>(indexJ)];
    ObjectRef instance;
    if (GameObject* t = FindTemplate(code)) {
        GameObject* copy = gameObject().scene().Instantiate(*t, &gameObject(), false);
        if (auto* info = copy->GetComponent<TerrainInformation>()) info->GetStart();
        copy->SetActive(false);
        instance = copy;
    } else {
        engine().log().Warning(fmt::format(
            "PoolTerrains: no chunk template for code \"{}\" (scene {}, slot {})", code, indexI, indexJ));
    }
    listTerrainNow.push_back(instance);
    runTime += 1;
    indexJ += 1;
    if (indexJ >= static_cast<int>(codes.size())) {
        listUseTerrain.emplace_back(std::move(listTerrainNow));
        listTerrainNow.clear();
        indexI += 1;
        indexJ = 0;
        // Trailing scenes without codes.
        while (runTime >= totalObject && indexI < static_cast<int>(listSceneTerrain.size())) {
            listUseTerrain.emplace_back();
            indexI += 1;
        }
    }
}

void CreatePoolTerrains::BuildNow() {
    if (!mesStart) CallStart();
    while (mesStart && runTime < totalObject && !listTypeTerrain.empty()) BuildStep();
    // Scenes after the last one with codes (or every scene, when there is nothing to build).
    while (listUseTerrain.size() < listSceneTerrain.size()) listUseTerrain.emplace_back();
}

int CreatePoolTerrains::SlotCount(int scene) const {
    if (scene < 0 || scene >= static_cast<int>(listUseTerrain.size())) return 0;
    return static_cast<int>(listUseTerrain[static_cast<size_t>(scene)].listTerrain.size());
}

TerrainInformation* CreatePoolTerrains::GetTerrain(int scene, int slot) const {
    if (slot < 0 || slot >= SlotCount(scene)) return nullptr;
    GameObject* o = listUseTerrain[static_cast<size_t>(scene)].listTerrain[static_cast<size_t>(slot)].Get();
    return o ? o->GetComponent<TerrainInformation>() : nullptr;
}

std::span<const platform::NamedOp> CreatePoolTerrains::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(CreatePoolTerrains, StartLoading),
                                            ZT_OP(CreatePoolTerrains, CallStart)};
    return ops;
}

}  // namespace zentharo
