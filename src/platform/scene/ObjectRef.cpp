/*
 * Pairs an object's scene with its id, so each Get looks the object up afresh instead of trusting
 * a pointer.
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
}

GameObject* ObjectRef::Get() const { return scene_ ? scene_->Lookup(id_) : nullptr; }

}  // namespace zentharo::platform
