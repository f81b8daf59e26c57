#pragma once
// Scene loading by name: each scene is a builder registered under its name. Load asks for a
// scene; the change happens at the end of the frame: every root object not marked as kept is
// destroyed (their scheduled operations and sequences with them), then the new scene's builder
// runs. Kept objects (Keep) live on through every change.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/ObjectRef.h"

namespace zentharo::platform {

class Engine;
class GameObject;

class SceneLoader {
  public:
    using Builder = std::function<void(Engine&)>;

    void Register(std::string name, Builder builder);
    bool Has(std::string_view name) const;
    // Asks for the scene; false (and one log line from the engine) for an unknown name. A second
    // ask in the same frame replaces the first.
    bool Load(std::string_view name);
    // The object (a root) outlives scene changes.
    void Keep(GameObject* object);
    bool IsKept(const GameObject* object) const;
    // The last scene built ("" before the first), and the one asked for, if any.
    const std::string& current() const { return current_; }
    const std::string& pending() const { return pending_; }
    int loads() const { return loads_; }

    // Engine: makes the change asked for, if any (end of frame); also the first build.
    void Apply(Engine& engine);
    // Forgets the kept objects and the pending change (a relaunch); builders stay.
    void Reset();

  private:
    std::vector<std::pair<std::string, Builder>> builders_;
    std::vector<ObjectRef> kept_;
    std::string current_, pending_;
    int loads_ = 0;
};

}  // namespace zentharo::platform
