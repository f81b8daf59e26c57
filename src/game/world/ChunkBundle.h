#pragma once
// The chunk bundle the game server hands out: the bundle container (platform/bundle/Bundle.h)
// whose every entry is one chunk file of the content format, named by its file name without
// ".json". Loading checks the container, then parses each entry (with the content's JSON limits)
// and builds it with the chunk loader's checks; one fault refuses the whole bundle in one line,
// and nothing of it is left in the scene. Names are look-up keys only: nothing is ever read from
// or written to a path made of one.
#include <optional>
#include <string>
#include <string_view>

namespace zentharo::platform {
class GameObject;
class Scene;
}  // namespace zentharo::platform

namespace zentharo {

struct ChunkBundleLoad {
    platform::GameObject* holder = nullptr;  // inactive; its children are the templates, by entry name
    int templates = 0;
    std::string error;  // one line when refused (holder null)
    bool ok() const { return holder != nullptr; }
};

// Builds every chunk of the bundle under a new inactive root object "ChunkBundle".
ChunkBundleLoad LoadChunkBundle(platform::Scene& scene, std::string_view bytes);

struct ChunkBundlePack {
    std::string bytes;  // empty on error
    int entries = 0;
    std::string error;  // one line naming the file at fault
};

// Packs every "*.json" of a folder (in name order) after checking each with the chunk loader in
// a scratch scene of `scene`; a file that does not load refuses the pack.
ChunkBundlePack PackChunkFolder(platform::Scene& scene, const std::string& folder);

// The version reply of the bundle: "version: N" (trailing spaces and line ends allowed), N whole
// digits from 0 to 1e9; anything else is unknown (none).
std::optional<int> ParseBundleVersion(std::string_view reply);

// A reply as it may go into a log line: control characters dropped, at most `limit` characters.
std::string LogSafe(std::string_view text, size_t limit = 60);

}  // namespace zentharo
