#pragma once
// The online part's place in the composition root: the client object in the scene, the server's
// addresses in Modules, and the leaderboard calls of the lower parts answered by it.
#include <string>
#include <vector>

#include "game/online/OnlineClient.h"

namespace zentharo::platform {
class Engine;
}

namespace zentharo {

OnlineClient& WireOnlineServices(platform::Engine& engine, const OnlineSettings& settings);

// The badges, the flags by country code and the world picture (content/online/pictures.json) into
// Modules.listBadge, listSpriteFlags and iconWorld. One line per fault; a bad entry keeps its
// field's old value and the rest loads.
std::vector<std::string> LoadOnlinePictures(const std::string& file);

}  // namespace zentharo
