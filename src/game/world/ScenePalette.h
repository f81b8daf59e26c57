#pragma once
// Each scene's sky: the city's blue day, the rail yard's haze, the harbour's bright air, the temple
// road's golden light and the bonus road's violet. A scene is known by the letter of its chunks'
// codes (C, R, H, T, B).
#include "platform/render/Atmosphere.h"

namespace zentharo::platform {
class GameObject;
}

namespace zentharo {

platform::Sky PaletteOf(char sceneLetter);
// Gives the camera the sky of the track's scene (by its first chunk's code).
void ApplyScenePalette(platform::GameObject& camera, int scene);

}  // namespace zentharo
