#pragma once
// The engine: owns the scene and every platform service, and runs the frame.
//
// Frame(dt), in order:
//  1. time: dt clamped to 0.1 s, scaled by the time scale; game and real time advance
//  2. fixed steps (0..n of fixedDeltaTime from the accumulator): first starts, FixedUpdate of
//     every behaviour, the physics step and its contact and trigger callbacks
//  3. input for this frame, then UI pointer and button handling
//  4. first starts, then Update of every behaviour (by execution order, then creation order)
//  5. due named operations (game time)
//  6. step sequences that are ready
//  7. animation (clips on game time; state machines on game or real time)
//  8. LateUpdate
//  9. end of frame: timed and deferred destroys, a scene change asked for, UI layout; sound
//     voices and HTTP advance
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "platform/anim/Animation.h"
#include "platform/device/Device.h"
#include "platform/http/Http.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/Physics.h"
#include "platform/random/Random.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/sched/Scheduler.h"
#include "platform/sched/Sequence.h"
#include "platform/sound/Sound.h"
#include "platform/store/DownloadCache.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"
#include "platform/ui/Ui.h"

namespace zentharo::platform {

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void Frame(double dt);

    Scene& scene() { return *scene_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    Scheduler& scheduler() { return scheduler_; }
    SequenceRunner& sequences() { return sequences_; }
    PhysicsWorld& physics() { return *physics_; }
    AnimationSystem& animation() { return *animation_; }
    UiSystem& ui() { return *ui_; }
    SoundSystem& sound() { return *sound_; }
    SceneLoader& scenes() { return scenes_; }

    // Services the app chooses. Defaults: memory store, fake HTTP, fake clock, local device
    // without a data folder.
    SettingsStore& store() { return *store_; }
    HttpClient& http() { return *http_; }
    Clock& clock() { return *clock_; }
    Device& device() { return *device_; }
    DownloadCache& downloadCache() { return *downloadCache_; }
    void SetStore(std::unique_ptr<SettingsStore> s) { store_ = std::move(s); }
    void SetHttp(std::unique_ptr<HttpClient> h) { http_ = std::move(h); }
    void SetClock(std::unique_ptr<Clock> c) { clock_ = std::move(c); }
    void SetDevice(std::unique_ptr<Device> d) { device_ = std::move(d); }
    void SetDownloadCache(std::unique_ptr<DownloadCache> c) { downloadCache_ = std::move(c); }

    // Per-class order within each phase (lower runs first; default 0).
    template <class T>
    void SetExecutionOrder(int order) {
        executionOrder_[std::type_index(typeid(T))] = order;
    }
    int ExecutionOrderOf(const Behaviour& b) const;

    // Frees every object and clears every service's state (a relaunch inside one process).
    void ResetWorld();

    // Behaviour bookkeeping, called by Behaviour.
    void RegisterBehaviour(Behaviour* b);
    void UnregisterBehaviour(Behaviour* b);
    void QueueStart(Behaviour* b);
    void BehaviourLiveChanged(Behaviour* b);
    void RunPendingStarts();

    // Contact dispatch used by the physics: to every behaviour on an active object, disabled ones
    // included (the rules guard on game state, not on the behaviour's flag).
    void SendCollisionEnter(GameObject& to, const Collision& c);
    void SendCollisionExit(GameObject& to, const Collision& c);
    void SendTriggerEnter(GameObject& to, Collider& other);
    void SendTriggerExit(GameObject& to, Collider& other);

  private:
    // The live behaviours of one phase whose class overrides it, by (order, creation). A behaviour
    // that stops being live leaves a hole (its key kept), so a list can change while it is walked.
    struct PhaseList {
        struct Entry {
            int order;
            uint64_t seq;
            Behaviour* b;
        };
        std::vector<Entry> entries;
        size_t holes = 0;
        size_t at = SIZE_MAX;  // the entry being called while the phase runs
    };
    enum Phase : uint8_t { kFixedPhase, kUpdatePhase, kLatePhase, kPhaseCount };
    template <class F>
    void RunPhase(Phase phase, F&& f);
    void JoinPhases(Behaviour* b);
    void LeavePhases(Behaviour* b);
    void StartListLink(Behaviour* b, Behaviour* after);
    void StartListUnlink(Behaviour* b);
    void StartWaitsLive(Behaviour* b, bool live);
    template <class F>
    void SendToBehaviours(GameObject& to, F&& f);

    Log log_;
    Time time_;
    Random random_;
    Input input_;
    Scheduler scheduler_;
    SequenceRunner sequences_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<DownloadCache> downloadCache_;
    SceneLoader scenes_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<SoundSystem> sound_;

    std::unordered_map<std::type_index, int> executionOrder_;
    PhaseList phases_[kPhaseCount];
    uint64_t behaviourSeq_ = 0;
    // Behaviours waiting for Start, in the order they start: every one on a linked list (live or
    // not), labelled in that order; the live ones also in startsLive_, by label.
    Behaviour* startHead_ = nullptr;
    Behaviour* startTail_ = nullptr;
    std::vector<Behaviour*> startsLive_;
    size_t startsLiveHoles_ = 0;
    size_t startAt_ = SIZE_MAX;         // the next entry to start while a pass runs
    Behaviour* starting_ = nullptr;     // the one starting
    Behaviour* startCursor_ = nullptr;  // behaviours queued by a Start go after this one
    uint64_t startPass_ = 0;
    // Reused lists of the behaviours a contact is sent to (a callback may send another).
    std::vector<std::vector<Behaviour*>> sendLists_;
    size_t sendDepth_ = 0;
};

}  // namespace zentharo::platform
