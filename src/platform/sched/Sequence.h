#pragma once
// Step sequences: coroutines owned by a behaviour that wait for game seconds, real seconds, the
// next frame, a condition, or a finished request, and resume on the main loop in the order they
// started waiting. A sequence starts running at once, up to its first wait.
//
//   Sequence PageX::Fetch() {
//       auto request = engine().http().Get(url);
//       co_await Done(*request);
//       co_await Seconds(0.1f);
//   }
//   StartSequence(Fetch());
//
// GCC 12: awaiters are plain values. Keep capturing lambdas and temporaries with destructors out
// of co_await expressions: name the predicate first (auto ready = [&] {...}; co_await Until(ready);).
#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

namespace zentharo::platform {

class Behaviour;
class SequenceRunner;
class Time;

struct SequenceWait {
    enum class Kind { None, NextFrame, Seconds, RealSeconds, Until, Done };
    Kind kind = Kind::None;
    double until = 0;
    uint64_t frame = 0;
    const std::function<bool()>* predicate = nullptr;
    const void* object = nullptr;
    bool (*isDone)(const void*) = nullptr;
};

class Sequence {
  public:
    struct promise_type {
        SequenceWait wait;
        SequenceRunner* runner = nullptr;
        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

  private:
    explicit Sequence(Handle h) : handle_(h) {}
    Handle handle_;
};

// The awaiters. Each records what the sequence waits for; the runner checks it every frame.
struct SequenceAwaiter {
    SequenceWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct Seconds : SequenceAwaiter {
    explicit Seconds(float s) {
        wait.kind = SequenceWait::Kind::Seconds;
        wait.until = s;
    }
};
struct RealSeconds : SequenceAwaiter {
    explicit RealSeconds(float s) {
        wait.kind = SequenceWait::Kind::RealSeconds;
        wait.until = s;
    }
};
struct NextFrame : SequenceAwaiter {
    NextFrame() { wait.kind = SequenceWait::Kind::NextFrame; }
};
struct Until : SequenceAwaiter {
    explicit Until(const std::function<bool()>& predicate) {
        wait.kind = SequenceWait::Kind::Until;
        wait.predicate = &predicate;
    }
};
// Waits until request.IsDone() (an HTTP request, a download, anything with IsDone()).
struct Done : SequenceAwaiter {
    template <class R>
    explicit Done(const R& request) {
        wait.kind = SequenceWait::Kind::Done;
        wait.object = &request;
        wait.isDone = [](const void* o) { return static_cast<const R*>(o)->IsDone(); };
    }
};

class SequenceRunner {
  public:
    explicit SequenceRunner(const Time& time) : time_(time) {}
    ~SequenceRunner();
    // Runs the sequence up to its first wait; keeps it if it did not finish.
    void Start(Behaviour* owner, Sequence sequence);
    void StopAll(const Behaviour* owner);
    // Resumes every sequence whose wait is over, in the order they started waiting.
    void RunReady();
    size_t size() const { return records_.size(); }
    size_t CountFor(const Behaviour* owner) const;
    void Clear();

    // Called by an awaiter when its sequence suspends.
    void Suspended(Sequence::Handle h, const SequenceWait& wait);

  private:
    struct Record {
        Sequence::Handle handle;
        Behaviour* owner;
        bool dead;
    };
    bool Ready(const SequenceWait& w) const;
    void Resume(size_t index);
    const Time& time_;
    std::vector<Record> records_;
    Sequence::Handle running_{};
    bool stopRunning_ = false;
};

}  // namespace zentharo::platform
