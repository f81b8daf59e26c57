#pragma once
// Operations scheduled by name on a behaviour: once after a delay, or repeating. Delays are in
// game time, so nothing fires while time scale is 0. Scheduled operations survive deactivation
// of their object and die with its destruction. Due operations fire in due-time order, each at
// most once per frame.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zentharo::platform {

class Behaviour;
struct NamedOp;
class Log;

class Scheduler {
  public:
    explicit Scheduler(Log& log) : log_(log) {}
    // Unknown names are reported in one log line and ignored. period < 0: once.
    void Schedule(Behaviour& owner, std::string_view name, double due, double period);
    void Cancel(const Behaviour& owner, std::string_view name);
    void CancelAll(const Behaviour& owner);
    bool IsScheduled(const Behaviour& owner, std::string_view name) const;
    bool IsScheduled(const Behaviour& owner) const;
    // Fires every entry due at or before now.
    void RunDue(double now);
    size_t size() const { return entries_.size(); }
    // How many operations have fired so far (the allocation benchmark tells timed events by it).
    uint64_t firedCount() const { return fired_; }
    void Clear() { entries_.clear(); }

  private:
    struct Entry {
        Behaviour* owner;
        const NamedOp* op;
        double due;
        double period;
        uint64_t seq;
        bool cancelled;
    };
    Log& log_;
    std::vector<Entry> entries_;
    std::vector<std::pair<double, uint64_t>> due_;  // RunDue's working list
    uint64_t nextSeq_ = 0;
    uint64_t fired_ = 0;
    bool running_ = false;
};

}  // namespace zentharo::platform
