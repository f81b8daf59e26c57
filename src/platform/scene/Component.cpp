#include "platform/scene/Component.h"

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace zentharo::platform {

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
    live_ = live;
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
    return it == objects_.end() ? object : it->second;
}

}  // namespace zentharo::platform
