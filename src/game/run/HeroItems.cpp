// HeroController: what an item does to the hero once taken or bought: the dispatch by kind, the
// instant grants (hoverboards, boosters, head starts, boxes, wheel spins), the score multiplier,
// the secret box, the TNT coin loss, the speed arrow and the water ramp's jump. The timed
// power-ups, flights, rides and the special roads are in items/ and HeroRides.cpp.
#include <algorithm>
#include <climits>

#include "game/run/HeroController.h"
#include "game/run/RunWorld.h"
#include "game/run/items/Equipment.h"
#include "game/run/items/ItemRules.h"
#include "game/run/items/ModulesItems.h"
#include "game/run/items/WornModels.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "game/world/WorldServices.h"
#include "game/world/pickups/ModulesModels.h"
#include "platform/Engine.h"
#include "platform/ui/Label.h"

namespace zentharo {

using platform::GameObject;

namespace {

// Without a holder object the text is placed at the world origin, and the null parent is passed
// on.
void ShowAddPoint(int amount) {
    GameObject* parent = Modules::containEffectAddPoint.Get();
    const platform::Vec3 at = parent ? parent->position() : platform::Vec3(0);
    Modules::ShowPanelEffectAddPoint(amount, at, parent, 0.3f);
}

// A message template shown in the explosion holder; its label (if any) shows the text.
void ShowMessage(const platform::ObjectRef& message, const std::string& text) {
    // Activates a copy and leaves the template untouched. A missing template or engine drops the
    // message quietly, while a missing holder is passed on as a null parent. Empty text keeps
    // whatever the template's label already says.
    GameObject* original = message.Get();
    GameObject* holder = Modules::containMesBoom.Get();
    platform::Engine* engine = Modules::engine();
    if (!original || !engine) return;
    GameObject* copy = engine->scene().Instantiate(*original, holder, false);
    copy->SetActive(true);
    if (!text.empty())
        if (auto* label = copy->GetComponentInChildren<platform::Label>(true)) label->text = text;
}

// The purse is already updated when this runs, so a missing text object or label only skips the
// display.
void RefreshCoinText() {
    if (GameObject* o = Modules::textCoinPlay.Get())
        if (auto* label = o->GetComponent<platform::Label>())
            label->text = std::to_string(Modules::coinPlayer);
}

}  // namespace

// Single entry for every item kind. pointXItems matters only to the flight items and the balloon,
// and useBuy only to the score booster. Nothing is taken during the flyScene status.
void HeroController::RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy) {
    if (Modules::statusGame == StatusGame::flyScene) return;
    // There is no default branch, so the compiler can warn when a new TypeItems value is left
    // unhandled.
    switch (codeItem) {
        case TypeItems::coin:
        case TypeItems::key:
            TakeCoinOrKey(codeItem);
            break;
        case TypeItems::sneaker:
            CommonItemTasks();
            items::ReportTasks(items::kSneakerTasks);
            // A second pair taken while one is worn skips the models and the clip change, but
            // still reports its tasks and calls the panel again.
            if (!Modules::usePower) {
                Attach(Modules::itemShoeLeft.Get(), "ShoeLeft");
                Attach(Modules::itemShoeRight.Get(), "ShoeRight");
                // The flag first: the run clip picks its sneaker variant by it.
                Modules::usePower = true;
                // The run clip is swapped at once only for a hero on foot who has landed. In a
                // jump or on a vehicle the current clip goes on.
                const bool onFoot =
                    typeAniRun == TypeAniRun::runNormal || typeAniRun == TypeAniRun::runMagnet;
                if (onFoot && doneJumpHero && CheckAniRunBasic()) SetAniRunBasic();
            }
            ModulesItems::SetPanelShowItem(TypeItems::sneaker, ModulesItems::IconItem(1));
            break;
        case TypeItems::magnet:
            CommonItemTasks();
            items::ReportTasks(items::kMagnetTasks);
            // The model is attached only for the first magnet; a repeat leaves the worn one in
            // place and goes on to the panel and the clip.
            if (!Modules::useMagnet) Attach(Modules::itemMagnet.Get(), "Magnet");
            Modules::useMagnet = true;
            ModulesItems::SetPanelShowItem(TypeItems::magnet, ModulesItems::IconItem(2));
            SetAniAddMagnet();
            break;
        case TypeItems::jetpack:
        case TypeItems::hoverbike:
        case TypeItems::jetball:
        case TypeItems::trampoline:
            StartFlightItem(codeItem, pointXItems);
            break;
        case TypeItems::xpoint: {
            CommonItemTasks();
            // The multiplier doubles: what it is now, as the run keeps it (the label shows it
            // 0.3 s later and is never read back).
            const int32_t now = Modules::xPointPlayer;
            // The old value is copied first because it is also the gain to display: a multiplier
            // of 6 becomes 12 and the floating text gets 6.
            Modules::xPointPlayer = items::SaturatingAdd(Modules::xPointPlayer, now);
            ShowAddPoint(now);
            // Cancelling first leaves one pending label update when two pick-ups fall within 0.3
            // s, timed from the later one.
            CancelInvoke("UpdateXPoint");
            Invoke("UpdateXPoint", 0.3f);
            Modules::useXPoint = true;
            ModulesItems::SetPanelShowItem(TypeItems::xpoint, ModulesItems::IconItem(4));
            break;
        }
        case TypeItems::hoverboard:
            CommonItemTasks();
            // The add saturates before the cap is applied, so even a huge stored count cannot wrap
            // to a negative. At maxHoverboard another board adds nothing.
            Modules::totalSkis =
                std::min(items::SaturatingAdd(Modules::totalSkis, 1), Modules::maxHoverboard);
            Modules::SaveSkis();
            break;
        case TypeItems::scoreBooster:
            // A bought booster takes effect at once, raising the multiplier by 1 and the count in
            // countScoreUse. One that is picked up goes into the saved stock instead and leaves
            // the multiplier alone.
            if (useBuy) {
                Modules::xPointPlayer = items::SaturatingAdd(Modules::xPointPlayer, 1);
                Modules::countScoreUse = items::SaturatingAdd(Modules::countScoreUse, 1);
                ShowAddPoint(1);
                CancelInvoke("UpdateXPoint");
                Invoke("UpdateXPoint", 0.3f);
            } else {
                Modules::totalScoreBooster =
                    std::min(items::SaturatingAdd(Modules::totalScoreBooster, 1), Modules::maxScorebooster);
                Modules::SaveScoreBooster();
            }
            break;
        case TypeItems::headStart:
            Modules::totalHeadStart =
                std::min(items::SaturatingAdd(Modules::totalHeadStart, 1), Modules::maxHeadstart);
            Modules::SaveHeadStart();
            break;
        case TypeItems::mysteryBox:
            CommonItemTasks();
            items::ReportTasks(items::kMysteryBoxTasks);
            Modules::totalMysteryBox = items::SaturatingAdd(Modules::totalMysteryBox, 1);
            break;
        case TypeItems::balloon:
            StartBalloonRide(pointXItems);
            break;
        case TypeItems::missions:
            items::TakeMissionItem();
            break;
        case TypeItems::challenge:
            items::TakeChallengeLetter(*this);
            break;
        case TypeItems::roadBonus:
            EnterBonusRoad();
            break;
        case TypeItems::boxBonus:
            // The box does nothing unless useBonus is set.
            if (Modules::useBonus) TakeBonusBox();
            break;
        case TypeItems::doubleCoin:
            CommonItemTasks();
            UseDoubleCoin();
            break;
        case TypeItems::boomTNT:
            TakeBoomTNT();
            break;
        case TypeItems::spinWheel:
            Modules::totalWheelSpin = items::SaturatingAdd(Modules::totalWheelSpin, 1);
            Modules::SaveSpinWheel();
            break;
        case TypeItems::waterRamp:
            TakeWaterRamp();
            break;
        case TypeItems::blueArrow:
            // Taking another arrow sets the same 0.35 again and restarts the full 15 s; the speeds
            // do not add up.
            Modules::speedBuleArrow = 0.35f;
            RunWorld::PlaySpeedEffect();
            CancelInvoke("RemoveBlueArrow");
            Invoke("RemoveBlueArrow", 15);
            break;
        case TypeItems::secretBox:
            TakeSecretBox();
            break;
        // Track triggers: their effect is the pick-up's.
        case TypeItems::nextGate:
        case TypeItems::startTunner:
        case TypeItems::endTunner:
        case TypeItems::trap:
        case TypeItems::chestTemple:
        case TypeItems::playAudio:
        case TypeItems::startBridge:
        case TypeItems::endBridge:
        case TypeItems::endBag:
            break;
    }
}

