/*
 * Resolves a handle by looking its id up in the scene on every use, and keeps the per-thread stack
 * of copy sessions that record handles and later swap original ids for copy ids.
 */
#include "platform/scene/ObjectRef.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace zentharo::platform {

ObjectRef::ObjectRef(const GameObject* object) {
    if (object) {
        scene_ = &object->scene();
        id_ = object->id();
    }
    if (detail::copySession) Record();
}

GameObject* ObjectRef::Get() const {
    return scene_ ? scene_->Lookup(id_) : nullptr;
}

void ObjectRef::Record() {
    detail::copySession->refs_.insert(this);
}

void ObjectRef::Forget() {
    // An outer session may have recorded this handle too.
    for (RefCopySession* s = detail::copySession; s; s = s->outer_) s->refs_.erase(this);
}

RefCopySession::RefCopySession(Scene& scene) : scene_(&scene), outer_(detail::copySession) {
    detail::copySession = this;
}

RefCopySession::~RefCopySession() {
    Finish();
}

void RefCopySession::Finish() {
    if (!recording_) return;
    recording_ = false;
    detail::copySession = outer_;
    for (ObjectRef* ref : refs_) {
        // Ids are counted per scene, so a handle from another scene could match an entry by number
        // alone.
        if (ref->scene_ != scene_) continue;
        auto it = ids_.find(ref->id_);
        if (it != ids_.end()) ref->id_ = it->second;
    }
    refs_.clear();
}

}  // namespace zentharo::platform
