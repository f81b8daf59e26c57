#pragma once
// The language tables at launch: every column read from content/lang/, the profile load's tables
// (short codes, supported flags, each language's "no name", the system-language table of the
// country detection) installed from them, and look-up misses sent to the log.
#include <string>
#include <vector>

namespace zentharo::platform {
class Engine;
}

namespace zentharo {

// The lines to report (a file missing or bad); the game plays on with English in their place.
std::vector<std::string> InstallGameLanguages(platform::Engine& engine, const std::string& contentDir);

}  // namespace zentharo
