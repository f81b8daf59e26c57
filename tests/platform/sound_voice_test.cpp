// Sound voices: a one-shot voice stops "playing" when its clip ends (real time over pitch, so it
// runs on while the clock is frozen), a looping one plays until stopped, and a voice stops with
// its object.
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace zentharo::test {
namespace {

using platform::AudioSource;
using platform::GameObject;

// Checks when a sound voice counts as playing and when it leaves the sound system's list. SetUp
// registers a half-second "coin" and a two-second "music"; tests build sources with Voice, start
// them with Play and move time on with Tick. They then compare isPlaying on the source with the
// Voices and Played lists, which have to agree with it. Clip lengths turn into frames at 60 a
// second, so a coin at normal pitch lasts 30.
class SoundVoiceTest : public EngineTest {
  protected:
    void SetUp() override {
        engine.sound().SetClip("coin", 0.5);
        engine.sound().SetClip("music", 2.0);
    }
    // Builds a source but does not start it. Without a given object it makes a new one named
    // "voice", the path that the record of plays is checked against.
    AudioSource* Voice(const std::string& clip, float pitch = 1, bool loop = false,
                       GameObject* on = nullptr) {
        GameObject* o = on ? on : scene().CreateObject("voice");
        AudioSource* v = o->AddComponent<AudioSource>();
        v->clip = clip;
        v->pitch = pitch;
        v->loop = loop;
        return v;
    }
};

// One row of the length table. The frame count is 0.5 s / pitch * 60: pitch 2 gives 15 and pitch
// 0.5 gives 60. The time scale has no part in it, so scale 0.25 still gives 30.
struct LengthCase {
    float pitch;
    float timeScale;
    int frames;  // at 1/60 s of real time: playing through frames-1, stopped after frames
};

TEST_F(SoundVoiceTest, OneShotStopsWhenItsClipEndsInRealTimeOverPitch) {
    const LengthCase cases[] = {
        {1, 1, 30}, {2, 1, 15}, {0.5f, 1, 60}, {1, 0, 30}, {2, 0, 15}, {1, 0.25f, 30},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE("pitch " + std::to_string(c.pitch) + ", time scale " + std::to_string(c.timeScale));
        engine.time().SetTimeScale(c.timeScale);
        AudioSource* v = Voice("coin", c.pitch);
        v->Play();
        // Exactly one, since the voices of the earlier rows have ended and left the list.
        EXPECT_EQ(engine.sound().Voices().size(), 1u);
        Tick(c.frames - 1);
        EXPECT_TRUE(v->isPlaying());
        Tick();
        EXPECT_FALSE(v->isPlaying());
        EXPECT_TRUE(engine.sound().Voices().empty()) << "an ended voice leaves the mixer's list";
    }
}

TEST_F(SoundVoiceTest, PlayRestartsTheClipAndEveryPlayIsRecorded) {
    AudioSource* v = Voice("coin");
    v->volume = 0.5f;
    v->Play();
    Tick(20);
    v->Play();
    // This is frame 49 since the first play, well past the clip's 30, so only a restart can
    // explain a voice still playing.
    Tick(29);
    EXPECT_TRUE(v->isPlaying()) << "the second play started the clip over";
    Tick();
    EXPECT_FALSE(v->isPlaying());
    ASSERT_EQ(engine.sound().Played().size(), 2u);
    EXPECT_EQ(engine.sound().Played()[1].clip, "coin");
    EXPECT_EQ(engine.sound().Played()[1].volume, 0.5f);
    EXPECT_EQ(engine.sound().Played()[1].objectPath, "voice");
    // The second play is stamped with the real time at which it was made, 20 frames in.
    EXPECT_DOUBLE_EQ(engine.sound().Played()[1].realTime, 20.0 / 60.0);
}

TEST_F(SoundVoiceTest, LoopingVoicePlaysUntilStopped) {
    AudioSource* v = Voice("music", 1, /*loop=*/true);
    v->Play();
    Tick(600);  // five passes of the clip
    EXPECT_TRUE(v->isPlaying());
    v->Stop();
    EXPECT_FALSE(v->isPlaying());
    EXPECT_TRUE(engine.sound().Voices().empty());
}

TEST_F(SoundVoiceTest, VoiceStopsWithItsObjectAndPlayOnAwakeStartsItAgain) {
    GameObject* holder = scene().CreateObject("MainCamera");
    GameObject* child = scene().CreateObject("engine", holder);
    AudioSource* music = Voice("music", 1, true, holder);
    AudioSource* boat = Voice("music", 1, true, child);
    // The only setting in which the two voices differ, and so what decides which of them starts
    // again when the holder is shown.
    boat->playOnAwake = true;
    music->Play();
    boat->Play();
    holder->SetActive(false);  // a hidden ancestor silences the child too
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(boat->isPlaying());
    EXPECT_TRUE(engine.sound().Voices().empty());
    music->Play();
    EXPECT_FALSE(music->isPlaying()) << "a hidden voice cannot play";

    holder->SetActive(true);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(boat->isPlaying()) << "play-when-activated";

    scene().Destroy(child);
    // Checked before the next Tick: the voice has to fall silent with the Destroy call, not a
    // frame later.
    EXPECT_FALSE(boat->isPlaying());
    Tick();
    EXPECT_TRUE(engine.sound().Voices().empty());
}

TEST_F(SoundVoiceTest, CopyOfAPlayingVoiceIsSilentAndUnknownClipsEndAtOnce) {
    AudioSource* v = Voice("music", 1, true);
    v->Play();
    GameObject* copy = scene().Instantiate(v->gameObject());
    EXPECT_FALSE(copy->GetComponent<AudioSource>()->isPlaying());
    // The one voice listed is the original's; copying its object adds none.
    EXPECT_EQ(engine.sound().Voices().size(), 1u);

    AudioSource* odd = Voice("noSuchClip");
    odd->Play();
    Tick();
    EXPECT_FALSE(odd->isPlaying());
    AudioSource* none = Voice("");
    none->Play();
    EXPECT_FALSE(none->isPlaying());
}

TEST_F(SoundVoiceTest, RelaunchForgetsVoicesAndPlaysButKeepsTheClipTable) {
    Voice("music", 1, true)->Play();
    engine.ResetWorld();
    EXPECT_TRUE(engine.sound().Voices().empty());
    EXPECT_TRUE(engine.sound().Played().empty());
    EXPECT_TRUE(engine.sound().HasClip("coin")) << "the table is content, loaded once";
    AudioSource* v = Voice("coin");
    v->Play();
    // SetUp does not run again after the reset, so ending on frame 30 shows that the coin's length
    // was kept along with its name.
    Tick(29);
    EXPECT_TRUE(v->isPlaying());
    Tick();
    EXPECT_FALSE(v->isPlaying());
}

}  // namespace
}  // namespace zentharo::test
