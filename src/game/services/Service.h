#pragma once
// The seam between the parts of the game. A part that needs something from a part above it (or
// from one that is not there) calls a small interface declared on its own side; the owner of the
// behaviour implements it and the composition root wires it. Every interface's own bodies are the
// "nobody answers" case: they log one warning naming the call, once per process, and return the
// neutral value, so a missing part is visible in the log and never a silent no-op.
//
//   Service<TaskService>().HandleTask(37, 1, 10);   // the call
//   WireService<TaskService>(&taskData);           // in the composition root
#include <string_view>

namespace zentharo {

// One warning line "<name>: not built, the call does nothing" the first time name is seen.
void Unbuilt(std::string_view name);

namespace detail {
void RegisterServiceReset(void (*reset)());
}

template <class Interface>
class ServiceSlot {
  public:
    static Interface& Get() { return impl_ ? *impl_ : fallback_; }
    static bool Wired() { return impl_ != nullptr; }
    static void Wire(Interface* impl) {
        if (!registered_) {
            registered_ = true;
            detail::RegisterServiceReset(&Reset);
        }
        impl_ = impl;
    }
    static void Reset() { impl_ = nullptr; }

  private:
    static inline Interface* impl_ = nullptr;
    static inline Interface fallback_{};
    static inline bool registered_ = false;
};

template <class Interface>
Interface& Service() {
    return ServiceSlot<Interface>::Get();
}

template <class Interface>
void WireService(Interface* impl) {
    ServiceSlot<Interface>::Wire(impl);
}

// Every wired service back to "nobody answers" (the game calls it when it launches).
void ResetServices();

}  // namespace zentharo
