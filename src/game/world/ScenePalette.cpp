/*
 * Finds a scene's letter through the terrain pool and writes the matching sky into the camera's
 * Atmosphere. PaletteOf holds the colours and ApplyScenePalette does the lookup, adding the
 * component when the camera has none.
 */
#include "game/world/ScenePalette.h"

#include "game/state/Modules.h"
#include "game/world/CreatePoolTerrains.h"

namespace zentharo {

using platform::Atmosphere;

platform::Sky PaletteOf(char sceneLetter) {
    platform::Sky a;
    switch (sceneLetter) {
        case 'R':
            a.zenith = {0.36f, 0.5f, 0.74f};
            a.horizon = {0.86f, 0.83f, 0.76f};
            a.sunlight = {0.66f, 0.58f, 0.46f};
            a.clouds = 0.65f;
            break;
        case 'H':
            a.zenith = {0.16f, 0.5f, 0.9f};
            a.horizon = {0.7f, 0.9f, 0.97f};
            a.sunlight = {0.64f, 0.62f, 0.55f};
            a.clouds = 0.35f;
            break;
        case 'T':
            a.zenith = {0.32f, 0.42f, 0.7f};
            a.horizon = {0.96f, 0.8f, 0.6f};
            a.sunlight = {0.72f, 0.58f, 0.42f};
            a.clouds = 0.4f;
            break;
        case 'B':
            a.zenith = {0.36f, 0.28f, 0.74f};
            a.horizon = {0.92f, 0.76f, 0.92f};
            a.sunlight = {0.66f, 0.56f, 0.6f};
            a.clouds = 0.3f;
            break;
        // C and unknown letters keep the default values of Sky, so a change to those defaults
        // changes these scenes too.
        default:
            break;
    }
    return a;
}

void ApplyScenePalette(platform::GameObject& camera, int scene) {
    // This letter stands when there is no pool, the scene index is out of range, or the first code
    // is missing or empty; the camera then gets the default sky.
    char letter = 'C';
    if (platform::GameObject* pool = Modules::poolTerrains.Get())
        if (auto* terrains = pool->GetComponent<CreatePoolTerrains>())
            if (scene >= 0 && static_cast<size_t>(scene) < terrains->listSceneTerrain.size()) {
                const auto& codes = terrains->listSceneTerrain[static_cast<size_t>(scene)].listTerrain;
                if (!codes.empty() && !codes.front().empty()) letter = codes.front().front();
            }
    auto* atmosphere = camera.GetComponent<Atmosphere>();
    if (!atmosphere) atmosphere = camera.AddComponent<Atmosphere>();
    atmosphere->sky = PaletteOf(letter);
}

}  // namespace zentharo
