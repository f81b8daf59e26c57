/*
 * Switches scenes by name in two steps: Load only notes the name of a registered builder, and
 * Apply later clears the old roots and runs that builder. A second Load before Apply replaces the
 * first. Kept objects are held as handles, so one destroyed meanwhile drops out of the list.
 */
#include "platform/scene/SceneLoader.h"

#include <algorithm>

#include "platform/Engine.h"

namespace zentharo::platform {

void SceneLoader::Register(std::string name, Builder builder) {
    for (auto& [n, b] : builders_)
        if (n == name) {
            b = std::move(builder);
            return;
        }
    builders_.emplace_back(std::move(name), std::move(builder));
}

bool SceneLoader::Has(std::string_view name) const {
    return std::any_of(builders_.begin(), builders_.end(), [&](const auto& e) { return e.first == name; });
}

bool SceneLoader::Load(std::string_view name) {
    if (!Has(name)) return false;
    pending_ = std::string(name);
    return true;
}

void SceneLoader::Keep(GameObject* object) {
    if (object && !IsKept(object)) kept_.emplace_back(object);
}

bool SceneLoader::IsKept(const GameObject* object) const {
    return object &&
           std::any_of(kept_.begin(), kept_.end(), [&](const ObjectRef& r) { return r.Get() == object; });
}

void SceneLoader::Apply(Engine& engine) {
    if (pending_.empty()) return;
    const std::string name = std::move(pending_);
    // Emptied before the builder runs, so a Load made inside it stays pending for the next Apply.
    pending_.clear();
    std::erase_if(kept_, [](const ObjectRef& r) { return !r; });
    Scene& scene = engine.scene();
    // Copied because Destroy edits the root list. Only roots are checked, so a kept child goes
    // with its unkept root.
    const std::vector<GameObject*> roots = scene.roots();
    for (GameObject* root : roots)
        if (!IsKept(root)) scene.Destroy(root);
    // Free what was destroyed now, so the new scene starts without the old one's objects.
    scene.EndOfFrame(engine.time().time());
    for (auto& [n, build] : builders_)
        if (n == name) {
            current_ = name;
            ++loads_;
            build(engine);
            break;
        }
}

void SceneLoader::Reset() {
    kept_.clear();
    current_.clear();
    pending_.clear();
    loads_ = 0;
}

}  // namespace zentharo::platform
