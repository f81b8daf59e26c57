#pragma once
// A component lives on one scene object. When its object is copied from a template, the clone's
// ObjectRefs into the copied tree are turned to the copies by the scene; RemapRefs is left for
// anything else a clone must fix (raw pointers to components of the tree, say).
#include <memory>
#include <unordered_map>

#include "platform/scene/ObjectRef.h"

namespace zentharo::platform {

class Engine;
class GameObject;
class Component;

// Template object/component -> copy, filled while copying a tree.
class RemapTable {
  public:
    ObjectRef Remap(const ObjectRef& ref) const;
    GameObject* Remap(GameObject* object) const;
    template <class T>
    T* Remap(T* component) const {
        if (!component) return nullptr;
        auto it = components_.find(component);
        return it == components_.end() ? component : static_cast<T*>(it->second);
    }
    template <class T>
    void RemapInPlace(T& field) const {
        field = Remap(field);
    }

    void AddObject(const GameObject* from, GameObject* to) { objects_[from] = to; }
    void AddComponent(const Component* from, Component* to) { components_[from] = to; }

  private:
    std::unordered_map<const GameObject*, GameObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

class Component {
  public:
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy and not being destroyed.
    bool IsLive() const { return live_; }

    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual void RemapRefs(const RemapTable&) {}

  protected:
    Component() = default;
    // A copy belongs to no object yet and has run none of its life-cycle steps.
    Component(const Component& other) : enabled_(other.enabled_) {}

    // Engine-side hooks: the component became live (enabled and active) or stopped being live,
    // and the component is about to be freed. Services register and unregister here.
    virtual void OnLive() {}
    virtual void OnNotLive() {}
    virtual void OnFree() {}
    // Runs once when the component's object is first active in the hierarchy (Awake for behaviours).
    virtual void OnFirstActive() {}

  private:
    friend class GameObject;
    friend class Scene;
    void UpdateLive();

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;
    bool firstActiveDone_ = false;
};

// Gives a component class its Clone by copy construction.
template <class Derived, class Base = Component>
class ComponentT : public Base {
  public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

  protected:
    using Base::Base;
    ComponentT() = default;
    ComponentT(const ComponentT&) = default;
};

}  // namespace zentharo::platform
