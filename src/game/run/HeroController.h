#pragma once
// HeroController: the behaviour of the running character. It turns the player's swipes and keys
// into lane changes, jumps and rolls, moves the hero between lane centres and up and down, lets it
// fall and land, plays the body clip of its running mode, and reports through Modules. The hero
// never advances: it stays at z = 0 while the track scrolls towards it.
//
// Driven by: the main screen (input), the engine (Start, Update, contacts), the named schedules
// UpdateFarEnemy, CheckCeintBlock and RemoveBoatSpeedUp, and the other run rules (contacts,
// power-ups, pick-ups, the flying camera) through the public operations below. Copies shown in
// menus and shops have onlyShowMenu > 0, carry no body and do nothing per frame.
//
// The operations are spread over a few files by concern: HeroController.cpp (life cycle, frame,
// queries), HeroLanes.cpp (lane changes, bounce back), HeroJump.cpp (jump, rise, top, landing,
// roll), HeroAnim.cpp (clip choice, return to running), HeroGuide.cpp (tutorial),
// HeroContacts.cpp and HeroDeath.cpp (contacts), HeroItems.cpp (what a taken item does),
// HeroRides.cpp (boat, balloon, special roads) and items/ (timed power-ups, flights).
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/run/HeroClips.h"
#include "game/run/HeroSettings.h"
#include "game/run/JumpKinds.h"
#include "game/state/Enums.h"
#include "game/world/RunningHero.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/CachedComponent.h"

namespace zentharo::platform {
class Animation;
class RigidBody;
}  // namespace zentharo::platform