// Shared first step of many item branches. Head starts, wheel spins and score boosters do not call
// it, so they leave the no-item score running.
void HeroController::CommonItemTasks() {
    Service<TaskService>().ResetScoreNoItem();
    items::ReportTasks(items::kCommonItemTasks);
}

// Returns whether a model was really put on; the callers above ignore it, so the item still works
// without its model.
bool HeroController::Attach(GameObject* model, const std::string& name) {
    // One worn model per name: a board left hidden by a crash gives way to the new one.
    ModulesModels::RemoveModelUseItem(&gameObject(), name);
    return items::WearModel(gameObject(), model, name) != nullptr;
}

// Runs through Invoke by its name, so the strings in RunFunctionItem must change along with it.
void HeroController::UpdateXPoint() {
    Modules::UpdateXPointText();
}

// The speed effect is shared with the boat's speed-up and with flights, so it is stopped only when
// neither still needs it.
void HeroController::RemoveBlueArrow() {
    Modules::speedBuleArrow = 0;
    if (Modules::speedBoatUp <= 0 && !FlightActive()) RunWorld::StopSpeedEffect();
}

void HeroController::TakeSecretBox() {
    platform::Engine& e = engine();
    // The same index picks the bonus and its message, so the two lists must keep the same order
    // and length. A bonus added without a message would read past the end of this array.
    const int k = e.random().Range(0, static_cast<int32_t>(items::kSecretBoxBonus.size()));
    const platform::ObjectRef* messages[] = {&Modules::mesMultiplyX30, &Modules::mesMultiplyX50,
                                             &Modules::mesMultiplyX80, &Modules::mesMultiplyX100,
                                             &Modules::mesMultiplyX150};
    ShowMessage(*messages[k], {});
    // The bonus is worked out from the multiplier before it is raised. xPointSecretBox sums what
    // the boxes have added, so one removal can undo several: boxes adding 30 and then 50 leave 80
    // to take back.
    const int32_t bonus = items::SecretBoxBonus(k, Modules::xPointPlayer);
    Modules::xPointSecretBox = items::SaturatingAdd(Modules::xPointSecretBox, bonus);
    Modules::xPointPlayer = items::SaturatingAdd(Modules::xPointPlayer, bonus);
    Modules::UpdateXPointText();
    // A second box restarts the 60 s for the whole sum, not just for its own share.
    CancelInvoke("RemoveXPointSecretBox");
    Invoke("RemoveXPointSecretBox", 60);
}

