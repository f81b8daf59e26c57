#pragma once
// PLACEHOLDER, to delete once the main screen exists: while the game builds no scene, the window
// says so instead of showing an empty frame: the sky, the game's name and one honest line. The
// game is not touched; this is drawn by the app alone.
namespace zentharo::desktop {

class SceneRenderer;
class UiRenderer;

void DrawEmptyScenePlaceholder(SceneRenderer& scene, UiRenderer& ui, int width, int height);

}  // namespace zentharo::desktop
