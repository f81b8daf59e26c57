/*
 * Turns the distance the track moved in a frame into score and feeds the result to the tasks,
 * praise texts, counter, world-best display and opponent panel. Update decides whether the frame
 * counts, then StepScore runs the stages in order, raising Modules::scorePlayer first because the
 * later stages compare against it. The stages share their state through Modules, and one-shot
 * flags keep a passed threshold from firing again. The opponent lists work as stacks: the last
 * entry is the opponent being chased, and the one before it comes next.
 */
#include "game/world/score/TerrainScore.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "game/lang/LangText.h"
#include "game/state/SaveKeys.h"
#include "game/world/SpeedModel.h"
#include "game/world/WorldServices.h"
#include "platform/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace zentharo {

using platform::GameObject;

namespace {

// Gives null both for an unset reference and for an object without a label, so callers skip the
// display and the scoring goes on.
platform::Label* LabelOf(const platform::ObjectRef& ref) {
    GameObject* o = ref.Get();
    return o ? o->GetComponent<platform::Label>() : nullptr;
}

platform::Label* ChildLabel(GameObject* parent, std::string_view name) {
    GameObject* o = Modules::GetChildObject(parent, name);
    return o ? o->GetComponent<platform::Label>() : nullptr;
}

platform::Picture* ChildPicture(GameObject* parent, std::string_view name) {
    GameObject* o = Modules::GetChildObject(parent, name);
    return o ? o->GetComponent<platform::Picture>() : nullptr;
}

// Halves go to the even number (the default rounding mode of the floating-point unit).
double RoundHalfEvenWide(double v) {
    // 2.5 becomes 2 and 3.5 becomes 4, where std::round would give 3 and 4.
    return std::nearbyint(v);
}

std::string Upper(std::string text) {
    // The cast to unsigned char is needed because std::toupper is undefined for negative values
    // other than EOF, which a signed char can hold for non-ASCII bytes.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string RoundedText(double v) {
    return fmt::format("{:.0f}", RoundHalfEvenWide(v));
}

struct TaskGoal {
    int task;
    float maxValue;
};
// Every score point counts towards these tasks.
constexpr TaskGoal kScoreTasks[] = {{1, 1000},     {8, 2000},      {16, 6000},    {47, 100000},
                                    {52, 50000},   {58, 250000},   {71, 500000},  {78, 250000},
                                    {85, 50000},   {109, 80000},   {123, 50000},  {140, 120000},
                                    {142, 500000}, {148, 1500000}, {157, 2000000}};
constexpr TaskGoal kBoatTask{98, 60000};
constexpr TaskGoal kNoDiamondTasks[] = {{13, 500},  {36, 1000},  {72, 1500},
                                        {81, 2000}, {111, 4000}, {143, 12000}};
constexpr TaskGoal kNoJumpTasks[] = {{82, 5000}, {102, 10000}, {134, 15000}, {158, 25000}};
constexpr TaskGoal kNoItemTask{153, 120000};

}  // namespace

std::string FormatScoreLabel(float score) {
    const double rounded = RoundHalfEvenWide(static_cast<double>(score));
    std::string digits = fmt::format("{:.0f}", rounded);
    // A small negative score such as -0.3 rounds to negative zero, which prints as "-0" and would
    // be padded to "000000-0".
    if (digits == "-0") digits = "0";
    // The size test also protects the unsigned subtraction, which would wrap to a huge count for
    // more than eight digits.
    if (digits.size() < 8) digits.insert(0, 8 - digits.size(), '0');
    return digits;
}

TerrainController* TerrainScore::Track() const {
    return gameObject().GetComponent<TerrainController>();
}

void TerrainScore::ResetScoreRun() {
    indexMarkPoint = 0;
    // Clearing the flag and showing the panel belong together: StepWorldBest hides the panel once
    // and returns early for as long as the flag is set.
    changeScoreTop = false;
    if (GameObject* text = Modules::textWorldScore.Get())
        if (GameObject* panel = text->parent()) panel->SetActive(true);
}

