// The clip of each action in each running mode, the kind it records, the speed it plays at, and
// the checks that read the kind last started.
#include <string>

#include "HeroFixture.h"
#include "game/run/ClipChoice.h"

namespace zentharo::test {
namespace {

using K = TypeAniRun;

// Every clip field holds its own name, so a choice reads back as the field it took.
HeroClips NamedClips() {
    // Written through the member pointers of HeroClipFields(), so a clip field missing from that
    // table would keep its default and could not be told by name below.
    HeroClips clips;
    for (const HeroClipField& f : HeroClipFields()) clips.*f.member = {std::string(f.name)};
    return clips;
}

// A null clip reads as "none", the text the rows use where a mode has no clip for the action. A
// clip that is set must hold an entry, since front() on an empty list is undefined.
std::string Name(const ClipChoice& c) {
    return c.clip ? c.clip->front() : "none";
}

// The ride changes the clip but not the recorded kind: runSkis on a hoverbike takes aniRunCable
// and records runSkis, while the mode runCable takes the same clip and records runCable.
TEST(ClipChoice, RunClipsByModeAndRide) {
    const HeroClips c = NamedClips();
    struct Row {
        K mode;
        RideFacts ride;
        const char* clip;
        float speedMore;
    };
    const Row rows[] = {
        {K::runNormal, {}, "aniRunNormal", 1},
        {K::runNormal, {.usePower = true}, "aniRunSneaker", 1},
        {K::runMagnet, {.usePower = true}, "aniRunSneakerMagnet", 1},
        {K::runSkis, {}, "aniRunSkis", 1},
        {K::runSkis, {.hoverbike = true}, "aniRunCable", 1},
        {K::runSkis, {.boat = true}, "aniRunBoat", 1},
        {K::runSkisMagnet, {.boat = true}, "aniRunBoatMagnet", 1},
        {K::runSkisMagnet, {.hoverbike = true}, "aniRunCableMagnet", 1},
        {K::runRocket, {}, "aniRunRocket", 0.25f},
        {K::runRocketMagnet, {.broom = true}, "aniRunBroomMagnet", 0.25f},
        {K::runCable, {}, "aniRunCable", 1},
        {K::runJetBallMagnet, {}, "aniRunJetBallMagnet", 1},
        {K::runJumper, {}, "aniRunJumper", 1.3f},
    };
    for (const Row& r : rows) {
        const ClipChoice choice = RunClipOf(c, r.mode, r.ride);
        EXPECT_EQ(Name(choice), r.clip);
        EXPECT_EQ(choice.kind, r.mode) << r.clip;
        EXPECT_FLOAT_EQ(choice.speedMore, r.speedMore) << r.clip;
    }
}

// An action records a kind of its own, and sneakers change it: a jump in runNormal records
// jumpNormal, with usePower jumpPower. Hoverbike and boat swap only the clip, so a left move in
// runSkis on a boat plays aniLeftCable but records moveSkisLeft.
TEST(ClipChoice, SideJumpRollAndFallClipsByMode) {
    const HeroClips c = NamedClips();
    struct Row {
        const char* action;
        K mode;
        RideFacts ride;
        const char* clip;
        K kind;
    };
    const Row rows[] = {
        {"left", K::runNormal, {}, "aniLeftNormal", K::moveNormalLeft},
        {"right", K::runMagnet, {}, "aniRightMagnet", K::moveMagnetRight},
        {"left", K::runSkis, {.boat = true}, "aniLeftCable", K::moveSkisLeft},
        {"right", K::runSkisMagnet, {.hoverbike = true}, "aniRightCableMagnet", K::moveSkisMagnetRight},
        {"left", K::runRocket, {.broom = true}, "aniLeftBroom", K::moveRocketLeft},
        {"right", K::runJetBall, {}, "aniRightJetBall", K::moveJetBallRight},
        {"left", K::runJumper, {}, "none", K::none},
        {"jump", K::runNormal, {}, "aniJumpNormal", K::jumpNormal},
        {"jump", K::runNormal, {.usePower = true}, "aniJumpPower", K::jumpPower},
        {"jump", K::runMagnet, {.usePower = true}, "aniJumpMagnetPower", K::jumpMagnetPower},
        {"jump", K::runSkis, {.hoverbike = true}, "aniJumpCable", K::jumpSkis},
        {"jump", K::runSkis, {.usePower = true, .boat = true}, "aniJumpBoatPower", K::jumpSkisPower},
        {"jump", K::runSkisMagnet, {}, "aniJumpSkisMagnet", K::jumpSkisMagnet},
        {"jump", K::runRocket, {}, "none", K::none},
        {"roll", K::runNormal, {}, "aniDownNormal", K::downNormal},
        {"roll", K::runSkis, {.boat = true}, "aniDownCable", K::downSkis},
        {"roll", K::runSkisMagnet, {}, "aniDownSkisMagnet", K::downSkisMagnet},
        {"roll", K::runCable, {}, "none", K::none},
        {"fall", K::runMagnet, {}, "aniFallMagnet", K::fallMagnet},
        {"fall", K::runSkisMagnet, {}, "aniFallSkisMagnet", K::fallSkisMagnet},
        {"fall", K::runJetBall, {}, "none", K::none},
    };
    for (const Row& r : rows) {
        // A std::string makes the == below compare text; two const char* would compare addresses.
        // Any word other than left, right, jump and roll ends in FallClipOf, which takes no ride.
        const std::string action = r.action;
        ClipChoice choice;
        if (action == "left" || action == "right")
            choice = SideClipOf(c, r.mode, action == "left", r.ride);
        else if (action == "jump")
            choice = JumpClipOf(c, r.mode, r.ride);
        else if (action == "roll")
            choice = DownClipOf(c, r.mode, r.ride);
        else
            choice = FallClipOf(c, r.mode);
        SCOPED_TRACE(action + " " + r.clip);
        EXPECT_EQ(Name(choice), r.clip);
        // The kind is compared only where a clip was found, so the rows that expect "none" are
        // decided by the clip name alone.
        if (choice.clip) {
            EXPECT_EQ(choice.kind, r.kind);
        }
    }
}

class HeroClipsPlayed : public HeroTest {};

// The expected speeds fit an animation factor of 3 after StartRun: 3 x speedMore + speedAdd, then
// cut to maxSpeed, where -1 means no cap.
TEST_F(HeroClipsPlayed, SpeedIsTheAnimationFactorTimesTheActionsFactorCapped) {
    StartRun();
    auto* player = hero->gameObject().GetComponent<platform::Animation>();
    struct Row {
        float speedMore, speedAdd, maxSpeed, expected;
    };
    // 3 x 1 is cut to 1.5; 3 x 0.25 = 0.75 stays under the same cap; 3 x 1.5 = 4.5 is uncapped; 3
    // x 1 + 0.5 = 3.5 shows speedAdd joining after the product; 3 is cut to 2.
    for (Row r : {Row{1, 0, 1.5f, 1.5f}, Row{0.25f, 0, 1.5f, 0.75f}, Row{1.5f, 0, -1, 4.5f},
                  Row{1, 0.5f, -1, 3.5f}, Row{1, 0, 2, 2}}) {
        hero->CallAniNew(hero->aniFallNormal, K::fallNormal, false, r.speedMore, r.speedAdd, r.maxSpeed);
        EXPECT_FLOAT_EQ(player->speed(), r.expected);
    }
    // A result of 0.5 at speed 2 fits a clip of 1 s: the call returns the time the clip takes, and
    // 0 for an empty list.
    EXPECT_FLOAT_EQ(hero->CallAniMenu(hero->aniIdleMenu, 2, true), 0.5f) << "menu clip length / speed";
    EXPECT_FLOAT_EQ(hero->CallAniMenu({}, 2, true), 0) << "a missing menu clip";
}

TEST_F(HeroClipsPlayed, ChecksReadTheKindLastStarted) {
    StartRun();
    struct Row {
        K kind;
        bool runBasic, allowReturn, allowJump;
    };
    // A jump blocks both the return to the run clip and a new jump, a fall blocks only the return,
    // and a roll or side move blocks neither. runBonus allows both without being a basic run.
    const Row rows[] = {
        {K::runNormal, true, true, true},
        {K::runJumper, true, true, true},
        {K::runBonus, false, true, true},
        {K::jumpNormal, false, false, false},
        {K::jumpSkisMagnetPower, false, false, false},
        {K::fallNormal, false, false, true},
        {K::fallJumper, false, false, true},
        {K::downNormal, false, true, true},
        {K::moveNormalLeft, false, true, true},
    };
    for (const Row& r : rows) {
        hero->mesAniRunNow = r.kind;
        EXPECT_EQ(hero->CheckAniRunBasic(), r.runBasic) << static_cast<int>(r.kind);
        EXPECT_EQ(hero->CheckAniAllowReturnRun(), r.allowReturn) << static_cast<int>(r.kind);
        EXPECT_EQ(hero->CheckAniAllowJump(), r.allowJump) << static_cast<int>(r.kind);
    }
    hero->mesAniRunNow = K::runNormal;
    EXPECT_TRUE(hero->CheckAniAllowSkis());
    Modules::useSkis = true;
    EXPECT_FALSE(hero->CheckAniAllowSkis());
    EXPECT_TRUE(hero->CheckAniAllowDown());
    Modules::useSkis = false;
    // The kind is still runNormal, which alone would allow a jump, so the refusal comes from the
    // flag. Each flag is cleared before the next, or an earlier flight would hide one that refuses
    // nothing.
    for (bool* flight :
         {&Modules::useRocket, &Modules::useJumper, &Modules::useCable, &Modules::useJetBall}) {
        *flight = true;
        EXPECT_FALSE(hero->CheckAniAllowJump());
        EXPECT_FALSE(hero->CheckAniAllowDown());
        EXPECT_FALSE(hero->CheckAniAllowSkis());
        *flight = false;
    }
}

TEST_F(HeroClipsPlayed, ASideClipPlaysOnTheGroundButNotInAJump) {
    StartRun();
    hero->MoveLeft(true);
    EXPECT_EQ(hero->mesAniRunNow, K::moveNormalLeft);
    // The side move has to end first, so that the swipe to the right is a new lane change made in
    // the jump.
    ASSERT_TRUE(TickUntil([&] { return !hero->mesStartMove; }, 60));
    hero->MoveUp(true);
    EXPECT_EQ(hero->mesAniRunNow, K::jumpNormal);
    hero->MoveRight(true);
    EXPECT_EQ(hero->mesAniRunNow, K::jumpNormal) << "the jump clip keeps playing";
}

}  // namespace
}  // namespace zentharo::test
