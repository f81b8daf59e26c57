/*
 * Holds the switch that decides when a component is live, and the table that turns a template's
 * pointers into the copy's.
 */
#include "platform/scene/Component.h"

#include <typeindex>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace zentharo::platform {

uint32_t Component::LearnTypeIndex() const {
    // Once per component; copies take their original's (Scene::CopyTree).
    static std::unordered_map<std::type_index, uint32_t> indices;
    // The size before insertion is the next free number: the first class gets 0, the second 1. A
    // class already in the map keeps its number.
    const auto next = static_cast<uint32_t>(indices.size());
    typeIndex_ = indices.emplace(std::type_index(typeid(*this)), next).first->second;
    return typeIndex_;
}

Engine& Component::engine() const {
    return owner_->scene().engine();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    UpdateLive();
}

void Component::UpdateLive() {
    const bool live = enabled_ && owner_ && owner_->activeInHierarchy();
    if (live == live_) return;
    // Stored before the hooks run, so a hook that calls SetEnabled compares against the new state.
    live_ = live;
    owner_->TouchStructure();
    if (live)
        OnLive();
    else
        OnNotLive();
}

ObjectRef RemapTable::Remap(const ObjectRef& ref) const {
    GameObject* o = ref.Get();
    return ObjectRef(Remap(o));
}

GameObject* RemapTable::Remap(GameObject* object) const {
    if (!object) return nullptr;
    auto it = objects_.find(object);
    // A pointer to something outside the copied tree stays as it is.
    return it == objects_.end() ? object : it->second;
}

}  // namespace zentharo::platform
