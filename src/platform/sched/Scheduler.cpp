/*
 * Keeps a flat list of timed entries, each tying a behaviour to one of its named operations, and
 * fires the due ones when RunDue is given the current time. A firing operation may schedule or
 * cancel others, so RunDue finds entries by sequence number, and a cancel during the pass only
 * marks them, leaving the erase to its end. Entries hold plain pointers, so an owner must be
 * cancelled out of the list before it is destroyed.
 */
#include "platform/sched/Scheduler.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/scene/Behaviour.h"

namespace zentharo::platform {

// due is a point on the clock RunDue is given, not a delay. Duplicates are not merged: a name
// scheduled twice fires twice.
void Scheduler::Schedule(Behaviour& owner, std::string_view name, double due, double period) {
    const NamedOp* op = owner.FindOp(name);
    if (!op) {
        log_.Error("cannot schedule \"" + std::string(name) + "\": no such operation on " +
                   owner.gameObject().Path());
        return;
    }
    entries_.push_back({&owner, op, due, period, nextSeq_++, false});
}

void Scheduler::Cancel(const Behaviour& owner, std::string_view name) {
    for (auto& e : entries_)
        if (e.owner == &owner && e.op->name == name) e.cancelled = true;
    if (!running_) std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

void Scheduler::CancelAll(const Behaviour& owner) {
    for (auto& e : entries_)
        if (e.owner == &owner) e.cancelled = true;
    if (!running_) std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

bool Scheduler::IsScheduled(const Behaviour& owner, std::string_view name) const {
    for (auto& e : entries_)
        if (!e.cancelled && e.owner == &owner && e.op->name == name) return true;
    return false;
}

bool Scheduler::IsScheduled(const Behaviour& owner) const {
    for (auto& e : entries_)
        if (!e.cancelled && e.owner == &owner) return true;
    return false;
}

void Scheduler::RunDue(double now) {
    // The due set is taken once: an operation scheduled while firing waits for the next frame,
    // and a repeating one fires at most once per frame.
    std::vector<std::pair<double, uint64_t>>& due = due_;
    due.clear();
    for (auto& e : entries_)
        if (!e.cancelled && e.due <= now) due.emplace_back(e.due, e.seq);
    if (due.empty()) return;
    // Pairs compare by due time, then by sequence number, so ties fire in the order they were
    // scheduled.
    std::sort(due.begin(), due.end());
    running_ = true;
    for (auto& [when, seq] : due) {
        auto it =
            std::find_if(entries_.begin(), entries_.end(), [s = seq](const Entry& e) { return e.seq == s; });
        // An operation fired earlier in this pass may have cancelled this one or cleared the list.
        if (it == entries_.end() || it->cancelled) continue;
        Behaviour* owner = it->owner;
        const NamedOp* op = it->op;
        if (it->period >= 0) {
            // Missed periods are skipped rather than replayed in a burst.
            const double period = it->period > 0 ? it->period : 1e-6;
            // With due 1.0, period 0.5 and now 2.2, due steps through 1.5 and 2.0 to 2.5, and the
            // operation fires once.
            do it->due += period;
            while (it->due <= now);
        } else {
            it->cancelled = true;
        }
        ++fired_;
        // Called last, because the operation may add entries and so invalidate the iterator.
        op->call(*owner, 0);
    }
    running_ = false;
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace zentharo::platform
