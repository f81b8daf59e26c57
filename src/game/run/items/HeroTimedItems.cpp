// HeroController: the timed power-ups on the ground: the hoverboard (its start from the control,
// its end by timer, boat or crash), sneakers, the magnet's running modes, the score multiplier
// and double coins; ending a power-up's timer panel; and ending everything at once.
#include <algorithm>

#include "game/run/HeroController.h"
#include "game/run/RunWorld.h"
#include "game/run/items/Equipment.h"
#include "game/run/items/ItemRules.h"
#include "game/run/items/ModulesItems.h"
#include "game/run/items/PanelShowUseItem.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "game/world/pickups/ModulesModels.h"
#include "platform/Engine.h"

namespace zentharo {

using platform::GameObject;

namespace {

// The panel icon of a board: its entry in the board icons, else the common hoverboard icon.
std::string BoardIcon(const GameObject* board) {
    const SkisController* skis = equipment::SkisOf(board);
    if (skis)
        for (const IconHoverBuy& icon : Modules::listIcon)
            if (icon.code == skis->idSkis) return icon.icon;
    return ModulesItems::IconItem(0);
}

}  // namespace

// ---- hoverboard --------------------------------------------------------------------------

void HeroController::UseSkis() {
    // These checks come before anything is spent, shown or counted, so a refused press uses up no
    // board and makes no panel.
    if (!GuideAllowsHoverboard()) return;
    if (Modules::statusGame != StatusGame::play || Modules::lockControll || Modules::useBonus ||
        Modules::useTemple || Modules::useBoat || !CheckAniAllowSkis() || Modules::totalSkis < 1)
        return;
    UpdateGuide(GuideAction::useHoverboard);
    PlaySound(Modules::audioUpSkis);
    engine().device().Haptic(1);

    // A board held in mySkis takes precedence over the one EffectiveSkis picks. The same object
    // gives both the panel's icon and the model attached below.
    GameObject* board = mySkis ? mySkis.Get() : equipment::EffectiveSkis();
    // The panel comes before the count goes down because its number is drawn as totalSkis - 1.
    // With 3 boards it shows 2, which is what totalSkis becomes just below; in the other order it
    // would show 1.
    ModulesItems::SetPanelShowItem(TypeItems::hoverboard, BoardIcon(board));
    Modules::useSkis = true;
    // A board used is a board spent, at once: a quit in the ride must not give it back.
    Modules::totalSkis = std::max(0, Modules::totalSkis - 1);
    Modules::SaveSkis();
    items::ReportTasks(items::kHoverboardUseTasks);

    Attach(board, "Skis");
    // The attached model is fetched back by its name, and the speed and the hoverbike flag are
    // read from it. If none is found, skis is null, the speed bonus is 0 and the ordinary call
    // clip plays.
    skisNow = ModulesModels::GetModelUseItem(&gameObject(), "Skis");
    const SkisController* skis = equipment::SkisOf(skisNow.Get());
    Modules::speedPercentSkis = skis ? skis->speedPercent : 0;

    // Only the two ground modes change. A running magnet moves to the combined mode, so that
    // either item can later end alone and leave the other's mode in place.
    if (typeAniRun == TypeAniRun::runNormal)
        typeAniRun = TypeAniRun::runSkis;
    else if (typeAniRun == TypeAniRun::runMagnet)
        typeAniRun = TypeAniRun::runSkisMagnet;
    if (skis && skis->isHoverbike) {
        RemoveSpeedSlow();
        SetAniRunBasic();
    } else {
        CallAniNew(aniCallSkis, TypeAniRun::callSkis, false, 1, 0, -1);
    }
    ResetDown(false, false);
}

// Ends the board and the boat alike, since both give up the speed bonus and the model references
// here. setAni puts the running mode and clip back, and finish reports the hoverboard's end tasks.
// The timer panel is not closed here: DropSkisPending and EndAllItems do that themselves.
void HeroController::RemoveSkisItem(bool setAni, bool finish) {
    if (finish) items::ReportTasks(items::kHoverboardEndTasks);
    Modules::useSkis = false;
    if (Modules::useBoat) {
        Modules::useBoat = false;
        RunWorld::StopBoatSpray();
        ModulesSound::StopAudioClipLoop(Modules::containMainGame.Get());
        if (Modules::showDownBoat == 0) RunWorld::CloseGuideOverlay();
    }
    Modules::speedPercentSkis = 0;
    ModulesModels::RemoveModelUseItem(&gameObject(), "Skis");
    skisNow = {};
    boatNow = {};
    skisHide = {};
    if (setAni) {
        if (typeAniRun == TypeAniRun::runSkisMagnet)
            typeAniRun = TypeAniRun::runMagnet;
        else if (typeAniRun == TypeAniRun::runSkis)
            typeAniRun = TypeAniRun::runNormal;
        // The mode above changes even in mid-air, but the clip restarts only when the jump is over
        // and a basic run clip is playing, so a jump or another clip is not cut short.
        if (doneJumpHero && CheckAniRunBasic()) {
            SetAniRunBasic();
            RunWorld::PlayDogAnim("Run", 1.5f, 0);
        }
    }
    ResetDown(false, true);
}

// A board whose time ran out in the air goes at the latest when the next jump starts.
void HeroController::DropSkisPending() {
    PanelShowUseItem* panel = ModulesItems::FindPanelShowItem(TypeItems::hoverboard);
    // LastTime needs a count at or past totalTime and no close under way, so a board with time
    // left keeps running and a panel already closing is left to finish.
    if (!panel || !panel->LastTime()) return;
    // The board is ended here, end tasks included, so the panel is told false below; with true it
    // would end the same power-up again at its next step.
    if (Modules::useSkis) RemoveSkisItem(true, true);
    panel->RemovePanel(false);
}

// ---- sneakers, magnet, multiplier, double coins ----------------------------------------

void HeroController::RemovePowerItem() {
    Modules::usePower = false;
    ModulesModels::RemoveModelUseItem(&gameObject(), "ShoeLeft");
    ModulesModels::RemoveModelUseItem(&gameObject(), "ShoeRight");
    // The flag and both shoes go in every case. Only the return to the run clip is held back
    // during the bonus, the temple, a jump or another clip.
    if (Modules::useBonus || Modules::useTemple || !doneJumpHero || !CheckAniRunBasic()) return;
    SetAniRunBasic();
    if (typeAniRun == TypeAniRun::runNormal) RunWorld::PlayDogAnim("Run", 1.5f, 0);
}

// Moves a mode to its twin with the magnet, the reverse of the switch in RemoveMagnetItem. A mode
// that already has the magnet, or has no twin, returns at once, so taking a second magnet does not
// restart the run clip.
void HeroController::SetAniAddMagnet() {
    switch (typeAniRun) {
        case TypeAniRun::runNormal:
            typeAniRun = TypeAniRun::runMagnet;
            break;
        case TypeAniRun::runSkis:
            typeAniRun = TypeAniRun::runSkisMagnet;
            break;
        case TypeAniRun::runRocket:
            typeAniRun = TypeAniRun::runRocketMagnet;
            break;
        case TypeAniRun::runCable:
            typeAniRun = TypeAniRun::runCableMagnet;
            break;
        case TypeAniRun::runJetBall:
            typeAniRun = TypeAniRun::runJetBallMagnet;
            break;
        default:
            return;
    }
    // The magnet variant of the run clip (board, boat and broom variants included), unless a
    // jump or another clip is playing.
    if (CheckAniRunBasic()) SetAniRunBasic();
    ResetDown(false, false);
}

void HeroController::RemoveMagnetItem(bool setAni) {
    Modules::useMagnet = false;
    ModulesModels::RemoveModelUseItem(&gameObject(), "Magnet");
    if (!setAni) return;
    const TypeAniRun before = typeAniRun;
    // The two ground modes change back only when the jump is over, while the rocket, cable and jet
    // ball modes change at once.
    switch (typeAniRun) {
        case TypeAniRun::runMagnet:
            if (doneJumpHero) typeAniRun = TypeAniRun::runNormal;
            break;
        case TypeAniRun::runSkisMagnet:
            if (doneJumpHero) typeAniRun = TypeAniRun::runSkis;
            break;
        case TypeAniRun::runRocketMagnet:
            typeAniRun = TypeAniRun::runRocket;
            break;
        case TypeAniRun::runCableMagnet:
            typeAniRun = TypeAniRun::runCable;
            break;
        case TypeAniRun::runJetBallMagnet:
            typeAniRun = TypeAniRun::runJetBall;
            break;
        default:
            break;
    }
    // Comparing with the mode on entry keeps the run clip from restarting when the switch changed
    // nothing.
    if (typeAniRun != before && CheckAniRunBasic()) SetAniRunBasic();
    ResetDown(false, false);
}

void HeroController::RemoveXPointItem() {
    // The multiplier returns to its base plus the secret box's bonus, not to 1: 5 and 29 give 34.
    // The test also lets EndAllItems call this without asking first, as nothing is recomputed when
    // no multiplier runs.
    if (Modules::useXPoint) {
        Modules::xPointPlayer = items::SaturatingAdd(Modules::countScoreUse, Modules::xPointSecretBox);
        Modules::UpdateXPointText();
    }
    Modules::useXPoint = false;
}

void HeroController::UseDoubleCoin() {
    Modules::useDouble = true;
    // The holder is emptied first, so a second pickup replaces the text instead of stacking
    // another on it. A language index outside textDiamond only leaves the text out; the panel and
    // the music still start.
    if (GameObject* parent = Modules::parentTextEffect.Get()) {
        engine().scene().DestroyChildren(parent);
        const int language = Modules::indexLanguage;
        GameObject* text = language >= 0 && static_cast<size_t>(language) < Modules::textDiamond.size()
                               ? Modules::textDiamond[static_cast<size_t>(language)].Get()
                               : nullptr;
        if (text) engine().scene().Instantiate(*text, parent, false)->SetActive(true);
    }
    ModulesItems::SetPanelShowItem(TypeItems::doubleCoin, ModulesItems::IconItem(7));
    RunWorld::PlayMusic(Modules::audioDiamondFrenzy);
}

// setAudio brings the run music back in place of the track UseDoubleCoin started; with false the
// music is left to the caller.
void HeroController::RemoveDoubleCoinItem(bool setAudio) {
    Modules::useDouble = false;
    if (setAudio) RunWorld::PlayRunMusic(useBag);
}

void HeroController::RemoveProgress(TypeItems codeItem, bool handleContent) {
    ModulesItems::RemovePanelShowItem(codeItem, handleContent);
}

// The panels are only marked here and close at their next step, so the effects are ended directly
// below instead of waiting for them. With withClips false, the board and magnet leave the running
// mode as it is and double coins leaves the music alone.
void HeroController::EndAllItems(bool withClips) {
    for (TypeItems kind :
         {TypeItems::hoverboard, TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint, TypeItems::jetpack,
          TypeItems::hoverbike, TypeItems::jetball, TypeItems::doubleCoin})
        RemoveProgress(kind, true);
    // finish is false, so a board ended this way does not report the hoverboard's end tasks.
    if (Modules::useSkis || Modules::useBoat) RemoveSkisItem(withClips, false);
    if (Modules::usePower) {
        if (withClips) {
            RemovePowerItem();
        } else {
            // RemovePowerItem has no switch for its clip change, so the same flag and models are
            // cleared here without it.
            Modules::usePower = false;
            ModulesModels::RemoveModelUseItem(&gameObject(), "ShoeLeft");
            ModulesModels::RemoveModelUseItem(&gameObject(), "ShoeRight");
        }
    }
    if (Modules::useMagnet) RemoveMagnetItem(withClips);
    RemoveXPointItem();
    if (Modules::useCable) RemoveCableItem(withClips);
    if (Modules::useRocket) RemoveRocketItem(withClips);
    if (Modules::useJumper) RemoveJumperItem(withClips);
    if (Modules::useJetBall) RemoveJetBallItem(withClips);
    if (Modules::useDouble) RemoveDoubleCoinItem(withClips);
}

}  // namespace zentharo
