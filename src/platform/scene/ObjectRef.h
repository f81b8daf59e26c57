#pragma once
// A handle to a scene object that reads as empty once the object is destroyed, so code never
// holds a pointer that can dangle across frames.
#include <cstdint>

namespace zentharo::platform {

class GameObject;
class Scene;

using ObjectId = uint64_t;

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(const GameObject* object);  // NOLINT: a pointer converts implicitly, null to empty
    GameObject* Get() const;
    GameObject* operator->() const { return Get(); }
    GameObject& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId Id() const { return id_; }
    bool operator==(const ObjectRef& o) const { return id_ == o.id_ && scene_ == o.scene_; }

private:
    Scene* scene_ = nullptr;
    ObjectId id_ = 0;
};

}  // namespace zentharo::platform
