// The clip player: a clip ends after its length over its speed, freezes with the clock, loops,
// and a clip missing from the table counts as ended at once.
#include <gtest/gtest.h>

#include "platform/anim/Animation.h"
#include "support/EngineFixture.h"

namespace zentharo::test {
namespace {

using platform::Animation;

// Runs Animation players frame by frame on the engine fixture and checks when their clips end,
// hold, loop or start. Player() puts a new player with the same four-clip table on a new object; a
// test then calls Play, advances with Tick at 1/60 s a frame and reads the state back. The last
// test builds its own object, because it needs the player hidden while it is set up. The time
// scale belongs to the engine, not to a player, so changing it reaches every player on game time.
class AnimClipTest : public EngineTest {
  protected:
    Animation* Player() {
        Animation* a = scene().CreateObject("hero")->AddComponent<Animation>();
        a->SetClip("roll", 0.7f);
        a->SetClip("jump", 0.5f);
        a->SetClip("slow", 1.0f);
        a->SetClip("run", 0.5f, /*loop=*/true);
        return a;
    }
};

struct EndCase {
    const char* clip;
    float speed;
    int frames;  // at 1/60 s: the clip plays through frames-1 frames and has ended after frames
};

TEST_F(AnimClipTest, ClipEndsAfterItsLengthOverItsSpeed) {
    // The frame count is length / speed * 60: roll at 1.5 takes 0.7 / 1.5 = 0.4667 s, or 28
    // frames. A new row needs a whole count, since the test looks one frame before the end and
    // then at the end.
    const EndCase cases[] = {
        {"jump", 1, 30}, {"jump", 2, 15}, {"roll", 1, 42}, {"slow", 0.5f, 120}, {"roll", 1.5f, 28},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " at speed " + std::to_string(c.speed));
        Animation* a = Player();
        a->Play(c.clip, c.speed);
        Tick(c.frames - 1);
        EXPECT_TRUE(a->IsPlaying(c.clip));
        EXPECT_LT(a->NormalizedTime(), 1.0f);
        Tick();
        EXPECT_FALSE(a->IsPlaying(c.clip));
        EXPECT_FALSE(a->IsPlaying());
        EXPECT_EQ(a->NormalizedTime(), 1.0f);
        EXPECT_EQ(a->CurrentClip(), c.clip) << "an ended clip keeps its name";
    }
}

TEST_F(AnimClipTest, PlayRestartsFromTheStartAndOnlyTheCurrentClipPlays) {
    Animation* a = Player();
    a->Play("jump");
    Tick(20);
    a->Play("jump");  // a second jump starts over
    EXPECT_EQ(a->time(), 0.0f);
    // Without the restart, 20 + 29 frames would be past the 30-frame end of jump, so the next
    // check holds only if the second Play went back to 0.
    Tick(29);
    EXPECT_TRUE(a->IsPlaying("jump"));
    a->Play("roll");
    EXPECT_FALSE(a->IsPlaying("jump"));
    EXPECT_TRUE(a->IsPlaying("roll"));
    a->Stop();
    EXPECT_FALSE(a->IsPlaying());
}

TEST_F(AnimClipTest, GameTimeClipsFreezeAtTimeScaleZeroAndRealTimeOnesDoNot) {
    for (bool realTime : {false, true}) {
        SCOPED_TRACE(realTime ? "real time" : "game time");
        engine.time().SetTimeScale(1);
        Animation* a = Player();
        a->unscaledTime = realTime;
        a->Play("jump");
        Tick(10);
        const float before = a->time();
        engine.time().SetTimeScale(0);
        Tick(100);
        if (realTime) {
            EXPECT_FALSE(a->IsPlaying());
        } else {
            EXPECT_TRUE(a->IsPlaying("jump"));
            EXPECT_EQ(a->time(), before);
            engine.time().SetTimeScale(1);
            // Ten frames ran before the freeze, so 19 more make 29, and the single Tick after them
            // reaches the 30-frame end.
            Tick(19);
            EXPECT_TRUE(a->IsPlaying("jump"));
            Tick();
            EXPECT_FALSE(a->IsPlaying("jump")) << "the frozen stretch must not count";
        }
    }
}

TEST_F(AnimClipTest, LoopingClipKeepsPlayingAndCountsItsLoops) {
    Animation* a = Player();
    a->Play("run");  // looping by its table entry
    Tick(75);        // two and a half passes
    EXPECT_TRUE(a->IsPlaying("run"));
    // At 30 frames a pass, 75 frames give 2.5: the normalized time of a looping clip counts the
    // passes and does not wrap at 1.
    EXPECT_NEAR(a->NormalizedTime(), 2.5f, 1e-4f);

    a->Play("jump", 1, /*loop=*/true);  // the caller's loop flag wins over the table's
    Tick(300);
    EXPECT_TRUE(a->IsPlaying("jump"));
    a->Play("run", 1, /*loop=*/false);
    Tick(30);
    EXPECT_FALSE(a->IsPlaying("run"));
}

TEST_F(AnimClipTest, MissingClipHasEndedAtOnce) {
    Animation* a = Player();
    a->Play("jump");
    // No Tick follows in this test, so the missing clip must read as ended, and jump as stopped,
    // before a frame has passed.
    a->Play("noSuchClip", 1.5f);
    EXPECT_FALSE(a->IsPlaying("noSuchClip"));
    EXPECT_FALSE(a->IsPlaying()) << "the clip it replaced stopped too";
    EXPECT_EQ(a->CurrentClip(), "noSuchClip");
    EXPECT_EQ(a->NormalizedTime(), 1.0f);
    EXPECT_EQ(a->ClipLength("noSuchClip"), 0.0f);
    a->Play("noSuchClip", 1, /*loop=*/true);
    EXPECT_FALSE(a->IsPlaying()) << "not even a looping request plays a missing clip";
}

TEST_F(AnimClipTest, CopyKeepsTheTableButPlaysNothingAndHiddenPlayersHold) {
    Animation* a = Player();
    a->Play("slow");
    Tick(10);
    platform::GameObject* copy = scene().Instantiate(a->gameObject());
    Animation* b = copy->GetComponent<Animation>();
    EXPECT_FALSE(b->IsPlaying());
    EXPECT_EQ(b->ClipLength("roll"), 0.7f);

    a->gameObject().SetActive(false);
    const float held = a->time();
    Tick(30);
    EXPECT_EQ(a->time(), held);
    // The one left is the copy, which plays nothing: the count is of active players, not of
    // running clips.
    EXPECT_EQ(engine.animation().liveAnimations(), 1u);
    scene().Destroy(copy);
    Tick();
    EXPECT_EQ(engine.animation().liveAnimations(), 0u);
}

TEST_F(AnimClipTest, DefaultClipStartsWhenThePlayerComesAlive) {
    platform::GameObject* o = scene().CreateObject("trap");
    // Hidden first, so that the table and defaultClip are filled in before the player comes alive.
    // SetActive(true) then starts the clip within the call, with no Tick.
    o->SetActive(false);
    Animation* a = o->AddComponent<Animation>();
    a->SetClip("float", 1, true);
    a->defaultClip = "float";
    EXPECT_FALSE(a->IsPlaying());
    o->SetActive(true);
    EXPECT_TRUE(a->IsPlaying("float"));
}

}  // namespace
}  // namespace zentharo::test
