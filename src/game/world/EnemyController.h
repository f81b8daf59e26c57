#pragma once
// EnemyController: the chaser behind the hero. It does not run by itself: each frame it records
// the hero's position and action and replays them timeDelayFollow frames late, offset by the
// distance it stood from the hero at its restart. Only how far behind it runs is its own state,
// driven by Modules.distanEnemy: 2 far (out of sight, behind the camera), 1 near (right behind),
// 0 caught. A change of distance moves it between its near and far places; when the run ends it
// attacks (a catch) or stands.
//
// It runs before HeroController in Update (kExecutionOrder), so the pose it records each frame is
// the hero's pose of the previous frame: the replay lags exactly timeDelayFollow frames.
//
// One chaser exists: Instance() is the live one. Its places, speeds and clips are content
// (content/world/chaser.json, read by LoadChaserSettings); AddChaser builds it.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/state/Enums.h"
#include "platform/Math.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo::platform {
class Animation;
class Scene;
}  // namespace zentharo::platform

namespace zentharo {

class RunningHero;

// A first-in first-out list of the last frames' values that keeps its storage: the chaser replays
// the hero's moves a few frames late, and a frame's push and pop allocate nothing once it has grown.
template <class T>
class DelayLine {
  public:
    void push_back(const T& v) { items_.push_back(v); }
    const T& front() const { return items_[head_]; }
    void pop_front() {
        if (++head_ * 2 >= items_.size()) {
            items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
            head_ = 0;
        }
    }
    size_t size() const { return items_.size() - head_; }
    void clear() {
        items_.clear();
        head_ = 0;
    }

  private:
    std::vector<T> items_;
    size_t head_ = 0;
};

class EnemyController : public platform::BehaviourT<EnemyController> {
  public:
    static constexpr int kExecutionOrder = -20;  // after the main screen (-100), before the hero (-10)

    EnemyController() = default;

    ZT_REFLECT(EnemyController, ZT_FIELD(numEditSpeed), ZT_READ(mesRunAniNow), ZT_READ(mesRunAniOld),
               ZT_FIELD(detalPoint), ZT_FIELD(timeDelayFollow), ZT_FIELD(playAudio),
               ZT_FIELD(speedMoveNearFar), ZT_FIELD(pointZNear), ZT_FIELD(pointZFar), ZT_FIELD(pointX),
               ZT_READ(oldDistanceEnemy), ZT_READ(mesMoveNearFar), ZT_READ(overGame), ZT_READ(pointNewEnemy),
               ZT_READ(speedMove), ZT_READ(pointFinalMove), ZT_READ(sightCheckMove),
               ZT_GETTER(recorded, RecordedCount), ZT_GETTER(meshShown, MeshShown), ZT_CALL(ReStart),
               ZT_CALL(SetNearFarPoint), ZT_CALL(ShowMesh), ZT_CALL(HideMesh))

    // Clips (names in the chaser's clip table).
    std::string aniRun, aniJump, aniFall, aniStan, aniAttack, aniIdleStart, aniRunStart;
    float numEditSpeed = 0.75f;
    StatusHero mesRunAniNow = StatusHero::run, mesRunAniOld = StatusHero::run;
    platform::Vec3 detalPoint{0, 0, 0};
    platform::ObjectRef pointShow;
    int timeDelayFollow = 10;
    bool playAudio = true;
    DelayLine<platform::Vec3> stepHero;
    DelayLine<StatusHero> aniHero;
    int speedMoveNearFar = 15;
    float pointZNear = 0, pointZFar = 0;
    float pointX = 0;
    int oldDistanceEnemy = 1;
    bool mesMoveNearFar = false;
    bool overGame = false;
    platform::ObjectRef myHero;  // the hero's object
    platform::Vec3 pointNewEnemy{0, 0, 0};
    float speedMove = 1;
    float pointFinalMove = 1;
    int sightCheckMove = 1;

    static EnemyController* Instance();
    static void ResetStatics() { instance_ = nullptr; }

    void ReStart(bool firstStart);
    void SetNearFarPoint(bool newPointX);
    void ShowMesh();
    void HideMesh();
    void CallAniNew(const std::string& clip, StatusHero action, bool loop, float speedMore, float speedAdd,
                    float maxSpeed);
    // Plays a menu clip; returns its length at that speed (0 when missing).
    float CallAniMenu(const std::string& clip, float speed);

    int RecordedCount() const { return static_cast<int>(stepHero.size()); }
    bool MeshShown() const { return meshShown_; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

  private:
    RunningHero* Hero() const;
    platform::Vec3 HeroPosition() const;
    void StartNearFar();
    void RunNearFar();
    void PlayVoice(const std::vector<std::string>& lines);
    platform::Animation* Player() const;
    bool meshShown_ = true;
    static inline EnemyController* instance_ = nullptr;  // set while it lives (Awake to OnDestroy)
};

// DogController: the companion dog. It mirrors the hero's actions with its own animations: the
// hero's rules ask for a named animation at a speed after a delay.
class DogController : public platform::BehaviourT<DogController> {
  public:
    DogController() = default;
    ZT_REFLECT(DogController, ZT_READ(AnimName), ZT_READ(Speed), ZT_GETTER(playing, PlayingNow),
               ZT_CALL(PlayDogAnim))

    std::string AnimName;
    float Speed = 1;

    static DogController* Instance();
    static void ResetStatics() { instance_ = nullptr; }

    void PlayDogAnim(std::string name, float speed, float delay);
    // Scheduled by name: plays the stored animation at the stored speed.
    void PlayAnimNow();
    std::string PlayingNow() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    static inline DogController* instance_ = nullptr;  // set while it lives (Awake to OnDestroy)
};

// The chaser and its dog as content gives them.
struct ChaserSettings {
    float pointX = -2, pointZNear = -4, pointZFar = -30;
    int timeDelayFollow = 10;
    int speedMoveNearFar = 15;
    float numEditSpeed = 0.75f;
    bool playAudio = true;
    std::string aniRun = "Run", aniJump = "Jump", aniFall = "Fall", aniStan = "Stand", aniAttack = "Attack",
                aniIdleStart = "Idle", aniRunStart = "RunStart";
    // Every clip named above with its length in seconds (a clip without a length is refused).
    std::vector<std::pair<std::string, float>> clipLengths;
    bool clipLoop(const std::string& name) const {
        return name == aniRun || name == aniIdleStart || name == aniRunStart;
    }
    // The dog's clips with their lengths.
    std::vector<std::pair<std::string, float>> dogClips;
};
struct ChaserSettingsLoad {
    std::optional<ChaserSettings> value;
    std::string error;  // one line naming the file and the field
};
ChaserSettingsLoad LoadChaserSettings(const std::string& path);

// Builds the chaser ("Chaser": a figure with its clips) under parent (null: a scene root) and
// returns its controller. It stays hidden at its far place until ReStart.
EnemyController& AddChaser(platform::Scene& scene, const ChaserSettings& settings,
                           platform::GameObject* parent = nullptr);
// Builds the dog ("Dog") under parent at a local position and returns its controller.
DogController& AddDog(platform::Scene& scene, const ChaserSettings& settings, platform::GameObject* parent,
                      platform::Vec3 localPosition);

}  // namespace zentharo
