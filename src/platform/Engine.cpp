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
    behaviours_.clear();
    pending_.clear();
    starts_.clear();
    needsCompact_ = false;
    time_.Reset();
    input_.Reset();
}

int Engine::ExecutionOrderOf(const Behaviour& b) const {
    auto it = executionOrder_.find(std::type_index(typeid(b)));
    return it == executionOrder_.end() ? 0 : it->second;
}

namespace {
bool RunsBefore(const Behaviour* a, int orderA, uint64_t seqA, const Behaviour* b, int orderB,
                uint64_t seqB) {
    return orderA != orderB ? orderA < orderB : seqA < seqB;
}
}  // namespace

void Engine::RegisterBehaviour(Behaviour* b) {
    if (b->registered_) return;
    b->registered_ = true;
    b->order_ = ExecutionOrderOf(*b);
    b->seq_ = ++behaviourSeq_;
    pending_.push_back(b);
}

void Engine::MergePending() {
    if (pending_.empty()) return;
    if (needsCompact_) {
        std::erase(behaviours_, nullptr);
        needsCompact_ = false;
    }
    auto less = [](const Behaviour* a, const Behaviour* b) {
        return RunsBefore(a, a->order_, a->seq_, b, b->order_, b->seq_);
    };
    std::sort(pending_.begin(), pending_.end(), less);
    std::vector<Behaviour*> merged;
    merged.reserve(behaviours_.size() + pending_.size());
    std::merge(behaviours_.begin(), behaviours_.end(), pending_.begin(), pending_.end(),
               std::back_inserter(merged), less);
    behaviours_.swap(merged);
    pending_.clear();
}

void Engine::UnregisterBehaviour(Behaviour* b) {
    if (!b->registered_) return;
    b->registered_ = false;
    if (auto it = std::find(pending_.begin(), pending_.end(), b); it != pending_.end()) {
        pending_.erase(it);
    } else {
        // behaviours_ is sorted by (order, seq) apart from the null holes: search linearly in the
        // matching order band only.
        for (auto& slot : behaviours_)
            if (slot == b) {
                slot = nullptr;
                needsCompact_ = true;
                break;
            }
    }
    for (auto& s : starts_)
        if (s == b) s = nullptr;
}

void Engine::QueueStart(Behaviour* b) {
    if (b->startQueued_ || b->started_) return;
    b->startQueued_ = true;
    starts_.push_back(b);
}

void Engine::RunPendingStarts() {
    // A start may create objects whose behaviours start in the same pass.
    for (int pass = 0; pass < 16 && !starts_.empty(); ++pass) {
        std::vector<Behaviour*> batch;
        batch.swap(starts_);
        bool ran = false;
        for (size_t i = 0; i < batch.size(); ++i) {
            Behaviour* b = batch[i];
            if (!b || b->started_) continue;
            if (!b->IsLive()) {
                starts_.push_back(b);  // starts when it is enabled and active
                continue;
            }
            b->started_ = true;
            b->startQueued_ = false;
            b->Start();
            ran = true;
        }
        if (!ran) break;
    }
}

template <class F>
void Engine::ForEachBehaviour(F&& f) {
    MergePending();
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->IsLive()) f(b);
    }
}

void Engine::SendCollisionEnter(GameObject& to, const Collision& c) {
    if (!to.activeInHierarchy()) return;
    for (auto* b : to.GetComponents<Behaviour>())
        if (to.activeInHierarchy()) b->OnCollisionEnter(c);
}
void Engine::SendCollisionExit(GameObject& to, const Collision& c) {
    if (!to.activeInHierarchy()) return;
    for (auto* b : to.GetComponents<Behaviour>())
        if (to.activeInHierarchy()) b->OnCollisionExit(c);
}
void Engine::SendTriggerEnter(GameObject& to, Collider& other) {
    if (!to.activeInHierarchy()) return;
    for (auto* b : to.GetComponents<Behaviour>())
        if (to.activeInHierarchy()) b->OnTriggerEnter(other);
}
void Engine::SendTriggerExit(GameObject& to, Collider& other) {
    if (!to.activeInHierarchy()) return;
    for (auto* b : to.GetComponents<Behaviour>())
        if (to.activeInHierarchy()) b->OnTriggerExit(other);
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
        ForEachBehaviour([](Behaviour* b) { b->FixedUpdate(); });
        physics_->Step(time_.fixedDeltaTime());
        time_.EndFixedStep();
    }

    // 3. Input, then the interface's pointer and buttons.
    input_.BeginFrame();
    ui_->HandleInput();

    // 4. Per-frame steps.
    RunPendingStarts();
    ForEachBehaviour([](Behaviour* b) { b->Update(); });

    // 5. Named operations (none fall due while the clock is frozen).
    if (time_.timeScale() > 0) scheduler_.RunDue(time_.time());

    // 6. Step sequences.
    sequences_.RunReady();

    // 7. Animation.
    animation_->Advance(time_.deltaTime(), time_.unscaledDeltaTime());

    // 8. Late steps.
    ForEachBehaviour([](Behaviour* b) { b->LateUpdate(); });

    // 9. End of frame.
    scene_->EndOfFrame(time_.time());
    scenes_.Apply(*this);
    if (needsCompact_ && pending_.empty()) {
        std::erase(behaviours_, nullptr);
        needsCompact_ = false;
    }
    ui_->Layout();
    sound_->Advance(time_.unscaledDeltaTime());
}

}  // namespace zentharo::platform
