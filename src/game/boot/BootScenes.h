#pragma once
// The first two scenes of a start, each built when the scene loader changes to it:
//   "Boot"      the profile loader (kept across scenes: the profile is loaded once per start,
//               before the loading scene or the main screen read it) and the boot page
//   "LoadData"  the loading screen and its LoadController, driving the kept chunk pool
// Both are laid out from content/ui/ (boot.json, loading.json); a layout that cannot be read is
// one log line and the scene still runs its controller without it.
#include <string>
#include <vector>

namespace zentharo::platform {
class Engine;
class GameObject;
}  // namespace zentharo::platform

namespace zentharo {

inline constexpr const char* kSceneBoot = "Boot";
inline constexpr const char* kSceneLoadData = "LoadData";
inline constexpr const char* kSceneMainGame = "MainGame";

// Returns the layout problems (one line each).
std::vector<std::string> BuildBootScene(platform::Engine& engine, const std::string& contentDir);
std::vector<std::string> BuildLoadScene(platform::Engine& engine, const std::string& contentDir,
                                        platform::GameObject* pool);

}  // namespace zentharo
