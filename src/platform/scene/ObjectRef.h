#pragma once
// A handle to a scene object that reads as empty once the object is destroyed, so code never
// holds a pointer that can dangle across frames. While a tree is being copied, every handle made
// or assigned on this thread is recorded (and forgotten again when it dies), so the copy's
// handles that point into the original tree can be turned to the copy afterwards.
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace zentharo::platform {

class GameObject;
class Scene;
class RefCopySession;

namespace detail {
// The copy session recording on this thread, if any.
inline thread_local RefCopySession* copySession = nullptr;
}  // namespace detail

using ObjectId = uint64_t;

class ObjectRef {
  public:
    ObjectRef() = default;
    ObjectRef(const GameObject* object);  // NOLINT: a pointer converts implicitly, null to empty
    ObjectRef(const ObjectRef& other) : scene_(other.scene_), id_(other.id_) {
        if (detail::copySession) Record();
    }
    ObjectRef(ObjectRef&& other) noexcept : ObjectRef(static_cast<const ObjectRef&>(other)) {}
    ObjectRef& operator=(const ObjectRef& other) {
        scene_ = other.scene_;
        id_ = other.id_;
        if (detail::copySession) Record();
        return *this;
    }
    ObjectRef& operator=(ObjectRef&& other) noexcept { return *this = static_cast<const ObjectRef&>(other); }
    ~ObjectRef() {
        if (detail::copySession) Forget();
    }

    GameObject* Get() const;
    GameObject* operator->() const { return Get(); }
    GameObject& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId Id() const { return id_; }
    bool operator==(const ObjectRef& o) const { return id_ == o.id_ && scene_ == o.scene_; }

  private:
    friend class RefCopySession;
    void Record();
    void Forget();

    Scene* scene_ = nullptr;
    ObjectId id_ = 0;
};

// Records the handles made while a scene copies a tree (one at a time per thread; a copy started
// inside another one records on its own and hands the outer one back when it ends). Finish turns
// every recorded, still living handle that points at an object of the original tree to its copy;
// handles to anything else stay as they are.
class RefCopySession {
  public:
    explicit RefCopySession(Scene& scene);
    ~RefCopySession();
    RefCopySession(const RefCopySession&) = delete;
    RefCopySession& operator=(const RefCopySession&) = delete;

    void AddObject(ObjectId original, ObjectId copy) { ids_[original] = copy; }
    // Ends the recording and remaps what it recorded.
    void Finish();

  private:
    friend class ObjectRef;

    Scene* scene_;
    RefCopySession* outer_;
    bool recording_ = true;
    std::unordered_set<ObjectRef*> refs_;
    std::unordered_map<ObjectId, ObjectId> ids_;
};

}  // namespace zentharo::platform
