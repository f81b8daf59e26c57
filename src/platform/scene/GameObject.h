#pragma once
// A scene object: name, tag, layer, own and in-hierarchy active flags, parent and ordered
// children, a transform (world matrices cached, invalidated on change), a unique id, and
// components. Owned by the Scene; hold ObjectRef across frames, never a raw pointer.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace zentharo::platform {

class Scene;
class Behaviour;

class GameObject {
  public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    ObjectId id() const { return id_; }
    ObjectRef ref() const { return ObjectRef(this); }
    Scene& scene() const { return *scene_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    // Sets the layer by name (unknown names are registered); with children, the whole subtree.
    void SetLayer(std::string_view layerName, bool includeChildren);
    const std::string& layerName() const;

    // Active flags: own flag, and active through every ancestor.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Destroy was called: detached, gets no further calls, freed at the end of the frame.
    bool destroyed() const { return destroyed_; }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    GameObject* root();
    const std::vector<GameObject*>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    // Null parent makes it a root. worldPositionStays keeps the world pose, else keeps the local one.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    bool IsChildOf(const GameObject* ancestor) const;  // true for itself too
    // First descendant with this name, depth-first, hidden ones included; null when none.
    GameObject* FindDescendant(std::string_view name) const;
    // Path "a/b/c" of direct children by name, from this object.
    GameObject* FindPath(std::string_view path) const;
    // "root/child/grandchild".
    std::string Path() const;

    // Transform: local pose.
    const Vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vec3& p);
    const Quat& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& q);
    Vec3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }
    const Vec3& localScale() const { return localScale_; }
    void SetLocalScale(const Vec3& s);

    // Transform: world pose.
    Vec3 position() const;
    void SetPosition(const Vec3& p);
    Quat rotation() const;
    void SetRotation(const Quat& q);
    Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }
    Vec3 lossyScale() const;
    const Mat4& localToWorld() const {
        if (worldDirty_) RecomputeWorld();
        return world_;
    }
    Mat4 worldToLocal() const;
    Vec3 TransformPoint(const Vec3& p) const;
    Vec3 InverseTransformPoint(const Vec3& p) const;
    Vec3 TransformDirection(const Vec3& d) const;
    Vec3 forward() const { return TransformDirection(Vec3(0, 0, 1)); }
    Vec3 right() const { return TransformDirection(Vec3(1, 0, 0)); }
    Vec3 up() const { return TransformDirection(Vec3(0, 1, 0)); }
    void Translate(const Vec3& delta) { SetLocalPosition(localPosition_ + delta); }
    // Bumped on every change of this object's world pose (own or an ancestor's).
    uint64_t poseVersion() const { return poseVersion_; }
    // Bumped when its world rotation or scale may have changed (own or an ancestor's); a move
    // alone leaves it.
    uint64_t linearVersion() const { return linearVersion_; }
    // Bumped when its children change (added, removed, reordered, shown or hidden), when it is
    // reparented, shown or hidden, or when its components change or come and go live: what the
    // interface layout reads of an object, besides its rectangle and scale.
    uint32_t structureVersion() const { return structureVersion_; }

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    // Depth-first from this object; inactive descendants only when includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        for (auto* ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Removes (and frees at the end of the frame) one component.
    void RemoveComponent(Component* component);

    // Calls the named operation on every behaviour of this object that declares it.
    // Returns false when none does.
    bool SendMessage(std::string_view operation, int argument = 0);

  private:
    friend class Scene;
    friend class Component;
    GameObject(Scene& scene, ObjectId id, std::string name);
    void Attach(std::unique_ptr<Component> component);
    void RefreshActive(bool parentActive);
    void MarkDirty(bool turnedOrScaled);
    void RecomputeWorld() const;
    void TouchStructure() { ++structureVersion_; }

    Scene* scene_;
    ObjectId id_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool live_ = false;  // attached to the scene (not a template being built)
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    mutable Mat4 world_{1.0f};
    mutable bool worldDirty_ = true;
    mutable bool linearDirty_ = true;  // rotation or scale changed: the whole matrix is redone
    mutable uint64_t poseVersion_ = 0;
    uint64_t linearVersion_ = 0;
    uint32_t structureVersion_ = 0;
};

}  // namespace zentharo::platform
