// PageMainGame in the menu: building the menu scene (the character on its stand), the trick
// jumps, the counts and their "+N" effects, the badge, and the menu buttons.
#include <algorithm>

#include <fmt/format.h>

#include "game/flow/FlowServices.h"
#include "game/flow/PageMainGame.h"
#include "game/flow/PageRefs.h"
#include "game/run/HeroController.h"
#include "game/run/items/Equipment.h"
#include "game/run/items/WornModels.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "game/world/EnemyController.h"
#include "platform/Engine.h"
#include "platform/anim/Animation.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Ui.h"

namespace zentharo {

using platform::GameObject;
using platform::ObjectRef;
using platform::Vec3;

namespace {

// Gives null both when the reference no longer leads to an object and when the object has no hero
// controller, so the scans below can skip such entries instead of failing on them.
const HeroController* TemplateHero(const ObjectRef& ref) {
    GameObject* o = ref.Get();
    return o ? o->GetComponent<HeroController>() : nullptr;
}

// The catalogue is whatever listHeroUse holds right now. The match is on each template's idHero,
// so an entry without a controller can never make a code count as known.
bool InCatalogue(const std::string& code) {
    for (const ObjectRef& t : Modules::listHeroUse)
        if (const HeroController* h = TemplateHero(t); h && h->idHero == code) return true;
    return false;
}

bool Owned(const std::string& code) {
    return std::find(Modules::listHeroUnlock.begin(), Modules::listHeroUnlock.end(), code) !=
           Modules::listHeroUnlock.end();
}

// Returns the template itself, not a copy, so the caller must instantiate it before changing
// anything. If two templates share an idHero, the earlier one in listHeroUse wins.
GameObject* TemplateFor(const std::string& code) {
    for (const ObjectRef& t : Modules::listHeroUse)
        if (const HeroController* h = TemplateHero(t); h && h->idHero == code) return t.Get();
    return nullptr;
}

}  // namespace

// ---- the menu scene --------------------------------------------------------------------------

void PageMainGame::CreateCharacters() {
    platform::Scene& scene = engine().scene();
    // The camera's parent and the hero below both take their height from pointHeroTerrain, so the
    // two move together when the terrain height changes.
    if (GameObject* cam = parentCam.Get()) cam->SetLocalPosition(Vec3(0, Modules::pointHeroTerrain, 0));
    // The old hero goes and the reference is cleared before a new one is chosen. If no template
    // turns up further down, mainCharacter stays empty rather than pointing at a destroyed object.
    if (GameObject* old = Modules::mainCharacter.Get()) scene.Destroy(old);
    Modules::mainCharacter = {};

    // The character used is one of the catalogue that the player owns; otherwise the first owned
    // one there, and the selection follows.
    if (!InCatalogue(Modules::codeHeroUse) || !Owned(Modules::codeHeroUse)) {
        std::string chosen;
        for (const std::string& code : Modules::listHeroUnlock)
            if (InCatalogue(code)) {
                chosen = code;
                break;
            }
        // With no owned character in the catalogue, the first template is taken even though it is
        // not owned, so the menu still has someone to show. With an empty catalogue chosen stays
        // empty and the selection is left as it was.
        if (chosen.empty())
            if (const HeroController* first =
                    Modules::listHeroUse.empty() ? nullptr : TemplateHero(Modules::listHeroUse.front()))
                chosen = first->idHero;
        // The save happens only for a real change. When the fallback is the very character already
        // selected, nothing is logged or written.
        if (!chosen.empty() && chosen != Modules::codeHeroUse) {
            engine().log().Info(fmt::format(
                "Main screen: character \"{}\" is not owned or not in the catalogue; using \"{}\"",
                Modules::codeHeroUse, chosen));
            Modules::codeHeroUse = chosen;
            Modules::SaveBodyHero();
        }
    }
    // A trial character must be in the catalogue but need not be owned. An unknown trial code is
    // dropped here, so the lookup below falls back to the selected character.
    if (!Modules::codeHeroTrying.empty() && !InCatalogue(Modules::codeHeroTrying))
        Modules::codeHeroTrying.clear();
    // A trial takes precedence for the copy that is built, while codeHeroUse keeps the player's
    // own selection.
    GameObject* original =
        TemplateFor(Modules::codeHeroTrying.empty() ? Modules::codeHeroUse : Modules::codeHeroTrying);
    if (original) {
        GameObject* hero = scene.Instantiate(*original, Modules::containMainGame.Get(), false);
        hero->SetActive(true);
        hero->SetPosition(Vec3(-1.44f, Modules::pointHeroTerrain + 3, -2));
        hero->SetRotation(platform::QuatFromEuler(Vec3(0, 180, 0)));
        Modules::mainCharacter = hero;
        auto* controller = hero->GetComponent<HeroController>();
        // Falls back to 0 when the copy has no controller, so the value of the previous character
        // does not linger.
        Modules::speedPercentHero = controller ? controller->speedPercent : 0;
        if (controller) {
            // The gear the run will use: the board (its trial first), the jetpack, the boat.
            controller->mySkis = equipment::EffectiveSkis();
            controller->myJetpack = equipment::EffectiveJetpack();
            controller->myBoat = equipment::EffectiveBoat();
            // The menu hero stands on the board; the play tap takes it off.
            if (!hero->FindDescendant("Skis")) items::WearModel(*hero, controller->mySkis.Get(), "Skis");
            PlayMenuStance(*controller);
            // The menu copy does not run: its controller waits for the play tap.
            controller->SetEnabled(false);
        }
        // A time equal to the curve's length means no jump is under way, because StepTrickJump
        // moves the hero only while timeRunJump is below it. Starting from 0 would make the new
        // hero jump at once.
        timeRunJump = CurveLength();
        mesFakeJump = false;
        originPointJump = hero->position().y;
        // A jump booked for the previous hero may still be pending. Without this cancel, each
        // rebuild of the scene would add another one beside the one booked next.
        CancelInvoke("RunJumpIdleMenu");
        ScheduleTrickJump();
    } else {
        engine().log().Warning("Main screen: no character template to build the hero from");
    }
    CancelInvoke("HideCarPolice");
    // The car is copied once and then kept: later rebuilds just put it back in its place, whereas
    // the hero and the chaser are destroyed and copied anew.
    if (GameObject* car = policeCar.Get(); car && !carPolice)
        carPolice = scene.Instantiate(*car, Modules::containMainGame.Get(), false);
    if (GameObject* car = carPolice.Get()) {
        car->SetActive(true);
        car->SetLocalPosition(pointPoliceCar);
    }
    if (GameObject* hero = Modules::mainCharacter.Get(); hero && seaPath) {
        // The ray starts half a unit above the hero's position and looks up to 1000 units down, to
        // learn whether the ground under the menu is water.
        auto hit = engine().physics().Raycast(hero->position() + Vec3(0, 0.5f, 0), Vec3(0, -1, 0), 1000,
                                              platform::Scene::kAllLayers, true);
        if (hit && hit->gameObject && hit->gameObject->CompareTag("WaterSurface")) {
            // Like the car, the sea path is copied the first time it is needed and reused
            // afterwards.
            if (!seaPathUse)
                seaPathUse = scene.Instantiate(*seaPath.Get(), Modules::containMainGame.Get(), false);
            if (GameObject* sea = seaPathUse.Get()) {
                sea->SetActive(true);
                sea->SetLocalPosition(Vec3(0, 0, 0));
            }
        }
    }
    if (GameObject* old = createEnemyLeft.Get()) scene.Destroy(old);
    createEnemyLeft = {};
    if (GameObject* chaser = enemyLeft.Get()) {
        GameObject* copy = scene.Instantiate(*chaser, pointStartEnemyLeft, platform::kIdentityQuat,
                                             Modules::containMainGame.Get());
        copy->SetActive(true);
        // Stored before Chaser() is asked on the next line, since that call is meant to find this
        // very copy.
        createEnemyLeft = copy;
        if (EnemyController* e = Chaser()) e->CallAniMenu(e->aniIdleStart, 1);
        // The chaser gets its idle pose while active and is then hidden, so it is ready in place
        // but not seen when this method ends.
        copy->SetActive(false);
    }
}

// A board on trial decides ahead of the board in use, so the stance and the jump clip suit what
// the hero is trying out.
bool PageMainGame::BoardIsHoverbike() const {
    const std::string& board =
        Modules::codeSkisTrying.empty() ? Modules::codeSkisUse : Modules::codeSkisTrying;
    return std::find(Modules::listIDSkisHover.begin(), Modules::listIDSkisHover.end(), board) !=
           Modules::listIDSkisHover.end();
}

void PageMainGame::PlayMenuStance(HeroController& hero) {
    hero.CallAniMenu(BoardIsHoverbike() ? hero.aniRunCable : hero.aniRunSkis, 1, true);
}

// The wait is drawn between timeRanJump.x and timeRanJump.y, 5 to 15 by default. StepTrickJump
// books the next jump when the clip of the current one ends, so jumps do not overlap.
void PageMainGame::ScheduleTrickJump() {
    Invoke("RunJumpIdleMenu", engine().random().Range(timeRanJump.x, timeRanJump.y));
}

// The last point's time counts as the length, so the points must be in rising time order. An empty
// curve gives 0, and a jump then plays its clip without changing the height.
float PageMainGame::CurveLength() const {
    return curveJump.empty() ? 0 : curveJump.back().x;
}

float PageMainGame::CurveAt(float t) const {
    if (curveJump.empty()) return 0;
    if (t <= curveJump.front().x) return curveJump.front().y;
    for (size_t i = 1; i < curveJump.size(); ++i) {
        const platform::Vec2 a = curveJump[i - 1], b = curveJump[i];
        // By now t is past a.x, or an earlier step would have returned. Where two points share a
        // time, the earlier one's height applies at that exact moment and the later one's starts
        // the next segment.
        if (t <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (t - a.x) / (b.x - a.x) : b.y;
    }
    return curveJump.back().y;
}

void PageMainGame::RunJumpIdleMenu() {
    // Refused while the menu is hidden or a jump is still playing. A refusal books no further
    // jump.
    if (!containUIMenu || !containUIMenu->activeSelf() || mesFakeJump) return;
    HeroController* hero = Hero();
    if (!hero) return;
    const bool hoverbike = BoardIsHoverbike();
    if (!hoverbike) ModulesSound::PlayAudioClipFree(Modules::audioSkisJumpStart, false);
    hero->CallAniMenu(hoverbike ? hero->aniJumpCable : hero->aniJumpSkis, 1, false);
    // Two things start together here: the time at 0 starts the height curve, and mesFakeJump marks
    // the clip as playing.
    timeRunJump = 0;
    mesFakeJump = true;
    originPointJump = hero->gameObject().position().y;
}

// Height and clip run on separate clocks. The height follows the curve for its length, 0.8 by
// default, while mesFakeJump holds until the animation itself ends, whichever takes longer.
void PageMainGame::StepTrickJump(float dt) {
    HeroController* hero = Hero();
    if (!hero) return;
    GameObject& h = hero->gameObject();
    if (timeRunJump < CurveLength()) {
        Vec3 p = h.position();
        p.y = originPointJump + CurveAt(timeRunJump);
        h.SetPosition(p);
        timeRunJump += dt;
    }
    // The flag is tested first because the looping stance is not a jump: without it, the end of
    // another clip could restart the stance and book extra jumps.
    if (mesFakeJump && hero->CurrentClipEnded()) {
        mesFakeJump = false;
        PlayMenuStance(*hero);
        ScheduleTrickJump();
    }
}

// ---- counts and badge ------------------------------------------------------------------------

void PageMainGame::RefreshMenuCounts() {
    SetLabelText(textTotalSkis, std::to_string(Modules::totalSkis));
    SetLabelText(textTotalKeys, std::to_string(Modules::totalKey));
    SetLabelText(textTotalCoin, std::to_string(Modules::totalCoin));
}

void PageMainGame::EffectAddSkisKeys() {
    // Outside the menu the old values are left alone, so a gain made meanwhile is shown by the
    // next call in the menu.
    if (Modules::statusGame != StatusGame::menu) return;
    // The effect shows the difference since the last call: an old value of 3 and a total of 5 show
    // 2. The subtraction saturates, so extreme totals cannot wrap round to the wrong sign.
    if (Modules::totalSkis != oldValueSkis) {
        if (GameObject* at = parentSkis.Get())
            Modules::ShowPanelEffectAddPoint(platform::SaturatingSub32(Modules::totalSkis, oldValueSkis),
                                             at->position(), at, 0.3f);
        // Recorded even when there is no parent to show the effect at, so the same change is not
        // announced later.
        oldValueSkis = Modules::totalSkis;
    }
    if (Modules::totalKey != oldValueKeys) {
        if (GameObject* at = parentKey.Get())
            Modules::ShowPanelEffectAddPoint(platform::SaturatingSub32(Modules::totalKey, oldValueKeys),
                                             at->position(), at, 0.3f);
        oldValueKeys = Modules::totalKey;
    }
}

void PageMainGame::UpdateMyInfo() {
    const std::string saved = engine().store().GetString("CodeCountry", "");
    if (GameObject* flag = myFlag.Get())
        if (auto* p = flag->GetComponent<platform::Picture>())
            p->sprite = Modules::GetIconFlag(saved.empty() ? "Null" : saved);
    GameObject* panel = panelIconMe.Get();
    auto* badge = myBadge ? myBadge->GetComponent<platform::Picture>() : nullptr;
    // Below the first band the panel shows the empty shield.
    std::string now = Modules::GetBadgesSprite(platform::RoundHalfEven(Modules::totalScore));
    if (now.empty()) now = "IconBadge0";
    platform::Animator* anim = panel ? panel->GetComponent<platform::Animator>() : nullptr;
    // Must be worked out before the next line overwrites the sprite, or the badge would never
    // count as changed.
    const bool changed = badge && badge->sprite != now;
    if (badge) badge->sprite = now;
    // The first refresh plays the idle trigger even if the picture differs, since it merely fills
    // in the badge. After that, a changed badge plays TriPlay.
    if (anim && anim->table() && anim->IsLive())
        anim->SetTrigger(firstChangeBadge || !changed ? "TriIdle" : "TriPlay");
    firstChangeBadge = false;
}

// ---- menu buttons ----------------------------------------------------------------------------

void PageMainGame::OpenPage(ObjectRef page, std::string_view operation) {
    // A tap is ignored outside the menu or while a message is open, before any sound is played.
    if (Modules::statusGame != StatusGame::menu || !CheckNoMessageShow()) return;
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
    GameObject* root = page.Get();
    // A missing page must stop here, before the main screen is hidden, or the player would be left
    // with neither.
    if (!root) return;
    ShowObject(Modules::containMainGame, false);
    root->SetActive(true);
    // The operation goes to the page's "MainCamera" child, after the page is active. A page
    // without that child still opens but is told nothing.
    if (GameObject* controller = root->FindPath("MainCamera")) controller->SendMessage(operation);
}

// Unlike OpenPage, this leaves the main screen visible underneath. A dialog without an animator
// table is simply shown, with no opening trigger.
void PageMainGame::ShowDialog(const ObjectRef& dialog) {
    if (Modules::statusGame != StatusGame::menu || !CheckNoMessageShow()) return;
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
    if (GameObject* box = dialog.Get()) {
        box->SetActive(true);
        if (auto* a = box->GetComponent<platform::Animator>(); a && a->table()) a->SetTrigger("TriOpen");
    }
}

void PageMainGame::ButtonHeroClick() {
    OpenPage(Modules::containHeroConstruct, "CallStart");
}
void PageMainGame::ButtonShopClick() {
    OpenPage(Modules::containShopItem, "CallStart");
}
void PageMainGame::ButtonRankingClick() {
    OpenPage(Modules::containAchievement, "CallStart");
}
void PageMainGame::ButtonRankClick() {
    OpenPage(Modules::containRank, "CallStart");
}
// The wheel goes back to the menu when it is left; the button is usable only while a spin waits.
void PageMainGame::ButtonSpinWheel() {
    if (Modules::totalWheelSpin < 1 || Modules::statusGame != StatusGame::menu || !CheckNoMessageShow())
        return;
    // Set after the checks, so a refused tap does not change where the wheel returns to, and
    // before the page opens and receives its start call.
    Modules::nextPageWheelSpin = "MenuGame";
    OpenPage(Modules::containWheelSpin, "CallStart");
}

void PageMainGame::ButtonSettingClick() {
    // ShowDialog makes the same checks but does not report a refusal, so they are repeated here.
    // Otherwise a refused tap would still prepare the settings.
    if (!mesSetting || Modules::statusGame != StatusGame::menu || !CheckNoMessageShow()) return;
    ShowDialog(mesSetting);
    Service<SettingsService>().PrepareSettings();
}

void PageMainGame::ButtonRateMenuClick() {
    if (!rateBox || Modules::statusGame != StatusGame::menu || !CheckNoMessageShow()) return;
    ShowDialog(rateBox);
    rateBox->SendMessage("StartShowMessage");
}

// The free-reward dialogs start their cooldown step as they open.
void PageMainGame::ButtonSkisMenuClick() {
    // As with the settings, the checks come first so that a refused tap does not send
    // ShowMessageBox to a dialog that was not opened.
    if (!getSkisBox || !CheckNoMessageShow() || Modules::statusGame != StatusGame::menu) return;
    ShowDialog(getSkisBox);
    getSkisBox->SendMessage("ShowMessageBox");
}

void PageMainGame::ButtonKeyMenuClick() {
    if (!getKeysBox || !CheckNoMessageShow() || Modules::statusGame != StatusGame::menu) return;
    ShowDialog(getKeysBox);
    getKeysBox->SendMessage("ShowMessageBox");
}

void PageMainGame::ButtonViewAdsClick() {
    if (Modules::statusGame != StatusGame::menu) return;
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
    // Names the reward before the request goes out, so it is already in place whenever the ad
    // service answers.
    Modules::itemBonusViewAds = "Key";
    Service<AdsService>().RequestRewardedKeys();
}

void PageMainGame::CallReward(bool finished) {
    // The outcome is passed on unchanged, an unfinished ad included, leaving the decision to the
    // service.
    Service<MenuService>().RewardKeysSkis(finished);
}

void PageMainGame::ButtonMissionsClick() {
    ShowDialog(missionsBox);
}
void PageMainGame::ButtonChallengeClick() {
    ShowDialog(challengeBox);
}
void PageMainGame::ButtonTaskClick() {
    ShowDialog(listTaskBox);
}

void PageMainGame::ButtonRateClick(const std::string& url) {
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
    // An empty address still gives the button sound but opens nothing.
    if (!url.empty()) engine().device().OpenUrl(url);
}

void PageMainGame::ButtonShareFacebook() {
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
    Service<SettingsService>().ShareText();
}

void PageMainGame::ButtonInviteFacebook() {
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
    Service<SettingsService>().InviteFriends();
}

void PageMainGame::ReturnFromPage(bool play) {
    // Raised before the screen is shown or reset, so it already stands when either happens. After
    // a finished run ResetGame is called and CheckTapNow is not called directly here; in the other
    // case CheckTapNow is called at once.
    if (play) Modules::autoTapPlay = true;
    ShowObject(Modules::containMainGame, true);
    PageMainGame* page = Find();
    if (!page) return;
    if (Modules::statusGame == StatusGame::over)
        page->ResetGame();
    else if (play)
        page->CheckTapNow();
}

}  // namespace zentharo
