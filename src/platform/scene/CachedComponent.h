#pragma once
// A component's handle to another component of its own object, looked up on first use. A copy
// (a cloned component) starts empty, so it finds the component of its own object rather than
// keeping the template's.
#include "platform/scene/GameObject.h"

namespace zentharo::platform {

template <class T>
class CachedComponent {
  public:
    CachedComponent() = default;
    CachedComponent(const CachedComponent&) {}
    CachedComponent& operator=(const CachedComponent&) {
        Reset();
        return *this;
    }

    // The component of this type on the object; a missing one is looked for again next time.
    T* Get(const GameObject& object) const {
        if (!cached_) cached_ = object.GetComponent<T>();
        return cached_;
    }
    bool empty() const { return cached_ == nullptr; }
    // Forget the component (it is being removed, or the object changes).
    void Reset() { cached_ = nullptr; }

  private:
    mutable T* cached_ = nullptr;
};

}  // namespace zentharo::platform
