/*
 * Presents a new best score: the number counts up while a display copy of the selected hero slides
 * into view, until a tap or Escape moves on. CallStart fills the texts, makes the copy and starts
 * the looping sound; Update then moves the copy and turns Escape into TapToContinue. TapToContinue
 * stops that sound and passes the page to CheckNextPageGameOver.
 */
#include "game/flow/PageHighScore.h"

#include "game/flow/EffectUpScore.h"
#include "game/flow/ModulesFlow.h"
#include "game/lang/LangText.h"
#include "game/run/HeroController.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "game/world/WorldServices.h"
#include "platform/Engine.h"
#include "platform/ui/Ui.h"

namespace zentharo {

using platform::GameObject;

namespace {

void SetText(const platform::ObjectRef& ref, const std::string& text) {
    GameObject* o = ref.Get();
    if (auto* label = o ? o->GetComponent<platform::Label>() : nullptr) {
        label->text = text;
        label->fontRole = platform::FontRole::A;
    }
}

}  // namespace

std::span<const platform::NamedOp> PageHighScore::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(PageHighScore, CallStart),
                                            ZT_OP(PageHighScore, TapToContinue)};
    return ops;
}

void PageHighScore::CallStart() {
    // Update ignores Escape during this same frame, so the press that was down when the page
    // opened does not also close it.
    startFrame_ = engine().time().frameCount();
    Service<TaskService>().HandleTask(24, 1, 1);
    SetText(textTitleHighScore, lang::LangText("otherNewHighScore"));
    SetText(textTapToContinue, lang::LangText("otherTapContinue"));
    if (GameObject* text = textHighScore.Get())
        if (auto* effect = text->GetComponent<EffectUpScore>()) effect->StartEffect(Modules::totalScore);
    platform::Scene& scene = engine().scene();
    // Opening the page again replaces the copy of last time; without this a second model would
    // stay on the page.
    if (GameObject* old = myHero.Get()) scene.Destroy(old);
    myHero = {};
    GameObject* page = Modules::containHighScore.Get();
    for (const platform::ObjectRef& t : Modules::listHeroUse) {
        GameObject* original = t.Get();
        auto* hero = original ? original->GetComponent<HeroController>() : nullptr;
        // The first entry whose idHero equals codeHeroUse is copied; with no match the page opens
        // without a model.
        if (!hero || hero->idHero != Modules::codeHeroUse) continue;
        GameObject* model = scene.Instantiate(*original, page, false);
        auto* copy = model->GetComponent<HeroController>();
        // A model to look at: no body, no run.
        copy->SetupShowMenu(1);
        copy->SetEnabled(false);
        // With the default values the copy has 6 units to cover at 6 per second, so it arrives
        // after about a second.
        model->SetPosition(pointBeginHero);
        model->SetRotation(platform::QuatFromEuler(angleBeginHero));
        model->SetLocalScale(scaleHero);
        model->SetActive(true);
        copy->CallAniMenu(copy->aniIdleMenu, 1, true);
        myHero = model;
        break;
    }
    if (!Modules::audioBGOpenBox.empty())
        ModulesSound::PlayAudioClipLoop(Modules::audioBGOpenBox, &gameObject(), true, true);
}

void PageHighScore::TapToContinue() {
    GameObject* page = Modules::containHighScore.Get();
    // A call that arrives while the page is hidden changes nothing.
    if (!page || !page->activeInHierarchy()) return;
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
    ModulesSound::StopAudioClipLoop(&gameObject());
    ModulesFlow::CheckNextPageGameOver(page);
}

void PageHighScore::Update() {
    if (GameObject* model = myHero.Get())
        model->SetPosition(
            platform::MoveTowards(model->position(), pointShowHero, speedMove * engine().time().deltaTime()));
    if (engine().time().frameCount() != startFrame_ && engine().input().KeyDown(platform::Key::Escape))
        TapToContinue();
}

}  // namespace zentharo