void TerrainScore::Update() {
    // Cleared ahead of the checks, so a frame that adds no score reads 0 and not the previous
    // frame's increase.
    lastIncrease = 0;
    const TerrainController* track = Track();
    if (!track || !track->IsLive()) return;
    // The track's own gate for its move: a run going on, no bonus transition covering it, chunks
    // laid and no crossroads turn this frame.
    const StatusGame status = Modules::statusGame;
    if (status != StatusGame::play && status != StatusGame::bonusEffect) return;
    // The overlay blocks scoring only while it is visible and runAffterDownBonus is not yet set.
    if (GameObject* overlay = Modules::panelBGEffectBonus.Get();
        overlay && overlay->activeInHierarchy() && !Modules::runAffterDownBonus)
        return;
    if (track->listShowTerrain.empty() || Modules::runCrossroads) return;
    if (Modules::gameGuide == "YES" || track->runFront < 0) return;
    StepScore(track->distanceFrame);
}

bool TerrainScore::CheckSpeedMarks() {
    return SpeedModel::CheckSpeedMarks(indexMarkPoint);
}

void TerrainScore::StepScore(float d) {
    const TerrainController* track = Track();
    // Without a track the factor is 1, so a direct call still scores. For example, a distance of
    // 0.5 with pointBySpeed 2 and xPointPlayer 3 adds 3 points.
    const float pointBySpeed = track ? track->pointBySpeed : 1.0f;
    // 1. Score.
    const float inc = d * pointBySpeed * static_cast<float>(Modules::xPointPlayer);
    Modules::scorePlayer += inc;
    lastIncrease = inc;

    // 2. Speed marks, one per frame at most.
    CheckSpeedMarks();

    // 3. Task progress.
    for (const TaskGoal& g : kScoreTasks) Service<TaskService>().HandleTask(g.task, inc, g.maxValue);
    if (Modules::useBoat) Service<TaskService>().HandleTask(kBoatTask.task, inc, kBoatTask.maxValue);
    // HandleTask above takes this frame's increase, while HandleTaskStay takes the whole total
    // since the counter was last cleared. Each counter must therefore be raised before its tasks
    // are told.
    countScoreNoDiamond += inc;
    for (const TaskGoal& g : kNoDiamondTasks)
        Service<TaskService>().HandleTaskStay(g.task, countScoreNoDiamond, g.maxValue);
    countScoreNoJump += inc;
    for (const TaskGoal& g : kNoJumpTasks)
        Service<TaskService>().HandleTaskStay(g.task, countScoreNoJump, g.maxValue);
    countScoreNoItem += inc;
    Service<TaskService>().HandleTaskStay(kNoItemTask.task, countScoreNoItem, kNoItemTask.maxValue);

    // 4. Praise texts.
    StepPraise(inc);

    // 5. Score counter.
    if (platform::Label* label = LabelOf(Modules::textScorePlay))
        label->text = FormatScoreLabel(Modules::scorePlayer);

    // 6. World's best, then 7. the next opponent.
    StepWorldBest();
    // Both this step and StepWorldBest can set winRunning. Running last, this one's value replaces
    // the 4 when both happen in one frame.
    StepOpponent();
}

void TerrainScore::ShowPraise(const Modules::RefList& templates, bool& flag) {
    // Set before the template is looked up, so a missing template uses up the threshold and is not
    // tried again every frame.
    flag = true;
    GameObject* parent = Modules::parentTextEffect.Get();
    const auto index = static_cast<size_t>(std::max(0, Modules::indexLanguage));
    // One template per language; a list without the current language shows nothing.
    GameObject* original = index < templates.size() ? templates[index].Get() : nullptr;
    if (!parent || !original) return;
    // Removes a praise text that is still showing, so two never overlap under the parent.
    engine().scene().DestroyChildren(parent);
    GameObject* copy = engine().scene().Instantiate(*original, parent, false);
    if (copy) copy->SetActive(true);
}