// Takes back only the boxes' share and keeps other gains: 36 with a share of 30 returns to 6. With
// 30 and a share of 30 the result would be 0, so both fields are left alone. The test is done in
// 64 bits so that the subtraction cannot overflow.
void HeroController::RemoveXPointSecretBox() {
    // A multiplier that would fall below 1 stays as it is.
    if (static_cast<int64_t>(Modules::xPointPlayer) - Modules::xPointSecretBox < 1) return;
    Modules::xPointPlayer -= Modules::xPointSecretBox;
    Modules::xPointSecretBox = 0;
    Modules::UpdateXPointText();
}

void HeroController::TakeBoomTNT() {
    items::ReportTasks(items::kBoomTasks);
    // The upper bound of Range is exclusive, as with the list index in TakeSecretBox, so the 1 is
    // added to make kBoomLossMax itself possible.
    const int32_t n = engine().random().Range(items::kBoomLossMin, items::kBoomLossMax + 1);
    // The purse may be negative until the clamp further down. With 20 coins and a loss of 50 it
    // goes to -30 and then to 0, while the tasks and the message use the full 50.
    Modules::coinPlayer = platform::SaturatingSub32(Modules::coinPlayer, n);
    for (int task : items::kCoinTasks)
        Service<TaskService>().HandleTask(task, static_cast<float>(-n), items::CoinTaskTarget(task));
    if (Modules::useRocket) Service<TaskService>().HandleTask(10, static_cast<float>(-n), 100);
    Modules::coinPlayer = std::max(Modules::coinPlayer, 0);
    RefreshCoinText();
    ShowMessage(Modules::mesDiamondDeduction, "-" + std::to_string(n));
}

void HeroController::TakeWaterRamp() {
    // The spray and the looping sound belong to a boat on the water, so they stop before it leaves
    // the surface.
    if (Modules::useBoat) {
        RunWorld::StopBoatSpray();
        ModulesSound::StopAudioClipLoop(Modules::containMainGame.Get());
    }
    // Passing true skips the headroom rays even when sneakers are worn. The jump is set up first,
    // which also ends a roll, and the clip is chosen afterwards.
    JumpHero(true);
    const bool magnet = Modules::useMagnet;
    // The order settles overlapping states: boat before hoverbike, hoverbike before board, and on
    // foot last. Each has a magnet variant, and the pointer avoids copying a clip list.
    const ClipList* clip = magnet ? &aniJumpMagnetPower : &aniJumpPower;
    if (Modules::useBoat)
        clip = magnet ? &aniJumpBoatMagnetPower : &aniJumpBoatPower;
    else if (IsHoverbikeNow())
        clip = magnet ? &aniJumpCableMagnetPower : &aniJumpCablePower;
    else if (Modules::useSkis)
        clip = magnet ? &aniJumpSkisMagnetPower : &aniJumpSkisPower;
    CallAniNew(*clip, typeAniRun, false, 1.25f, 0, -1);
}

}  // namespace zentharo
