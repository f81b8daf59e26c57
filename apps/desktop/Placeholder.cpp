/*
 * Draws a screen for a window with no scene: DrawSkyOnly paints the background first, then one
 * Begin and End pair on the UiRenderer lays a tinted band and three centred texts over it.
 */
#include "Placeholder.h"

#include <algorithm>

#include "SceneRenderer.h"
#include "UiRenderer.h"

namespace zentharo::desktop {

void DrawEmptyScenePlaceholder(SceneRenderer& scene, UiRenderer& ui, int width, int height) {
    scene.DrawSkyOnly(width, height);
    // Sizes follow the interface's scaling from the 480 x 800 reference.
    const float scale = std::min(static_cast<float>(width) / 480.0f, static_cast<float>(height) / 800.0f);
    const float w = static_cast<float>(width);
    const float top = static_cast<float>(height) * 0.3f;
    ui.Begin(width, height);
    // The band starts 20 units above the title and ends 10 below the second text: 20 + 90 + 50 +
    // 10 = 170.
    ui.Rect({{0, top - 20 * scale}, {w, 170 * scale}}, {0.05f, 0.1f, 0.2f, 0.35f});
    ui.Text("Zentharo", {{0, top}, {w, 90 * scale}}, 72 * scale, {1, 1, 1, 1},
            platform::TextAlign::MiddleCenter, platform::FontRole::B);
    ui.Text("the run is not built yet", {{0, top + 90 * scale}, {w, 50 * scale}}, 26 * scale,
            {0.92f, 0.95f, 1, 1}, platform::TextAlign::MiddleCenter);
    ui.Text("zentharo --preview-content shows the renderer",
            {{0, static_cast<float>(height) - 80 * scale}, {w, 40 * scale}}, 16 * scale,
            {0.2f, 0.3f, 0.45f, 1}, platform::TextAlign::MiddleCenter);
    ui.End();
}

}  // namespace zentharo::desktop