namespace zentharo {

struct RideFacts;

// Tutorial actions, in the order the lesson expects them (the step they complete).
enum class GuideAction {
    swipeLeft = 0,
    swipeRight = 1,
    swipeUp = 2,
    swipeDown = 3,
    catchFlyCam = 4,
    useHoverboard = 5,
    useHeadStart = 6
};

class HeroController : public platform::BehaviourT<HeroController>,
                       public HeroSettings,
                       public HeroClips,
                       public RunningHero {
  public:
    HeroController() = default;

    // What the headless driver and the tests may read, write and call.
    ZT_REFLECT(HeroController, ZT_FIELD(statusHero), ZT_FIELD(typeAniRun), ZT_FIELD(mesAniRunNow),
               ZT_FIELD(numberLaneOld), ZT_FIELD(numberLaneNew), ZT_FIELD(oldPointBefore),
               ZT_FIELD(speedMove), ZT_FIELD(mesStartMove), ZT_FIELD(doneMoveLeftRight),
               ZT_FIELD(stopMoveLeftRight), ZT_FIELD(mesStartJump), ZT_FIELD(doneJumpHero),
               ZT_FIELD(speedJump), ZT_FIELD(maxHeightJump), ZT_FIELD(timeBeginJump), ZT_FIELD(checkFalling),
               ZT_FIELD(isDown), ZT_FIELD(mesStartBack), ZT_FIELD(doneBackHero), ZT_FIELD(speedBack),
               ZT_FIELD(handleJumpSkisWall), ZT_FIELD(addMoreMove), ZT_FIELD(typeCollider),
               ZT_FIELD(typeRunOn), ZT_FIELD(stumbleSlow), ZT_FIELD(stumbleSide), ZT_FIELD(oldSpeedRun),
               ZT_FIELD(onlyShowMenu), ZT_READ(originScaleY), ZT_READ(originPointY), ZT_FIELD(moveLeftRight),
               ZT_FIELD(speedMoveLeftRight), ZT_FIELD(speedMoveBack), ZT_FIELD(jumpNormalHeight),
               ZT_FIELD(speedJumpNormal), ZT_FIELD(jumpPowerHeight), ZT_FIELD(speedJumpPower),
               ZT_FIELD(numSpeedAni), ZT_FIELD(numSpeedAct), ZT_FIELD(timeFallNormal),
               ZT_FIELD(timeFallPower), ZT_FIELD(timeFallJumper), ZT_CALL(MoveLeft), ZT_CALL(MoveRight),
               ZT_CALL(MoveUp), ZT_CALL(MoveDown), ZT_CALL(ReStart), ZT_CALL(JumpHero), ZT_CALL(AddForceHero),
               ZT_CALL(HandleOnTerrain), ZT_CALL(BackHero), ZT_CALL(HandleBackHero),
               ZT_CALL(SetLaneFollowItem), ZT_CALL(GetTotalLaneNow), ZT_CALL(CheckNearGround),
               ZT_CALL(CheckOnTheAir), ZT_CALL(IsFinishJump), ZT_CALL(ResetStatus), ZT_CALL(SetupShowMenu),
               ZT_CALL(UseSkis), ZT_CALL(UpdateFarEnemy), ZT_CALL(CheckCeintBlock),
               ZT_CALL(CheckAniAllowJump), ZT_CALL(CheckAniRunBasic), ZT_FIELD(lastContactLocal),
               ZT_CALL(ColliderObjectSlowSpeed), ZT_CALL(ColliderWithBarrier), ZT_CALL(RebornSkis),
               ZT_CALL(ShowBoxSaveMe), ZT_CALL(ShowPanelCrack), ZT_CALL(SetStopGame), ZT_CALL(GetGroundNear),
               // power-ups and rides
               ZT_CALL(RunFunctionItem), ZT_CALL(CallBoats), ZT_CALL(RemoveSkisItem),
               ZT_CALL(RemovePowerItem), ZT_CALL(RemoveMagnetItem), ZT_CALL(RemoveXPointItem),
               ZT_CALL(RemoveDoubleCoinItem), ZT_CALL(RemoveRocketItem), ZT_CALL(RemoveCableItem),
               ZT_CALL(RemoveJetBallItem), ZT_CALL(RemoveJumperItem), ZT_CALL(RemoveProgress),
               ZT_CALL(SetDownBonusRoad), ZT_CALL(SetDownTempleRun), ZT_CALL(UseDoubleCoin),
               ZT_FIELD(isFlying), ZT_FIELD(mesFlyBalloon), ZT_FIELD(runTimeFlying), ZT_FIELD(overBonusRoad),
               ZT_FIELD(hideMeshBonus),
               // the drone and the bag
               ZT_FIELD(mesFlyCam), ZT_FIELD(isFlyCam), ZT_FIELD(runTimeFlyCam), ZT_FIELD(timeFlyCam),
               ZT_FIELD(flyHeight), ZT_FIELD(speedFly), ZT_READ(showRemindCatch), ZT_READ(takeBag),
               ZT_READ(useBag), ZT_CALL(CheckCatchFlyCam), ZT_CALL(CatchFlyCam), ZT_CALL(HideFlyCam),
               ZT_CALL(SetDoneBag))

    // ---- references (set by the character builder) -------------------------------------
    platform::ObjectRef myCollider;                   // the hero's box: a child whose scale is the box size
    platform::ObjectRef pointCheckRay;                // ray origin, a point on the hero
    platform::ObjectRef effectStunned;                // stun stars
    platform::ObjectRef bagModelGive, bagModelCarry;  // delivery bag being handed over / carried
    platform::ObjectRef boneFlyCam;                   // where a drone that picks the hero up holds on
    bool deactiveAfferInstan = false;                 // a copy that switches itself off once made
    int onlyShowMenu = 0;                             // > 0: a menu or shop copy

    // ---- run state ---------------------------------------------------------------------
    StatusHero statusHero = StatusHero::run;
    TypeAniRun typeAniRun = TypeAniRun::runNormal;
    TypeAniRun mesAniRunNow = TypeAniRun::runNormal;
    int numberLaneOld = 0, numberLaneNew = 0;
    platform::Vec3 oldPointBefore{0, 0, 0};
    float speedMove = 1;
    int sightCheckMove = 1;
    bool mesStartMove = false, doneMoveLeftRight = true, stopMoveLeftRight = false;
    bool checkInAir = false;
    bool mesStartJump = false, doneJumpHero = true;
    float speedJump = 1, maxHeightJump = 100, timeBeginJump = 0, timeLerpJump = 100;
    bool mesSwipeJump = false;
    float countTimeFallJumper = 0, countTimeFallPower = 0, countTimeFallNormal = 0;
    bool checkFalling = false;
    bool isDown = false;
    bool mesStartBack = false, doneBackHero = true;
    float speedBack = 1;
    int sightCheckBack = 1;
    int handleJumpSkisWall = 0;
    int addMoreMove = 0;  // buffered input: 3 jump, 4 roll (1 left and 2 right are understood)
    TypeCollider typeCollider = TypeCollider::bottom;
    platform::ObjectId checkEnterExitCol = 0;
    std::vector<platform::ObjectRef> listCollCheck;
    platform::ObjectId oldCol = 0;
    std::string typeRunOn = "Null";
    bool stumbleSlow = false, stumbleSide = false;
    bool usingNextGate = false;
    bool overBonusRoad = false, hideMeshBonus = false;
    platform::ObjectRef skisNow, skisHide, boatNow, myHotAirBalloon;
    std::string valueChallenge;
    int indexChallenge = -1;
    float oldSpeedRun = -1;
    bool showRemindCatch = false;
    bool takeBag = false, useBag = false;  // a delivery bag is being handed over / carried
    JumpKind lastJumpKind = JumpKind::normal;

    // The box as it was at start (the roll halves it, flights widen it).
    float originScaleY = 3, originScaleX = 1.6f, originPointY = 1.5f;

    // ---- input (the main screen feeds these) -------------------------------------------
    void MoveLeft(bool checkMoreMove);
    void MoveRight(bool checkMoreMove);
    void MoveUp(bool checkMoreMove);
    void MoveDown(bool checkMoreMove);

    // ---- operations used by the other rules --------------------------------------------
    void ReStart(float heightHero);
    void JumpHero(bool useWaterRamp);
    void AddForceHero(float value);
    void RemoveForceHero(bool sleep);
    void SetRigibodyNormal();
    void HandleOnTerrain();
    void BackHero(float timeMore);
    void HandleBackHero(float timeMore);
    void SetLaneFollowItem(float x);
    int GetTotalLaneNow() const;
    bool CheckNearGround(float height) const;
    bool CheckOnTheAir() const;
    bool IsFinishJump() const { return doneJumpHero && !checkFalling; }
    void ResetStatus();
    platform::Vec3 GetOldPoint() const { return oldPointBefore; }

    // What the world reads of the hero.
    StatusHero HeroStatus() const override { return statusHero; }
    platform::Vec3 PointBeforeMove() const override { return oldPointBefore; }
    platform::GameObject* RayPoint() const override { return pointCheckRay.Get(); }
    bool HiddenOnBonusRoad() const override { return hideMeshBonus; }
    bool OnHoverbike() const override;
    bool UsingNextGate() const override { return usingNextGate; }
    void SetUsingNextGate(bool on) override { usingNextGate = on; }
    void SetupShowMenu(int value);
    void CallAniNew(const ClipList& clip, TypeAniRun kind, bool loop, float speedMore, float speedAdd,
                    float maxSpeed);
    float CallAniMenu(const ClipList& clip, float speed, bool loop);
    bool CheckAniRunBasic() const;
    bool CheckAniAllowReturnRun() const;
    bool CheckAniAllowJump() const;
    bool CheckAniAllowDown() const;
    bool CheckAniAllowSkis() const;

    // Steps of the moves, public for the contact and power-up rules.
    void MoveHero(bool moveLeft);
    void SetDoneMoveLeftRight();
    bool SetFallingAfterAction(bool addForce, bool checkDown);
    void AutoControlLast();
    void RemoveSpeedSlow();
    void SetFallJumpHero();
    // Ends a roll: the box regains its height; returns true when that started a fall.
    bool ResetDown(bool addForce, bool checkDown);
    void SetDoneBackHero();
    void SetReturnRunBasic(bool autoReturn);
    void SetAniFalling();
    void SetAniRunBasic();  // the run clip of the running mode
    void StartFalling();    // checkFalling and the fall clip (walking off an edge, a roll's end)
    void WalkOffEdge();     // a ground contact ended
    void SetRunCrossroads(platform::GameObject* chunk, platform::GameObject* pivot, bool left);
    bool HasHeadroom() const;
    float LaneCentre(int lane) const { return moveLeftRight * static_cast<float>(lane); }

    // Scheduled by name.
    void UpdateFarEnemy();
    void CheckCeintBlock();
    void RemoveBoatSpeedUp();

    // Tutorial: the expected action advances the lesson one step.
    void UpdateGuide(GuideAction action);
    bool GuideAllowsHoverboard() const;

    // ---- contacts, stumbles and death (HeroContacts.cpp, HeroDeath.cpp) -----------------
    void GetCollWhenBack();
    bool CheckCollWhenBack();  // the bounce back ran into a collected barrier: true stops it
    void ShowPanelCrack();
    // Graze test: pointA is the contact's lateral position, pointB the obstacle's.
    void CheckStumbleSide(float pointA, float pointB);
    // A stumble: the chaser one step closer, the run stopped (0) or slowed (0.5) for a while.
    void ColliderObjectSlowSpeed(float moreSpeed);
    // The hero dies with this kind; a second death of an ended run is ignored.
    void ColliderWithBarrier(TypeFalling typeDie);
    // The hoverboard takes a fatal hit instead of the hero.
    // Resets and hides the barriers and pick-ups within radius (walls and track markers stay), so a
    // revival does not restart into what ended the run.
    void ClearAround(float radius);
    void RebornSkis(bool resetLane);
    void ShowBoxSaveMe();
    // The save-me offer of the last death is still to come.
    bool SaveMePending() const { return saveMePending_; }
    // The wait of death number `death` is over: the offer opens if no later death replaced it.
    void SaveMeDue(int death);
    void SetStopGame();
    // Height of the ground under the hero's lateral centre line (x = 0).
    float GetGroundNear() const;
    // The contact point of the last classified contact in the hero's box coordinates (for tests
    // and the driver: the -0.5..0.5 box).
    platform::Vec3 lastContactLocal{0, 0, 0};

    // ---- power-ups and rides (HeroItems.cpp, HeroRides.cpp, items/) ---------------------
    // The gear templates the hero wears (chosen at the menu; the effective gear when empty).
    platform::ObjectRef mySkis, myJetpack, myBoat;
    float speedFlying = 0;    // balloon climb speed
    float runTimeFlying = 0;  // seconds at the balloon's height so far
    bool isFlying = false, mesFlyBalloon = false;
    // Ends one power-up (the flag, its model, its running mode).
    void RemoveSkisItem(bool setAni, bool finish);
    void RemovePowerItem();
    void RemoveMagnetItem(bool setAni);
    void RemoveXPointItem();
    void RemoveDoubleCoinItem(bool setAudio);
    // Ends that power-up's timer panel at the next physics step.
    void RemoveProgress(TypeItems codeItem, bool handleContent);
    void SetAniAddMagnet();
    // Flights: the start with its speed factor (negative for the trampoline) and its undoing.
    void CreateEffectItemFly(float factor);
    void RemoveEffectItemFly();
    void SetAniAddRocket();
    void SetAniAddCable();
    void SetAniAddJetBall();
    void SetAniAddJumper();
    void SetAniAddBalloon();
    void SetAniAddBonus();
    // Every power-up ends at once (the flying camera's pick-up, the bonus road's entry).
    void EndAllItems(bool withClips);
    // Scheduled by name.
    void UpdateXPoint();
    void RemoveBlueArrow();
    void RemoveXPointSecretBox();
    void OverBonusRoad();
    void CheckEffectBonusDone();
    void OverTempleRun();
    void CheckEffectTempleDone();

    // ---- hooks filled by the power-up and flying-camera rules (HeroRides.cpp) -----------
    void UseSkis();
    void CallBoats();
    void SetDownBonusRoad(int typeAni, float timeDelay, bool stopCam);
    void SetDownTempleRun(int typeAni, float timeDelay, bool stopCam);
    void RemoveRocketItem(bool setAni);
    void RemoveCableItem(bool setAni);
    void RemoveJetBallItem(bool setAni);
    void RemoveJumperItem(bool setAni);
    void UseDoubleCoin();
    void DropSkisPending();          // a board about to be dropped is dropped
    bool CheckFlightTimerRunning();  // a jetpack, cable or jet ball panel still runs
    bool HandleBonusLaunch();        // at the top of a bonus launch: true holds the hero there
    void OpenBonusOverlay();
    void RunFlyBalloon();
    void FlyBalloon();  // the balloon clip ended: the ride starts
    void CheckFinishTakeBag();
    void ShowSkisHidden();

    // ---- the drone and the bag (HeroFlyCam.cpp) -----------------------------------------
    float runTimeFlyCam = 0;  // seconds at the ride's height so far
    bool mesFlyCam = false;   // the drone carries the hero
    bool isFlyCam = false;    // at the top, over the temple road
    // The jump's catch test: 0 nothing, 1 caught, 2 missed.
    int CheckCatchFlyCam();
    // The catching jump landed (or touched the drone): 200 coins and the drone gone.
    void CatchFlyCam();
    // A drone that came back picks the hero up and carries it into the temple road.
    void UseFlyCam(platform::GameObject* drone);
    void HideFlyCam();
    // The lesson's arrow while a low drone can be caught.
    void ShowRemindCatchFlyCam();
    void HideRemindCatchFlyCam();
    void SetAniAddFlyCam();
    void FlyCam();  // the pick-up clip ended: the ride starts
    void RunFlyCam();
    // The runner hands over a bag of this colour; the delivery is done.
    void SetTakeBag(const platform::Vec4& materBag);
    void SetDoneBag();

    // ---- items (HeroItems.cpp: what a taken or bought item does; HeroPickups.cpp: touching) --
    // Applies a collected or bought item; pointXItems is the item's x, useBuy only for the
    // score-booster button. Does nothing during the flying camera.
    void RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy);
    // The coin and key branches of RunFunctionItem.
    void TakeCoinOrKey(TypeItems codeItem);
    void OnTriggerEnter(platform::Collider& other) override;

