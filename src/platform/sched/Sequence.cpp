/*
 * Drives coroutines from the main loop. Start takes over a handle and resumes it; each co_await
 * reports through Suspended, which stores the wait in the promise; RunReady later resumes those
 * whose wait is over. The live records own the coroutine frames, and a record marked dead stays in
 * the list until RunReady sweeps it out.
 */
#include "platform/sched/Sequence.h"

#include <cstdio>
#include <exception>

#include "platform/time/Time.h"

namespace zentharo::platform {

void Sequence::promise_type::unhandled_exception() {
    // Game code throws nothing; an exception escaping a sequence is a programming fault.
    std::fputs("a step sequence threw an exception\n", stderr);
    std::terminate();
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

void SequenceAwaiter::await_suspend(Sequence::Handle h) const noexcept {
    if (h.promise().runner) h.promise().runner->Suspended(h, wait);
}

SequenceRunner::~SequenceRunner() {
    Clear();
}

// For the two timed kinds, until arrives as a length and is stored as a point in time: Seconds(2)
// awaited at time 5 becomes 7. The frame number lets Ready refuse a second resume in the same
// frame.
void SequenceRunner::Suspended(Sequence::Handle h, const SequenceWait& wait) {
    SequenceWait w = wait;
    w.frame = time_.frameCount();
    if (w.kind == SequenceWait::Kind::Seconds) w.until = time_.time() + w.until;
    if (w.kind == SequenceWait::Kind::RealSeconds) w.until = time_.unscaledTime() + w.until;
    h.promise().wait = w;
}

void SequenceRunner::Start(Behaviour* owner, Sequence sequence) {
    // Release empties the Sequence, so its destructor does not destroy the frame the record now
    // owns.
    Sequence::Handle h = sequence.Release();
    if (!h) return;
    h.promise().runner = this;
    records_.push_back({h, owner, false});
    Resume(records_.size() - 1);
}

void SequenceRunner::Resume(size_t index) {
    Sequence::Handle h = records_[index].handle;
    // Saved and put back afterwards, because a running sequence may start another, which nests one
    // Resume inside the other.
    Sequence::Handle outer = running_;
    bool outerStop = stopRunning_;
    running_ = h;
    stopRunning_ = false;
    h.resume();
    const bool stop = stopRunning_;
    running_ = outer;
    stopRunning_ = outerStop;
    // The record may have moved if the sequence started others; find it again.
    for (auto& r : records_) {
        // RunReady leaves a dead record with the same handle behind, so only the live one counts.
        if (r.handle == h && !r.dead) {
            if (h.done() || stop) {
                r.dead = true;
                h.destroy();
            }
            break;
        }
    }
}

bool SequenceRunner::Ready(const SequenceWait& w) const {
    if (time_.frameCount() <= w.frame) return false;  // never twice in the frame it started waiting
    switch (w.kind) {
        case SequenceWait::Kind::None:
        case SequenceWait::Kind::NextFrame:
            return true;
        case SequenceWait::Kind::Seconds:
            return time_.time() >= w.until;
        case SequenceWait::Kind::RealSeconds:
            return time_.unscaledTime() >= w.until;
        case SequenceWait::Kind::Until:
            // The predicate is held by pointer, so the std::function must stay alive as long as
            // the sequence waits. A null one counts as ready.
            return !w.predicate || (*w.predicate)();
        case SequenceWait::Kind::Done:
            return !w.isDone || w.isDone(w.object);
    }
    return true;
}

void SequenceRunner::RunReady() {
    // Resumed sequences that wait again go to the back, so the order is the order of waiting.
    const size_t count = records_.size();
    // The count is fixed beforehand, so records added during the pass wait for the next one. With
    // A, B, C waiting and only A ready, the list becomes dead A, B, C, A, and the sweep leaves B,
    // C, A if A waits again.
    for (size_t i = 0; i < count; ++i) {
        if (records_[i].dead) continue;
        if (!Ready(records_[i].handle.promise().wait)) continue;
        Record moved = records_[i];
        records_[i].dead = true;
        records_.push_back(moved);
        Resume(records_.size() - 1);
    }
    std::erase_if(records_, [](const Record& r) { return r.dead; });
}

void SequenceRunner::StopAll(const Behaviour* owner) {
    for (auto& r : records_) {
        if (r.dead || r.owner != owner) continue;
        if (r.handle == running_) {
            stopRunning_ = true;  // destroyed when it next suspends
            continue;
        }
        // Marked rather than erased, since RunReady may be walking the list by index.
        r.dead = true;
        r.handle.destroy();
    }
}

size_t SequenceRunner::CountFor(const Behaviour* owner) const {
    size_t n = 0;
    for (auto& r : records_)
        if (!r.dead && r.owner == owner) ++n;
    return n;
}

void SequenceRunner::Clear() {
    // A dead record's frame is already destroyed or belongs to a newer record, so destroying it
    // here would be a double free.
    for (auto& r : records_)
        if (!r.dead && r.handle != running_) r.handle.destroy();
    records_.clear();
}

}  // namespace zentharo::platform
