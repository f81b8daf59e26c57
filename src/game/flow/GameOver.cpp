// The end of a run: settling it (trials, track position, best score, wallet, week score) exactly
// once whichever way it ends, the end through the result pages (HandleGameOver), the end straight
// back to the menu (save-me timeout, home from the pause dialog), the first-play bonus and the
// online win message that the key dialog routes to.
#include <algorithm>

#include "game/flow/ModulesFlow.h"
#include "game/flow/PageMainGame.h"
#include "game/flow/PageRefs.h"
#include "game/lang/LangText.h"
#include "game/run/HeroController.h"
#include "game/run/items/ModulesItems.h"
#include "game/state/Modules.h"
#include "game/world/TerrainController.h"
#include "platform/Engine.h"
#include "platform/anim/Animation.h"

namespace zentharo {

using platform::GameObject;

namespace {

void OpenWithTrigger(const platform::ObjectRef& ref) {
    GameObject* o = ref.Get();
    if (!o) return;
    o->SetActive(true);
    if (auto* a = o->GetComponent<platform::Animator>(); a && a->table()) a->SetTrigger("TriOpen");
}

// The character of the run: the trial when one is in use, else the selected one.
GameObject* CurrentCharacterTemplate() {
    const std::string& code =
        Modules::codeHeroTrying.empty() ? Modules::codeHeroUse : Modules::codeHeroTrying;
    for (const platform::ObjectRef& t : Modules::listHeroUse) {
        GameObject* o = t.Get();
        auto* hero = o ? o->GetComponent<HeroController>() : nullptr;
        if (hero && hero->idHero == code) return o;
    }
    return nullptr;
}

}  // namespace

bool ModulesFlow::SettleRun() {
    PageMainGame* page = PageMainGame::Find();
    if (!page || page->runIdNow == 0 || page->runIdSettled == page->runIdNow) return false;
    page->runIdSettled = page->runIdNow;
    ModulesItems::ResetTrialItems();
    if (engine_) TerrainController::UpdateIndexRunTerrain(*engine_);
    if (scorePlayer > totalScore) {
        totalScore = scorePlayer;
        SaveScore();
    }
    totalCoin = platform::SaturatingAdd32(totalCoin, coinPlayer);
    SaveCoin();
    // The week's best is recorded (and posted) here too: a run that never crashed (home from the
    // pause dialog) has no other chance to.
    page->UpdateScoreNow();
    return true;
}

void ModulesFlow::HandleGameOver() {
    const bool newBest = scorePlayer > totalScore;
    if (!SettleRun()) return;
    showScorePlay = true;
    if (!newBest) {
        CheckNextPageGameOver(containMainGame.Get());
        return;
    }
    GameObject* page = containHighScore.Get();
    GameObject* controller = page ? page->FindPath("MainCamera") : nullptr;
    if (!controller) {
        CheckNextPageGameOver(containMainGame.Get());
        return;
    }
    ShowObject(containMainGame, false);
    page->SetActive(true);
    controller->SendMessage("CallStart");
}

void ModulesFlow::ReturnToMenuAfterRun(GameObject* dialog) {
    if (engine_) engine_->time().SetTimeScale(1);
    SettleRun();
    if (dialog) dialog->SetActive(false);
    autoTapPlay = false;
    if (PageMainGame* page = PageMainGame::Find()) page->ResetGame();
}

void ModulesFlow::ShowBonusFirst() {
    // The bonus is marked as given before it is paid: a quit between the two writes must not pay
    // it again after the next crash.
    bonusFirst = 1;
    SaveBonusWinFirst();
    totalCoin = platform::SaturatingAdd32(totalCoin, 5000);
    SaveCoin();
    if (std::find(listSkisUnlock.begin(), listSkisUnlock.end(), codeSkisReward) == listSkisUnlock.end()) {
        listSkisUnlock.push_back(codeSkisReward);
        SaveListSkisUnlock();
    }
    if (bonusFirstBox) {
        OpenWithTrigger(bonusFirstBox);
        return;
    }
    // No box to close: the run goes on as its close button would take it.
    if (winRunning != 0)
        ShowMessageWinRunning();
    else
        HandleGameOver();
}

void ModulesFlow::ShowMessageWinRunning() {
    if (PageMainGame* page = PageMainGame::Find()) ShowObject(page->containUIPlay, false);
    const char* key = "topTopYourself";
    if (winRunning == 2) key = "topTopFriend";
    if (winRunning == 3) key = "topTopCountry";
    if (winRunning == 4) key = "topTopWorld";
    ShowMessageWinLose(0, "", 0, "(" + lang::LangText(key) + ")");
    GameObject* box = resultOnlineBox.Get();
    GameObject* parent = parentResultOnline.Get();
    if (!box || !parent || !engine_) {
        // Without the online result dialog the run goes on to its result pages.
        winRunning = 0;
        HandleGameOver();
        return;
    }
    if (GameObject* old = modelResultOnline.Get()) engine_->scene().Destroy(old);
    modelResultOnline = {};
    if (GameObject* original = CurrentCharacterTemplate()) {
        GameObject* model = engine_->scene().Instantiate(*original, parent, false);
        if (auto* hero = model->GetComponent<HeroController>()) {
            hero->SetupShowMenu(1);
            hero->SetEnabled(false);
        }
        model->SetLocalPosition(Vec3(0));
        model->SetLocalRotation(platform::kIdentityQuat);
        model->SetLocalScale(Vec3(1.25f));
        model->SetActive(true);
        modelResultOnline = model;
    }
    parent->SetActive(true);
    box->SetActive(true);
}

}  // namespace zentharo
