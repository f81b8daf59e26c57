/*
 * Moves a chaser along the hero's recorded path with a delay, plays clips on a dog, and loads the
 * settings from which both are built. Each active Update queues the hero's position and status
 * and, once enough are held, takes the oldest pair for the chaser's x, y and animation. Its z is
 * separate: a change of Modules::distanEnemy starts a move between pointZNear and pointZFar.
 * ReStart empties the queues and measures the offset to the hero, so Modules::mainCharacter has to
 * be set before it. LoadChaserSettings validates the file, and AddChaser and AddDog turn the
 * result into scene objects.
 */
#include "game/world/EnemyController.h"

#include <cmath>

#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "game/world/Looks.h"
#include "game/world/RunningHero.h"
#include "game/world/SettingsJson.h"
#include "platform/Engine.h"
#include "platform/anim/Animation.h"
#include "platform/render/Shape.h"

namespace zentharo {

using platform::GameObject;
using platform::Vec3;

// ---- chaser ------------------------------------------------------------------------------

EnemyController* EnemyController::Instance() {
    return instance_;
}

void EnemyController::Awake() {
    instance_ = this;
}

void EnemyController::OnDestroy() {
    // The test matters when a newer chaser has already registered itself: destroying the older one
    // must not clear the newer entry.
    if (instance_ == this) instance_ = nullptr;
}

// Falls back to Modules::mainCharacter while myHero is empty, so it also works before ReStart. The
// result is null when there is no object or it has no RunningHero.
RunningHero* EnemyController::Hero() const {
    GameObject* o = myHero.Get();
    if (!o) o = Modules::mainCharacter.Get();
    return o ? o->GetComponent<RunningHero>() : nullptr;
}

// Without a hero this gives the origin, so callers that must tell the two apart check Hero()
// first.
Vec3 EnemyController::HeroPosition() const {
    GameObject* o = myHero.Get();
    if (!o) o = Modules::mainCharacter.Get();
    return o ? o->position() : Vec3(0);
}

platform::Animation* EnemyController::Player() const {
    return gameObject().GetComponent<platform::Animation>();
}

void EnemyController::ReStart(bool firstStart) {
    overGame = false;
    stepHero.clear();
    aniHero.clear();
    myHero = Modules::mainCharacter;
    // The chaser is placed before detalPoint is measured, since the offset depends on the new
    // position. With pointX at 1 and the hero at x 0 the offset is 1, and a hero later recorded at
    // x 3 is replayed at x 4.
    SetNearFarPoint(true);
    if (GameObject* hero = myHero.Get()) detalPoint = gameObject().position() - hero->position();
    if (!firstStart)
        CallAniNew(aniRun, StatusHero::run, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

// Puts the chaser straight at its near or far depth, without a move. A distance of 1 means
// pointZNear and visible, 2 means pointZFar and hidden. With newPointX false the current x is
// kept.
void EnemyController::SetNearFarPoint(bool newPointX) {
    RunningHero* hero = Hero();
    const Vec3 now = gameObject().position();
    const float y = hero ? HeroPosition().y : now.y;
    const Vec3 p(newPointX ? pointX : now.x, y, Modules::distanEnemy > 1 ? pointZFar : pointZNear);
    gameObject().SetPosition(p);
    // Update writes x and y from pointNewEnemy each time, so without this line the chaser would
    // jump back to its old place.
    pointNewEnemy = p;
    if (Modules::distanEnemy < 2)
        ShowMesh();
    else
        HideMesh();
}

// Does nothing during a bonus or temple stretch, whereas HideMesh works at any time. meshShown_
// changes only when the parts were really switched.
void EnemyController::ShowMesh() {
    if (Modules::useBonus || Modules::useTemple) return;
    Modules::ShowHideParts(&gameObject(), true);
    meshShown_ = true;
}

void EnemyController::HideMesh() {
    Modules::ShowHideParts(&gameObject(), false);
    meshShown_ = false;
}

// The action is recorded even when there is no player or clip. The speed is numEditSpeed *
// speedMore + speedAdd, capped by maxSpeed unless that is -1: 1.2 * 1 + 0.5 gives 1.7, which a cap
// of 1.5 lowers to 1.5.
void EnemyController::CallAniNew(const std::string& clip, StatusHero action, bool loop, float speedMore,
                                 float speedAdd, float maxSpeed) {
    mesRunAniNow = action;
    platform::Animation* player = Player();
    if (!player || clip.empty()) return;
    float speed = numEditSpeed * speedMore + speedAdd;
    if (maxSpeed != -1 && speed > maxSpeed) speed = maxSpeed;
    player->Play(clip, speed, loop);
}

// Returns how long the clip will take at this speed, so a length of 2 at speed 0.5 gives 4. It
// returns 0 if nothing was played; refusing speeds of 0 or less also keeps the division valid.
// mesRunAniNow is left alone.
float EnemyController::CallAniMenu(const std::string& clip, float speed) {
    platform::Animation* player = Player();
    if (!player || !player->HasClip(clip) || speed <= 0) return 0;
    player->Play(clip, speed);
    return player->ClipLength(clip) / speed;
}

void EnemyController::PlayVoice(const std::vector<std::string>& lines) {
    if (!playAudio || Modules::useBonus || Modules::useTemple) return;
    // One line per language; a table short of the current language says nothing.
    const int i = Modules::indexLanguage;
    if (i < 0 || static_cast<size_t>(i) >= lines.size() || lines[static_cast<size_t>(i)].empty()) return;
    ModulesSound::PlayAudioClipFree(lines[static_cast<size_t>(i)], false);
}

// Reads oldDistanceEnemy, which Update sets to the new distance just before the call. The speed is
// taken once here, so a later change of Modules::speedGame does not alter a move under way.
void EnemyController::StartNearFar() {
    speedMove = Modules::speedGame * static_cast<float>(speedMoveNearFar);
    if (oldDistanceEnemy >= 2) {
        PlayVoice(Modules::audioPoFar);
        pointFinalMove = pointZFar;
        sightCheckMove = -1;
    } else {
        PlayVoice(Modules::audioPoNear);
        pointFinalMove = pointZNear;
        sightCheckMove = 1;
        // Coming near, the chaser is shown before it moves; going far, it stays visible until
        // RunNearFar has brought it to the end.
        ShowMesh();
    }
    mesMoveNearFar = true;
}

void EnemyController::RunNearFar() {
    if (!mesMoveNearFar) return;
    const Vec3 p = gameObject().position();
    const float dt = engine().time().deltaTime();
    gameObject().SetPosition(platform::MoveTowards(p, Vec3(p.x, p.y, pointFinalMove), speedMove * dt));
    // sightCheckMove makes one test serve both directions. Heading for -5 from -8 gives 3 * 1,
    // still to go; heading for -20 from -12 gives -8 * -1 = 8, also still to go. Zero or less
    // means the target is reached.
    if ((pointFinalMove - gameObject().position().z) * static_cast<float>(sightCheckMove) <= 0) {
        mesMoveNearFar = false;
        if (sightCheckMove < 0) HideMesh();
    }
}

void EnemyController::Update() {
    const StatusGame state = Modules::statusGame;
    // Nothing is recorded while the game is paused or in a menu, so the delay is counted in active
    // frames and not in time.
    if (engine().time().timeScale() == 0 || state == StatusGame::menu || state == StatusGame::start ||
        state == StatusGame::pause)
        return;
    RunningHero* hero = Hero();
    if (!hero) return;
    const bool over = state == StatusGame::over;

    stepHero.push_back(HeroPosition());
    aniHero.push_back(hero->HeroStatus());
    // With timeDelayFollow at 10, nine frames only fill the queues and the tenth replays the first
    // entry. From then on one pair goes in and one comes out per frame, so the chaser stays nine
    // frames behind.
    if (static_cast<int>(stepHero.size()) >= timeDelayFollow) {
        Vec3 replay = stepHero.front() + detalPoint;
        // After the game is over, x comes from the hero's PointBeforeMove and not from the
        // recorded path.
        if (over) replay.x = hero->PointBeforeMove().x;
        pointNewEnemy.x = replay.x;
        pointNewEnemy.y = replay.y;
        mesRunAniNow = aniHero.front();
        stepHero.pop_front();
        aniHero.pop_front();
    }

    // overGame lets the closing animation start only once; ReStart clears it. fallC plays the
    // attack clip once, while fallA and fallB loop aniStan. Other statuses leave the flag unset,
    // so the test is repeated next frame.
    if ((over || state == StatusGame::stop) && !overGame) {
        if (hero->HeroStatus() == StatusHero::fallC) {
            CallAniNew(aniAttack, mesRunAniNow, false, 1, 0, -1);
            overGame = true;
        } else if (hero->HeroStatus() == StatusHero::fallA || hero->HeroStatus() == StatusHero::fallB) {
            CallAniNew(aniStan, mesRunAniNow, true, 1, 0, -1);
            overGame = true;
        }
    }

    // A distance of 0 starts no move and leaves the remembered value as it was.
    if (Modules::distanEnemy != oldDistanceEnemy && Modules::distanEnemy != 0) {
        oldDistanceEnemy = Modules::distanEnemy;
        StartNearFar();
    }
    RunNearFar();

    // The position is read again after RunNearFar; an earlier copy would undo this frame's step in
    // z.
    const Vec3 p = gameObject().position();
    gameObject().SetPosition(Vec3(pointNewEnemy.x, pointNewEnemy.y, p.z));

    if (mesRunAniNow != mesRunAniOld && state == StatusGame::play) {
        switch (mesRunAniNow) {
            case StatusHero::fall:
                CallAniNew(aniFall, mesRunAniNow, false, 1, 0, -1);
                break;
            case StatusHero::jump:
                CallAniNew(aniJump, mesRunAniNow, false, 1, 0, -1);
                break;
            case StatusHero::run:
                CallAniNew(aniRun, mesRunAniNow, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
                break;
            default:
                break;
        }
        // Statuses without a clip of their own are remembered too, so a return to run counts as a
        // change and starts the run clip again.
        mesRunAniOld = mesRunAniNow;
    }

    if (!over) {
        platform::Animation* player = Player();
        // Covers a clip that ends while its status lasts, such as a jump longer than its clip.
        if (player && !player->IsPlaying()) {
            if (mesRunAniNow == StatusHero::jump)
                CallAniNew(aniJump, mesRunAniNow, false, 1, 0, -1);
            else if (mesRunAniNow == StatusHero::run)
                CallAniNew(aniRun, mesRunAniNow, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
        }
    }
}

// ---- dog ---------------------------------------------------------------------------------

DogController* DogController::Instance() {
    return instance_;
}

std::span<const platform::NamedOp> DogController::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(DogController, PlayAnimNow)};
    return ops;
}

void DogController::Awake() {
    instance_ = this;
}

void DogController::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void DogController::Start() {
    PlayDogAnim("Barking", 0.6f, 0);
}

// The name and speed are stored first because PlayAnimNow reads them when it runs. The pending
// call is cancelled, or it would play the new clip at the time set for the old one. A delay of 0
// or less plays at once.
void DogController::PlayDogAnim(std::string name, float speed, float delay) {
    AnimName = std::move(name);
    Speed = speed;
    CancelInvoke("PlayAnimNow");
    if (delay > 0)
        Invoke("PlayAnimNow", delay);
    else
        PlayAnimNow();
}

void DogController::PlayAnimNow() {
    if (auto* player = gameObject().GetComponent<platform::Animation>()) player->Play(AnimName, Speed);
}

// An empty string means that nothing is playing or there is no player.
std::string DogController::PlayingNow() const {
    auto* player = gameObject().GetComponent<platform::Animation>();
    return player && player->IsPlaying() ? player->CurrentClip() : std::string();
}

// ---- content -----------------------------------------------------------------------------

namespace {

// A missing key is accepted and leaves `out` as it was; a table that is present replaces it whole.
// An entry such as "Run": 0 is refused, with the clip's name in the error path.
bool ClipTable(settings_json::Reader& r, const char* key, std::vector<std::pair<std::string, float>>& out) {
    if (!r.doc.contains(key)) return true;
    const auto& j = r.doc[key];
    if (!j.is_object()) return r.Fail(key, "expected an object of clip lengths");
    out.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!it.value().is_number() || !(it.value().get<double>() > 0))
            return r.Fail(std::string(key) + "/" + it.key(), "expected a length above 0");
        out.emplace_back(it.key(), static_cast<float>(it.value().get<double>()));
    }
    return true;
}

bool HasLength(const std::vector<std::pair<std::string, float>>& table, const std::string& name) {
    for (const auto& [clip, length] : table)
        if (clip == name) return true;
    return false;
}

}  // namespace

ChaserSettingsLoad LoadChaserSettings(const std::string& path) {
    settings_json::Reader r{path, {}, {}};
    ChaserSettings s;
    if (!r.Open()) return {std::nullopt, r.error};
    // The checks are chained with &&, so the first failure ends the chain and its message is the
    // one returned.
    bool ok = r.Keys({"note", "pointX", "pointZNear", "pointZFar", "timeDelayFollow", "speedMoveNearFar",
                      "numEditSpeed", "playAudio", "aniRun", "aniJump", "aniFall", "aniStan", "aniAttack",
                      "aniIdleStart", "aniRunStart", "clipLengths", "dogClips"}) &&
              r.Number("pointX", s.pointX, -100, 100) && r.Number("pointZNear", s.pointZNear, -1000, 0) &&
              r.Number("pointZFar", s.pointZFar, -1000, 0) &&
              r.Whole("timeDelayFollow", s.timeDelayFollow, 1, 600) &&
              r.Whole("speedMoveNearFar", s.speedMoveNearFar, 1, 1000) &&
              r.Number("numEditSpeed", s.numEditSpeed, 0, 100) && r.Text("aniRun", s.aniRun) &&
              r.Text("aniJump", s.aniJump) && r.Text("aniFall", s.aniFall) && r.Text("aniStan", s.aniStan) &&
              r.Text("aniAttack", s.aniAttack) && r.Text("aniIdleStart", s.aniIdleStart) &&
              r.Text("aniRunStart", s.aniRunStart) && ClipTable(r, "clipLengths", s.clipLengths) &&
              ClipTable(r, "dogClips", s.dogClips);
    if (ok && r.doc.contains("playAudio")) {
        if (!r.doc["playAudio"].is_boolean())
            ok = r.Fail("playAudio", "expected true or false");
        else
            s.playAudio = r.doc["playAudio"].get<bool>();
    }
    if (!ok) return {std::nullopt, r.error};
    // Equal depths are refused as well. RunNearFar relies on this order: its direction signs
    // assume that near lies at a larger z than far, as with -5 and -20.
    if (s.pointZFar >= s.pointZNear) return {std::nullopt, path + ": /pointZFar: expected behind pointZNear"};
    // Each clip named for the chaser needs a length in clipLengths; an empty name is allowed, and
    // CallAniNew skips it.
    for (const std::string* clip :
         {&s.aniRun, &s.aniJump, &s.aniFall, &s.aniStan, &s.aniAttack, &s.aniIdleStart, &s.aniRunStart})
        if (!clip->empty() && !HasLength(s.clipLengths, *clip))
            return {std::nullopt, path + ": /clipLengths: clip \"" + *clip + "\" has no length"};
    return {s, {}};
}

EnemyController& AddChaser(platform::Scene& scene, const ChaserSettings& settings, GameObject* parent) {
    GameObject* root = scene.CreateObject("Chaser", parent);
    auto* player = root->AddComponent<platform::Animation>();
    for (const auto& [clip, length] : settings.clipLengths)
        player->SetClip(clip, length, settings.clipLoop(clip));
    AddFigureBody(scene, *root, MakeLook(kLookChaser, platform::Vec4(0.15f, 0.25f, 0.6f, 1)),
                  Vec3(0, 1.5f, 0), Vec3(1.6f, 3.0f, 1.0f));
    auto* chaser = root->AddComponent<EnemyController>();
    chaser->pointX = settings.pointX;
    chaser->pointZNear = settings.pointZNear;
    chaser->pointZFar = settings.pointZFar;
    chaser->timeDelayFollow = settings.timeDelayFollow;
    chaser->speedMoveNearFar = settings.speedMoveNearFar;
    chaser->numEditSpeed = settings.numEditSpeed;
    chaser->playAudio = settings.playAudio;
    chaser->aniRun = settings.aniRun;
    chaser->aniJump = settings.aniJump;
    chaser->aniFall = settings.aniFall;
    chaser->aniStan = settings.aniStan;
    chaser->aniAttack = settings.aniAttack;
    chaser->aniIdleStart = settings.aniIdleStart;
    chaser->aniRunStart = settings.aniRunStart;
    root->SetPosition(Vec3(settings.pointX, 0, settings.pointZFar));
    // Hiding comes after AddFigureBody so that the body is already there to be hidden. It matches
    // the starting place at pointZFar.
    chaser->HideMesh();
    return *chaser;
}

DogController& AddDog(platform::Scene& scene, const ChaserSettings& settings, GameObject* parent,
                      Vec3 localPosition) {
    GameObject* root = scene.CreateObject("Dog", parent);
    root->SetLocalPosition(localPosition);
    auto* player = root->AddComponent<platform::Animation>();
    // Only the clip named "Run" is registered as looping.
    for (const auto& [clip, length] : settings.dogClips) player->SetClip(clip, length, clip == "Run");
    AddFigureBody(scene, *root, MakeLook(kLookDog, platform::Vec4(0.55f, 0.35f, 0.2f, 1)), Vec3(0, 0.5f, 0),
                  Vec3(0.5f, 1.0f, 1.2f));
    return *root->AddComponent<DogController>();
}

}  // namespace zentharo
