#pragma once
// A component lives on one scene object. When its object is copied from a template, the clone's
// ObjectRefs into the copied tree are turned to the copies by the scene; RemapRefs is left for
// anything else a clone must fix (raw pointers to components of the tree, say).
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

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
    // A small number for the component's concrete class, the same for every component of it.
    uint32_t typeIndex() const { return typeIndex_ != kNoTypeIndex ? typeIndex_ : LearnTypeIndex(); }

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
    uint32_t LearnTypeIndex() const;

    static constexpr uint32_t kNoTypeIndex = UINT32_MAX;
    GameObject* owner_ = nullptr;
    mutable uint32_t typeIndex_ = kNoTypeIndex;
    bool enabled_ = true;
    bool live_ = false;
    bool firstActiveDone_ = false;
};

namespace detail {
// Whether each concrete class (by Component::typeIndex) is a T: learnt by one dynamic_cast the
// first time a component of that class is asked about, then a table read.
enum class IsA : int8_t { Unknown, Yes, No };
template <class T>
struct IsATable {
    static inline std::vector<IsA> answers;
};
template <class T>
T* CastKnown(Component* c) {
    if constexpr (requires { static_cast<T*>(c); })
        return static_cast<T*>(c);
    else
        return dynamic_cast<T*>(c);
}
template <class T>
T* LearnIsA(Component* c) {
    const uint32_t k = c->typeIndex();
    auto& answers = IsATable<T>::answers;
    if (answers.size() <= k) answers.resize(k + 1, IsA::Unknown);
    T* t = dynamic_cast<T*>(c);
    answers[k] = t ? IsA::Yes : IsA::No;
    return t;
}
}  // namespace detail

// The component as a T (a class or one of its bases), or null: what dynamic_cast answers, for
// the cost of a table read once the class has been seen.
template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    const auto& answers = detail::IsATable<std::remove_const_t<T>>::answers;
    const uint32_t k = c->typeIndex();
    if (k < answers.size()) {
        if (answers[k] == detail::IsA::No) return nullptr;
        if (answers[k] == detail::IsA::Yes) return detail::CastKnown<std::remove_const_t<T>>(c);
    }
    return detail::LearnIsA<std::remove_const_t<T>>(c);
}
template <class T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<T>(const_cast<Component*>(c));
}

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