    // ---- engine entry points -----------------------------------------------------------
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnCollisionExit(const platform::Collision& collision) override;
    std::span<const platform::NamedOp> NamedOps() const override;

    // Resets the class-level state (the game calls it at launch; there is none today).
    static void ResetStatics() {}

    // Whether the clip started last has played out (a missing clip has, at once).
    bool CurrentClipEnded();
    platform::RigidBody* body() const;

  private:
    void RunMoveHero();
    void RunJumpHero();
    void RunBackHero();
    void ReturnRunBasic();
    void CheckFallOffWorld();
    void PlayMoveClip(bool left);
    void PlayJumpClip();
    void PlayDownClip();
    const std::string* PickClip(const ClipList& clip);
    platform::Animation* Player();
    RideFacts Ride() const;
    void EndFlight(bool setAni, const ClipList& fall, TypeAniRun fallKind);
    void ApplyDownBox(bool down);
    bool FlightActive() const;
    bool IsHoverbikeNow() const;
    platform::Vec3 RayOrigin() const;
    float DeltaTime() const;
    void PlaySound(const std::string& clip) const;
    void SwipeSide(bool left);
    void PlaySwipeSoundFor(bool left) const;
    // The contact rules' steps (HeroContacts.cpp).
    void SideHit(const platform::GameObject* other, const class BarrierInformation* info, bool resetLane);
    void LandOn(const platform::GameObject& other, const class BarrierInformation* info);
    void EndHoverboard();
    void DropBoardAndBoat();
    // Power-up steps (HeroItems.cpp, items/).
    void CommonItemTasks();
    bool Attach(platform::GameObject* model, const std::string& name);
    void StartFlightItem(TypeItems kind, float pointXItems);
    void TakeSecretBox();
    void TakeBoomTNT();
    void TakeWaterRamp();
    void TakeBonusBox();
    void EnterBonusRoad();
    void StartBalloonRide(float pointXItems);
    // A flight or ride leaves the ground: the panels of the flights it replaces end, a boat ride
    // ends, and the board rides on hidden.
    void LeaveGroundFor(std::initializer_list<TypeItems> endedPanels);
    void LeaveRoad(bool temple, int typeAni, float timeDelay, bool stopCam);
    void FinishRoad(bool temple);
    bool OverlayCovered() const;
    int overlayWaitSteps_ = 0;  // polls of a road's end waiting for the overlay to cover the screen
    void BalloonLanded(const platform::GameObject& ground);
    bool StandsOnWater() const;
    void FlyCamLanded();
    float launchWait_ = 0;  // seconds a bonus launch has waited for the overlay
    bool launchCovered_ = false;
    bool graze_ = false;  // the classification asks for the graze test
    int deathCount_ = 0;
    bool saveMePending_ = false;
    // deaths so far: a save-me wait belongs to one of them

    platform::CachedComponent<platform::Animation> animation_;
    platform::CachedComponent<platform::RigidBody> body_;
};

}  // namespace zentharo
