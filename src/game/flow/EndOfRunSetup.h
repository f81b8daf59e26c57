#pragma once
// Puts the end-of-run dialogs and pages together from their layouts: the save-me dialog, the key
// dialog, the first-play bonus box and the reward panel of the main page's layout get their
// behaviours and button wiring, and the new-best-score page is built from its own layout. Every
// part a layout lacks is one line in errors; the rest still works.
#include <string>
#include <vector>

namespace zentharo::platform {
class Engine;
class GameObject;
}  // namespace zentharo::platform

namespace zentharo {

void SetUpEndOfRunDialogs(platform::Engine& engine, platform::GameObject& pageUi, std::vector<std::string>& errors);
// The page root (also Modules.containHighScore), hidden; null when its layout was refused.
platform::GameObject* BuildPageHighScore(platform::Engine& engine, const std::string& contentDir,
                                         std::vector<std::string>& errors);
// The stand-ins of the scratch card, wheel and mystery box pages go on by their next-page texts.
void LinkRewardPlaceholders();

}  // namespace zentharo