// Shows at most one praise per frame. Normal running compares the total score with four
// thresholds; the bonus road compares its own running total with two.
void TerrainScore::StepPraise(float inc) {
    const float score = Modules::scorePlayer;
    if (!Modules::useBonus) {
        struct Candidate {
            bool* flag;
            int32_t threshold;
            const Modules::RefList* templates;
        };
        const Candidate candidates[] = {
            {&Modules::mesNormalTextGood, Modules::scoreNormalTextGood, &Modules::textGood},
            {&Modules::mesNormalTextAwesome, Modules::scoreNormalTextAwesome, &Modules::textAwesome},
            {&Modules::mesNormalTextPerfect, Modules::scoreNormalTextPerfect, &Modules::textPerfect},
            {&Modules::mesNormalTextExellent, Modules::scoreNormalTextExellent, &Modules::textExcellent},
        };
        // Only the first praise not yet shown is considered, which keeps them in order. With
        // thresholds of 100 and 200, a jump from 90 to 250 shows the first praise now and the
        // second on the next frame.
        for (const Candidate& c : candidates) {
            if (*c.flag) continue;
            if (score >= static_cast<float>(c.threshold)) ShowPraise(*c.templates, *c.flag);
            break;
        }
        return;
    }
    Modules::scoreBonusRoadRun += inc;
    const float bonus = Modules::scoreBonusRoadRun;
    // Perfect is looked at only on a frame that begins with Awesome already shown, so one large
    // step cannot fire both.
    if (!Modules::mesBonusTextAwesome) {
        if (bonus >= static_cast<float>(Modules::scoreBonusTextAwesome))
            ShowPraise(Modules::textAwesome, Modules::mesBonusTextAwesome);
    } else if (!Modules::mesBonusTextPerfect) {
        if (bonus >= static_cast<float>(Modules::scoreBonusTextPerfect))
            ShowPraise(Modules::textPerfect, Modules::mesBonusTextPerfect);
    }
}

void TerrainScore::StepWorldBest() {
    const float score = Modules::scorePlayer;
    const auto top = static_cast<float>(Modules::scoreTop);
    // A tie does not count as passing the world's best. With a best of 5000, a score of 4200 shows
    // "800" and a score of 5000 shows "0".
    if (score <= top) {
        const double left = static_cast<double>(top) - static_cast<double>(score);
        if (left >= 0)
            if (platform::Label* label = LabelOf(Modules::textWorldScore)) label->text = RoundedText(left);
        return;
    }
    if (changeScoreTop) return;
    // Everything below happens once per run, until ResetScoreRun clears the flag.
    changeScoreTop = true;
    Service<LeaderboardService>().LoadImageTop(Modules::fbLinkAvatar);
    const std::string saved = engine().store().GetString(std::string(savekey::kCodeCountry), "");
    Modules::flagTop = Modules::GetIconFlag(saved.empty() ? "Null" : saved);
    // With a best of 0 the picture and flag are still updated, but there was no record to win.
    if (Modules::scoreTop > 0) Modules::winRunning = 4;
    if (GameObject* text = Modules::textWorldScore.Get())
        if (GameObject* panel = text->parent()) panel->SetActive(false);
}

