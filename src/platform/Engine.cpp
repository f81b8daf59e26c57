#include "platform/Engine.h"

#include <algorithm>

namespace zentharo::platform {

Engine::Engine() : scheduler_(log_), sequences_(time_) {
    store_ = MakeMemoryStore();
    http_ = std::make_unique<FakeHttp>();
    clock_ = std::make_unique<FakeClock>();
    device_ = std::make_unique<LocalDevice>("", log_);
    downloadCache_ = MakeMemoryDownloadCache();
    scene_ = std::make_unique<Scene>(*this);
    physics_ = std::make_unique<PhysicsWorld>(*this);
    animation_ = std::make_unique<AnimationSystem>(*this);
    ui_ = std::make_unique<UiSystem>(*this);
    sound_ = std::make_unique<SoundSystem>(*this);
}

Engine::~Engine() {
    // Sequences and schedules hold behaviours; the scene's components unregister from the systems.
    sequences_.Clear();
    scheduler_.Clear();
    scene_->Clear();
    // Members are destroyed in reverse order of declaration, which would take the physics,
    // animation, UI and sound systems before the scene. Resetting the scene by hand lets its
    // components still reach those systems.
    scene_.reset();
}

void Engine::ResetWorld() {
    sequences_.Clear();
    scheduler_.Clear();
    scene_->Clear();
    physics_->Clear();
    animation_->Clear();
    ui_->Clear();
    sound_->Clear();
    scenes_.Reset();
    for (PhaseList& list : phases_) list = PhaseList();
    startHead_ = startTail_ = nullptr;
    startsLive_.clear();
    starting_ = startCursor_ = nullptr;
    time_.Reset();
    input_.Reset();
}

int Engine::ExecutionOrderOf(const Behaviour& b) const {
    // typeid gives the most derived class, so an order set for a base class does not reach its
    // subclasses.
    auto it = executionOrder_.find(std::type_index(typeid(b)));
    return it == executionOrder_.end() ? 0 : it->second;
}

namespace {

constexpr uint8_t PhaseBit(int phase) {
    return static_cast<uint8_t>(1u << phase);
}

// Which per-step entry points (FixedUpdate, Update, LateUpdate) the behaviour's class overrides:
// the others do nothing, so the behaviour need not be visited for them. GCC tells which function
// a virtual call would reach; with other compilers every behaviour is visited for every phase.
uint8_t OverriddenPhases(Behaviour& b) {
#if defined(__GNUC__) && !defined(__clang__)
    struct Plain final : BehaviourT<Plain> {};
    static Plain plain;
    using Fn = void (*)(Behaviour*);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wpedantic"
    auto overrides = [&](void (Behaviour::*step)()) {
        Behaviour& base = plain;
        return (Fn)(b.*step) != (Fn)(base.*step);
    };
#pragma GCC diagnostic pop
    return static_cast<uint8_t>((overrides(&Behaviour::FixedUpdate) ? PhaseBit(0) : 0) |
                                (overrides(&Behaviour::Update) ? PhaseBit(1) : 0) |
                                (overrides(&Behaviour::LateUpdate) ? PhaseBit(2) : 0));
#else
    (void)b;
    return PhaseBit(0) | PhaseBit(1) | PhaseBit(2);
#endif
}

constexpr uint64_t kStartLabelGap = uint64_t{1} << 32;

}  // namespace

void Engine::RegisterBehaviour(Behaviour* b) {
    if (b->registered_) return;
    b->registered_ = true;
    b->order_ = ExecutionOrderOf(*b);
    b->seq_ = ++behaviourSeq_;
    b->phases_ = OverriddenPhases(*b);
}

void Engine::UnregisterBehaviour(Behaviour* b) {
    if (!b->registered_) return;
    LeavePhases(b);
    if (b->startQueued_ && !b->started_) {
        StartWaitsLive(b, false);
        StartListUnlink(b);
        b->startQueued_ = false;
    }
    b->registered_ = false;
}

void Engine::BehaviourLiveChanged(Behaviour* b) {
    if (!b->registered_) return;
    const bool live = b->IsLive();
    if (live)
        JoinPhases(b);
    else
        LeavePhases(b);
    if (b->startQueued_ && !b->started_) StartWaitsLive(b, live);
}

void Engine::JoinPhases(Behaviour* b) {
    for (int p = 0; p < kPhaseCount; ++p) {
        const uint8_t bit = PhaseBit(p);
        if (!(b->phases_ & bit) || (b->inPhases_ & bit)) continue;
        b->inPhases_ |= bit;
        PhaseList& list = phases_[p];
        auto it = std::lower_bound(list.entries.begin(), list.entries.end(), b,
                                   [](const auto& e, const Behaviour* x) {
                                       return e.order != x->order_ ? e.order < x->order_ : e.seq < x->seq_;
                                   });
        if (it != list.entries.end() && it->seq == b->seq_) {
            it->b = b;  // back in the hole it left
            --list.holes;
            continue;
        }
        const size_t pos = static_cast<size_t>(it - list.entries.begin());
        list.entries.insert(it, PhaseList::Entry{b->order_, b->seq_, b});
        // Before the one being called: keep the walk on it (the newcomer's turn has passed).
        if (list.at != SIZE_MAX && pos <= list.at) ++list.at;
    }
}

void Engine::LeavePhases(Behaviour* b) {
    for (int p = 0; p < kPhaseCount; ++p) {
        const uint8_t bit = PhaseBit(p);
        if (!(b->inPhases_ & bit)) continue;
        b->inPhases_ &= static_cast<uint8_t>(~bit);
        PhaseList& list = phases_[p];
        auto it = std::lower_bound(list.entries.begin(), list.entries.end(), b,
                                   [](const auto& e, const Behaviour* x) {
                                       return e.order != x->order_ ? e.order < x->order_ : e.seq < x->seq_;
                                   });
        if (it != list.entries.end() && it->b == b) {
            it->b = nullptr;
            ++list.holes;
        }
    }
}

template <class F>
void Engine::RunPhase(Phase phase, F&& f) {
    PhaseList& list = phases_[phase];
    if (list.holes > 0) {
        std::erase_if(list.entries, [](const PhaseList::Entry& e) { return e.b == nullptr; });
        list.holes = 0;
    }
    // Behaviours registered from here on have not started, and wait for the next phase.
    const uint64_t last = behaviourSeq_;
    for (list.at = 0; list.at < list.entries.size(); ++list.at) {
        const PhaseList::Entry& e = list.entries[list.at];
        Behaviour* b = e.b;
        if (b && e.seq <= last && b->started_ && b->IsLive()) f(b);
    }
    list.at = SIZE_MAX;
}

// ---- Start ----
// The order of first starts: behaviours start in the order they were queued, except that the ones
// queued by a Start take that behaviour's place, and one that went inactive before starting keeps
// its place until it is live again. Every waiting behaviour is on the linked list in that order
// (labels give the order a number); only the live ones are walked.

void Engine::StartListLink(Behaviour* b, Behaviour* after) {
    Behaviour* next = after ? after->startNext_ : nullptr;
    if (!after) after = startTail_;
    b->startPrev_ = after;
    b->startNext_ = next;
    (after ? after->startNext_ : startHead_) = b;
    (next ? next->startPrev_ : startTail_) = b;
    const uint64_t lo = after ? after->startLabel_ : 0;
    const uint64_t hi = next ? next->startLabel_ : UINT64_MAX;
    if (hi - lo >= 2 && (next || hi - lo > kStartLabelGap)) {
        b->startLabel_ = next ? lo + (hi - lo) / 2 : lo + kStartLabelGap;
        return;
    }
    // No room between the neighbours: number the whole list again (the order stays).
    uint64_t label = 0;
    for (Behaviour* x = startHead_; x; x = x->startNext_) x->startLabel_ = label += kStartLabelGap;
}

void Engine::StartListUnlink(Behaviour* b) {
    if (startCursor_ == b) startCursor_ = b->startPrev_;
    (b->startPrev_ ? b->startPrev_->startNext_ : startHead_) = b->startNext_;
    (b->startNext_ ? b->startNext_->startPrev_ : startTail_) = b->startPrev_;
    b->startPrev_ = b->startNext_ = nullptr;
}

void Engine::StartWaitsLive(Behaviour* b, bool live) {
    if (live == b->startWaitsLive_) return;
    b->startWaitsLive_ = live;
    auto it = std::lower_bound(startsLive_.begin(), startsLive_.end(), b->startLabel_,
                               [](const Behaviour* x, uint64_t label) { return x->startLabel_ < label; });
    const size_t pos = static_cast<size_t>(it - startsLive_.begin());
    if (live) {
        startsLive_.insert(it, b);
        // One whose place the running pass has passed waits for the next pass.
        if (starting_ && b->startLabel_ < starting_->startLabel_) ++startAt_;
    } else if (it != startsLive_.end() && *it == b) {
        startsLive_.erase(it);
        if (startAt_ != SIZE_MAX && pos < startAt_) --startAt_;
    }
}

void Engine::QueueStart(Behaviour* b) {
    if (b->startQueued_ || b->started_) return;
    b->startQueued_ = true;
    b->startPass_ = startAt_ != SIZE_MAX ? startPass_ : 0;
    StartListLink(b, startCursor_);
    if (startCursor_) startCursor_ = b;
    StartWaitsLive(b, b->IsLive());
}

void Engine::RunPendingStarts() {
    // A start may create objects whose behaviours start in the next pass.
    for (int pass = 0; pass < 16 && !startsLive_.empty(); ++pass) {
        const uint64_t thisPass = ++startPass_;
        bool ran = false;
        for (startAt_ = 0; startAt_ < startsLive_.size();) {
            Behaviour* b = startsLive_[startAt_];
            if (b->startPass_ == thisPass) {
                ++startAt_;  // queued by this pass
                continue;
            }
            startsLive_.erase(startsLive_.begin() + static_cast<std::ptrdiff_t>(startAt_));
            b->startWaitsLive_ = false;
            b->started_ = true;
            b->startQueued_ = false;
            starting_ = b;  // still on the linked list, holding its place for what it queues
            startCursor_ = b;
            b->Start();
            StartListUnlink(b);
            starting_ = startCursor_ = nullptr;
            ran = true;
        }
        startAt_ = SIZE_MAX;
        if (!ran) break;
    }
}

template <class F>
void Engine::SendToBehaviours(GameObject& to, F&& f) {
    if (!to.activeInHierarchy()) return;
    // The behaviours as they are now: ones added by a callback hear the next contact.
    const size_t depth = sendDepth_++;
    if (sendLists_.size() <= depth) sendLists_.resize(depth + 1);
    std::vector<Behaviour*> list;
    list.swap(sendLists_[depth]);
    list.clear();
    for (const auto& c : to.components())
        if (auto* b = ComponentCast<Behaviour>(c.get())) list.push_back(b);
    for (Behaviour* b : list)
        if (to.activeInHierarchy()) f(b);
    list.clear();
    sendLists_[depth].swap(list);
    --sendDepth_;
}

void Engine::SendCollisionEnter(GameObject& to, const Collision& c) {
    SendToBehaviours(to, [&](Behaviour* b) { b->OnCollisionEnter(c); });
}
void Engine::SendCollisionExit(GameObject& to, const Collision& c) {
    SendToBehaviours(to, [&](Behaviour* b) { b->OnCollisionExit(c); });
}
void Engine::SendTriggerEnter(GameObject& to, Collider& other) {
    SendToBehaviours(to, [&](Behaviour* b) { b->OnTriggerEnter(other); });
}
void Engine::SendTriggerExit(GameObject& to, Collider& other) {
    SendToBehaviours(to, [&](Behaviour* b) { b->OnTriggerExit(other); });
}

void Engine::Frame(double dt) {
    // 1. Time; transfers advance on real time so replies arrive while the clock is frozen too.
    time_.BeginFrame(dt);
    http_->Poll(time_.unscaledDeltaTime());

    // 2. Fixed steps.
    const int steps = time_.TakeFixedSteps();
    for (int i = 0; i < steps; ++i) {
        time_.BeginFixedStep();
        RunPendingStarts();
        RunPhase(kFixedPhase, [](Behaviour* b) { b->FixedUpdate(); });
        physics_->Step(time_.fixedDeltaTime());
        time_.EndFixedStep();
    }

    // 3. Input, then the interface's pointer and buttons.
    input_.BeginFrame();
    ui_->HandleInput();

    // 4. Per-frame steps.
    RunPendingStarts();
    RunPhase(kUpdatePhase, [](Behaviour* b) { b->Update(); });

    // 5. Named operations (none fall due while the clock is frozen).
    if (time_.timeScale() > 0) scheduler_.RunDue(time_.time());

    // 6. Step sequences.
    sequences_.RunReady();

    // 7. Animation.
    animation_->Advance(time_.deltaTime(), time_.unscaledDeltaTime());

    // 8. Late steps.
    RunPhase(kLatePhase, [](Behaviour* b) { b->LateUpdate(); });

    // 9. End of frame.
    scene_->EndOfFrame(time_.time());
    scenes_.Apply(*this);
    ui_->Layout();
    sound_->Advance(time_.unscaledDeltaTime());
}

}  // namespace zentharo::platform
