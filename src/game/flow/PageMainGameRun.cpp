// PageMainGame during a run: the pause and hoverboard controls, the hoverboard reminder, the
// score-booster meter, the opponent panel and the world-best picture, the missions panels, the
// key texts, the weekly score and the weekly reward.
#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "game/flow/FlowServices.h"
#include "game/flow/MessagePauseGame.h"
#include "game/flow/PageMainGame.h"
#include "game/flow/PageRefs.h"
#include "game/lang/LangText.h"
#include "game/run/HeroController.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "game/state/SaveKeys.h"
#include "game/world/WorldServices.h"
#include "platform/Engine.h"
#include "platform/anim/Animation.h"
#include "platform/ui/Ui.h"

namespace zentharo {

using platform::GameObject;
using platform::ObjectRef;
using platform::Vec3;

namespace {

// Each byte goes through unsigned char because std::toupper is undefined for negative values,
// which plain char gives for bytes above 127. In the default C locale only ASCII letters change,
// and the bytes of other UTF-8 letters pass through as they are.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Does nothing for a null object, a missing animator, one without a table or one that is not live,
// so callers can fire a trigger without checking first.
void Trigger(GameObject* o, std::string_view trigger) {
    if (!o) return;
    if (auto* a = o->GetComponent<platform::Animator>(); a && a->table() && a->IsLive())
        a->SetTrigger(trigger);
}

}  // namespace

// ---- controls ------------------------------------------------------------------------------

void PageMainGame::UseHoverboard() {
    // Only a run in progress with no dialog open takes the hoverboard (or its purchase offer):
    // a double tap or space in the menu must not open an offer that freezes the clock.
    if (!RunAcceptsControls()) return;
    // The offer opens only when no board is left and none is in use. With useSkis set the call
    // still goes to the hero, even at a total of 0.
    if (Modules::totalSkis < 1 && !Modules::useSkis) {
        Service<BuyButtonService>().OpenBuyHoverboard();
        return;
    }
    if (HeroController* hero = Hero()) hero->UseSkis();
}

void PageMainGame::ButtonPauseGameClick() {
    // The pause control works all through a run (the intro, flights, the bonus road's effect);
    // only the Escape key is limited to plain play.
    const StatusGame state = Modules::statusGame;
    if (state == StatusGame::menu || state == StatusGame::over || !CheckNoMessageShow()) return;
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
    GameObject* dialog = mesPauseGame.Get();
    if (!dialog) return;
    // The dialog is made active before the trigger is sent, since Trigger skips an animator that
    // is not live.
    dialog->SetActive(true);
    Trigger(dialog, "TriOpen");
    if (auto* pause = dialog->GetComponent<MessagePauseGame>()) pause->ShowMessageBox();
}

// Runs on its own clock: with oldTime 40 and timeShowWarning 12 nothing happens before time 52.
// The next wait is drawn and the clock restarted before the board count is looked at, so a
// reminder that does not apply is dropped until the next wait ends, not retried on the next step.
void PageMainGame::StepHoverboardReminder() {
    const double now = engine().time().time();
    if (now - static_cast<double>(oldTime) < static_cast<double>(timeShowWarning)) return;
    timeShowWarning = static_cast<float>(engine().random().Range(10, 30));
    oldTime = static_cast<float>(now);
    // No board to ride: a reminder would show a button that does nothing.
    if (Modules::useSkis || Modules::totalSkis >= 4 || Modules::totalSkis < 1) return;
    // Reached only with one to three boards in stock and none in use.
    GameObject* button = Modules::buttonHoverboard.Get();
    if (!button) return;
    button->SetActive(true);
    SetLabelText(textSkis, std::to_string(Modules::totalSkis));
    Trigger(button, "TriPlay");
}

// ---- the score-booster meter ---------------------------------------------------------------

void PageMainGame::RunEffectScoreBooster() {
    // The frame is switched on only together with a hidden meter. When the meter is already up, a
    // further booster just updates the lights, the needle and the hide timer.
    GameObject* meter = backgroundMeter.Get();
    if (meter && !meter->activeSelf()) {
        meter->SetActive(true);
        ShowObject(frameScorebooster, true);
    }
    if (meter) {
        GameObject* rowA = meter->child(0);
        GameObject* rowB = meter->child(1);
        for (size_t i = 0; i < 7; ++i) {
            // Light i is on while i is below countScoreUse - 1: a count of 1 lights none, 4 lights
            // the first three, and 8 lights all seven.
            const bool lit = static_cast<int>(i) < Modules::countScoreUse - 1;
            GameObject* a = rowA ? rowA->child(i) : nullptr;
            GameObject* b = rowB ? rowB->child(i) : nullptr;
            // Only a light that was off and is now due plays the change animation. One that is
            // already on takes the other branch, where it stays on without replaying it.
            if (lit && a && !a->activeSelf()) {
                a->SetActive(true);
                if (auto* anim = a->GetComponent<platform::Animator>(); anim && anim->table())
                    anim->Play("MeterEffectChangeRun");
            } else if (a) {
                a->SetActive(lit);
            }
            if (b) b->SetActive(lit);
        }
    }
    // A count of 2 is the zero position and each further step turns the needle by -26.6 degrees,
    // so a count of 5 gives -79.8. StepMeterNeedle does the turning; this only sets the target.
    angleArrowMeter = static_cast<float>(Modules::countScoreUse - 2) * -26.6f;
    Modules::UpdateSpeedScoreBooster();
    // Without the cancel, the hide left from an earlier booster would close the meter too soon.
    // The five seconds count from the latest one.
    CancelInvoke("HideBackgroundMeter");
    Invoke("HideBackgroundMeter", 5);
}

void PageMainGame::StepMeterNeedle(float dt) {
    GameObject* meter = backgroundMeter.Get();
    if (!meter || !meter->activeSelf()) return;
    GameObject* needle = meter->child(2);
    if (!needle) return;
    const platform::Quat target = platform::QuatFromEuler(Vec3(0, 0, angleArrowMeter));
    // Covers a share of the remaining turn on each step, so the needle slows as it nears the
    // target: at a dt of 0.02 it moves a tenth of what is left.
    needle->SetLocalRotation(platform::Slerp(needle->localRotation(), target, 5 * dt));
}

void PageMainGame::HideBackgroundMeter() {
    ShowObject(backgroundMeter, false);
}

void PageMainGame::BuyScoreBooster() {
    Service<BuyButtonService>().OpenBuyScoreBooster();
}

// ---- opponents and the world's best ---------------------------------------------------------

void PageMainGame::CheckAvatarEnemy() {
    if (Modules::statusGame == StatusGame::menu) return;
    // Scores may not have arrived yet, so an empty list is looked at again a second later. With
    // maxTime 3 the first three calls each wait and the fourth goes on without scores.
    if (Modules::fbHighScore.empty()) {
        ++Runtime;
        if (Runtime <= maxTime) {
            Invoke("CheckAvatarEnemy", 1);
            return;
        }
    }
    Runtime = 0;
    UpdateAvatarEnemy();
}

void PageMainGame::UpdateAvatarEnemy() {
    GameObject* panel = Modules::panelHighScoreNow.Get();
    if (panel) panel->SetActive(true);
    // The player's own total is the score to beat unless fbHighScore has entries; then its last
    // one replaces it below.
    Modules::totalScoreNow = Modules::totalScore;
    GameObject* nameObject = Modules::GetChildObject(panel, "TextHighScore");
    auto* name = nameObject ? nameObject->GetComponent<platform::Label>() : nullptr;
    // Name and score are both taken from the back of their lists, so the two lists must be kept in
    // the same order. With no opponent the label shows the player's name if an avatar is known,
    // else the high-score text.
    if (!Modules::fbHighScore.empty()) {
        if (name && !Modules::fbNameEnemy.empty()) name->text = Upper(Modules::fbNameEnemy.back());
        Modules::totalScoreNow = Modules::fbHighScore.back();
    } else if (name) {
        name->text = !Modules::fbMyAvatar.empty() ? Upper(Modules::fbName) : lang::LangText("playHighScore");
    }
}

void PageMainGame::UpdateAvatarTop() {
    if (!Modules::linkIconTop.empty()) {
        Service<LeaderboardService>().LoadImageTop(Modules::linkIconTop);
        Modules::flagTop = Modules::GetIconFlag(Modules::codeCountryTop);
        return;
    }
    // No picture link yet: tries again once a second, up to timeWaitTop times, before settling for
    // the player's own avatar or the blank one.
    if (runTimeWait < timeWaitTop) {
        ++runTimeWait;
        Invoke("UpdateAvatarTop", 1);
        return;
    }
    runTimeWait = 0;
    Modules::avatarTop = !Modules::fbMyAvatar.empty() ? Modules::fbMyAvatar : Modules::iconAvatarNull;
    const std::string saved = engine().store().GetString(std::string(savekey::kCodeCountry), "");
    // With no country code stored, the flag is looked up under the name "Null".
    Modules::flagTop = Modules::GetIconFlag(saved.empty() ? "Null" : saved);
}

// ---- missions, keys, the weekly score --------------------------------------------------------

void PageMainGame::ShowMissionsChallenge() {
    // Values are refreshed before a panel is shown, so it does not appear with old ones. Only the
    // challenge panel gets a timed hide here; the missions panel stays up.
    if (!Modules::dataMissionsUse.empty()) {
        Service<MissionService>().RefreshMissionsValues();
        ShowObject(Modules::panelMissions, true);
    }
    if (!Modules::dataChallengeUse.empty()) {
        Service<MissionService>().RefreshChallengeValues();
        ShowObject(Modules::panelChallenge, true);
        Invoke("AudoHideChallenge", 2);
    }
}

// Invoke finds this method by its name as text, so the spelling here and in ShowMissionsChallenge
// must change together.
void PageMainGame::AudoHideChallenge() {
    ShowObject(Modules::panelChallenge, false);
}

void PageMainGame::UpdateKeys() {
    SetLabelText(textTotalKeySave, std::to_string(Modules::totalKey));
}

void PageMainGame::UpdateNeedKeys(int total) {
    SetLabelText(textNeedKeys, lang::LangText("playKeyNeed") + " " + std::to_string(total));
}

void PageMainGame::UpdateScoreNow() {
    // Each mode keeps its own best. The best is raised before posting, so calling this again with
    // the same score posts nothing: a best of 500 and a score of 700 post once, and the next 700
    // is no longer greater.
    if (!Modules::playDogecoinMode) {
        if (Modules::scorePlayer > Modules::totalScoreWeek) {
            Modules::totalScoreWeek = Modules::scorePlayer;
            Service<LeaderboardService>().PostScore();
        }
    } else if (Modules::scorePlayer > Modules::totalScoreDoge) {
        Modules::totalScoreDoge = Modules::scorePlayer;
        Service<LeaderboardService>().PostScoreDC();
    }
}

// ---- the weekly reward -----------------------------------------------------------------------

void ClaimWeekReward(int rank) {
    // Indexed by rank - 1, so rank 2 pays 150000. StepWeekReward repeats this table for its
    // message, and the two must stay equal. The saturating add keeps a very large total from
    // wrapping round.
    static constexpr int32_t kCoins[] = {250000, 150000, 50000};
    if (rank < 1 || rank > 3) return;
    // Paid and saved at the claim: the message may never be seen if the game ends first.
    Modules::totalCoin = platform::SaturatingAdd32(Modules::totalCoin, kCoins[rank - 1]);
    Modules::SaveCoin();
    // Hands the rank to StepWeekReward, which shows the message on a later step.
    Modules::typeWeekReward = rank;
}

void PageMainGame::StepWeekReward() {
    const int rank = Modules::typeWeekReward;
    if (rank < 1 || rank > 3) return;
    static constexpr int32_t kCoins[] = {250000, 150000, 50000};
    // Cleared before the box is looked up, so one claim is announced at most once. No coins are
    // added here, as ClaimWeekReward has already paid them.
    Modules::typeWeekReward = 0;
    GameObject* box = mesWeekReward.Get();
    if (!box) return;
    box->SetActive(true);
    std::string detail = lang::LangText("menuDetailWeekReward");
    // Only the first question mark gives way to the amount; a text without one is shown unchanged.
    if (const size_t at = detail.find('?'); at != std::string::npos)
        detail.replace(at, 1, std::to_string(kCoins[rank - 1]));
    const std::string texts[] = {std::to_string(rank), lang::LangText("menuTitleWeekReward"), detail};
    // The texts go to children 1, 2 and 3 of the box in this order; child 0 is left alone.
    for (size_t i = 0; i < 3; ++i)
        if (GameObject* child = box->child(i + 1))
            if (auto* label = child->GetComponent<platform::Label>()) label->text = texts[i];
    Invoke("HideMesWeekReward", 10);
}

void PageMainGame::HideMesWeekReward() {
    ShowObject(mesWeekReward, false);
}

}  // namespace zentharo