void TerrainScore::StepOpponent() {
    GameObject* panel = Modules::panelHighScoreNow.Get();
    // A hidden panel stops the whole step, including the friend check, so friends passed meanwhile
    // stay on the list.
    if (!panel || !panel->activeInHierarchy()) return;
    const float score = Modules::scorePlayer;
    // A friend overtaken.
    if (!Modules::fbHighFriend.empty() && Modules::fbHighFriend.back() <= score) {
        // One friend is removed per frame; several passed at once are counted over the following
        // frames.
        Modules::fbHighFriend.pop_back();
        Service<TaskService>().HandleTask(80, 1, 1);
        Service<TaskService>().HandleTask(105, 1, 2);
    }
    // Nothing is beaten before the run has scored (a fresh profile's best is 0).
    if (score <= 0) return;
    platform::Picture* avatar = ChildPicture(panel, "Avatar");
    // Read before the panel moves on to the next opponent, because the effect must show the one
    // just passed.
    const std::string picture = avatar && !avatar->sprite.empty() ? avatar->sprite : Modules::iconAvatarNull;
    platform::Label* name = ChildLabel(panel, "TextHighScore");
    // With no opponents listed, totalScoreNow is the final mark to pass, and reaching it closes
    // the panel.
    if (Modules::fbHighScore.empty()) {
        if (Modules::totalScoreNow <= score) {
            // A first run has no best to beat: no chip for it.
            if (Modules::totalScoreNow > 0) CreateEffectAvatar(picture, lang::LangText("playHighScore"));
            panel->SetActive(false);
            Modules::winRunning = 1;
        }
        return;
    }
    if (Modules::totalScoreNow <= score) {
        CreateEffectAvatar(picture, name ? name->text : std::string());
        const size_t n = Modules::fbHighScore.size();
        // The last opponent closes the panel. Otherwise the entry before the last becomes the
        // target: with fbHighScore 9000, 5000, 3000, totalScoreNow 3000 and a score of 3100, the
        // target becomes 5000 and the 3000 is popped below.
        if (n < 2) {
            panel->SetActive(false);
            Modules::winRunning = Modules::countryEnemy == 1 ? 3 : 2;
        } else {
            // The placeholder replaces the passed opponent's picture until the next one has
            // loaded.
            if (avatar) avatar->sprite = Modules::iconAvatarNull;
            if (Modules::fbAvatarEnemy.size() >= 2)
                LoadImage(Modules::fbAvatarEnemy[Modules::fbAvatarEnemy.size() - 2]);
            if (name && Modules::fbNameEnemy.size() >= 2)
                name->text = Upper(Modules::fbNameEnemy[Modules::fbNameEnemy.size() - 2]);
            Modules::totalScoreNow = Modules::fbHighScore[n - 2];
        }
        // Popped only after the size - 2 reads above, which would otherwise skip an opponent. The
        // three lists may differ in length, so each is checked for itself.
        if (!Modules::fbAvatarEnemy.empty()) Modules::fbAvatarEnemy.pop_back();
        if (!Modules::fbNameEnemy.empty()) Modules::fbNameEnemy.pop_back();
        Modules::fbHighScore.pop_back();
        return;
    }
    // Reached only while the target is still ahead: a target of 5000 and a score of 3100 show
    // "1900".
    if (platform::Label* distance = LabelOf(Modules::textHighScore))
        distance->text =
            RoundedText(static_cast<double>(Modules::totalScoreNow) - static_cast<double>(score));
}

void TerrainScore::CreateEffectAvatar(const std::string& picture, const std::string& name) {
    const double now = engine().time().time();
    // Effects start at least 0.2 seconds apart; a call that comes sooner is dropped, not queued.
    if (now - static_cast<double>(oldTimeEffect) < 0.2) return;
    oldTimeEffect = static_cast<float>(now);
    GameObject* original = effectAvatar.Get();
    if (!original) return;
    GameObject* copy = engine().scene().Instantiate(*original, containEffectAvatar.Get(), false);
    if (!copy) return;
    copy->SetActive(true);
    if (platform::Picture* p = ChildPicture(copy, "Avatar")) p->sprite = picture;
    if (platform::Label* l = ChildLabel(copy, "TextHighScore")) l->text = name;
    engine().scene().Destroy(copy, 1);
}

void TerrainScore::LoadImage(const std::string& url) {
    const double now = engine().time().time();
    // oldTimeLoad starts at -0.2, so a request made at time 0 already passes this check.
    if (now - static_cast<double>(oldTimeLoad) < 0.2) return;
    oldTimeLoad = static_cast<float>(now);
    Service<LeaderboardService>().LoadImageEnemy(url);
}

// ---- praise text -------------------------------------------------------------------------

void PraiseText::Start() {
    if (GameObject* group = Modules::parentShowHide.Get()) group->SetActive(false);
    engine().scene().Destroy(&gameObject(), lifeTime);
}

// Restoring the group here also covers a text removed before its lifeTime is over, as when
// ShowPraise clears the parent for the next one.
void PraiseText::OnDisable() {
    if (GameObject* group = Modules::parentShowHide.Get()) group->SetActive(true);
}

}  // namespace zentharo
