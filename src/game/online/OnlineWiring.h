#pragma once
// The online part's place in the composition root: the client object in the scene, the server's
// addresses in Modules, and the leaderboard calls of the lower parts answered by it.
#include "game/online/OnlineClient.h"

namespace zentharo::platform {
class Engine;
}

namespace zentharo {

OnlineClient& WireOnlineServices(platform::Engine& engine, const OnlineSettings& settings);

}  // namespace zentharo
