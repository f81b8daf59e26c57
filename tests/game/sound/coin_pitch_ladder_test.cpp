// Sound playback: one-shot effects borrow a free voice of the pool, a chain of coins climbs in
// pitch and starts again after a pause, and loops play on their holder's own voice.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/sound/ModulesSound.h"
#include "game/state/support/ProfileFixture.h"
#include "platform/sound/Sound.h"

namespace zentharo::test {
namespace {

class SoundPlayback : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        engine.sound().SetClip("coin", 0.3);
        engine.sound().SetClip("button", 0.2);
        engine.sound().SetClip("music", 60);
    }
    std::vector<platform::AudioSource*> MakePool(int voices) {
        std::vector<platform::AudioSource*> out;
        platform::GameObject* pool = scene().CreateObject("AudioPool");
        for (int i = 0; i < voices; ++i) {
            platform::GameObject* v = scene().CreateObject("Voice" + std::to_string(i), pool);
            out.push_back(v->AddComponent<platform::AudioSource>());
            Modules::audioSource.push_back(v);
        }
        return out;
    }
    // Game time moves in steps of 0.05 s.
    void WaitUntil(double seconds) {
        while (engine.time().time() < seconds - 1e-6) Tick(1, 0.05);
    }
};

TEST_F(SoundPlayback, ACoinChainClimbsInPitchAndAPauseStartsItAgain) {
    MakePool(4);
    struct Request {
        double at;
        bool plays;
        float pitch;
    };
    const Request chain[] = {
        {1.00, true, 0.75f},  // the first coin after start
        {1.05, false, 0},     // 0.05 s after the last sound: dropped
        {1.10, true, 0.79f}, {1.20, true, 0.83f}, {1.30, true, 0.87f},
        {1.40, true, 0.91f}, {1.50, true, 0.95f}, {1.60, true, 0.95f},  // the top of the ladder holds
        {2.10, true, 0.75f},  // half a second of quiet: from the bottom again
        {2.20, true, 0.79f}, {2.25, false, 0},    {2.30, true, 0.83f},
        {2.75, true, 0.87f},  // 0.45 s is not a pause
        {3.00, true, 0.91f}, {3.50, true, 0.75f},
    };
    for (const Request& r : chain) {
        WaitUntil(r.at);
        engine.sound().ClearPlayed();
        ModulesSound::PlayAudioClipFree("coin", true);
        const auto& played = engine.sound().Played();
        if (!r.plays) {
            EXPECT_TRUE(played.empty()) << "at " << r.at;
            continue;
        }
        ASSERT_EQ(played.size(), 1u) << "at " << r.at;
        EXPECT_EQ(played[0].clip, "coin");
        EXPECT_NEAR(played[0].pitch, r.pitch, 1e-5) << "at " << r.at;
        EXPECT_NEAR(Modules::pitchCoin, r.pitch, 1e-5) << "at " << r.at;
    }
}

TEST_F(SoundPlayback, OtherSoundsPlayAtNormalPitchBetweenCoins) {
    MakePool(2);
    WaitUntil(1.0);
    ModulesSound::PlayAudioClipFree("coin", true);
    ModulesSound::PlayAudioClipFree("button", false);
    ModulesSound::PlayAudioClipFree("button", false);  // not held back by the coin limit
    const auto& played = engine.sound().Played();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_FLOAT_EQ(played[1].pitch, 1.0f);
    EXPECT_FLOAT_EQ(played[2].pitch, 1.0f);
    EXPECT_NEAR(Modules::pitchCoin, 0.75f, 1e-6) << "other sounds leave the ladder alone";
}

TEST_F(SoundPlayback, AFreeVoiceIsTakenAndTheFirstOneWhenAllPlay) {
    const auto voices = MakePool(2);
    WaitUntil(1.0);
    ModulesSound::PlayAudioClipFree("music", false);
    ModulesSound::PlayAudioClipFree("button", false);
    EXPECT_EQ(voices[0]->clip, "music");
    EXPECT_EQ(voices[1]->clip, "button");
    ModulesSound::PlayAudioClipFree("coin", false);  // both busy: the first voice is taken over
    EXPECT_EQ(voices[0]->clip, "coin");
    EXPECT_TRUE(voices[0]->isPlaying());
    WaitUntil(1.25);  // the button has ended: its voice is free again
    ModulesSound::PlayAudioClipFree("button", false);
    EXPECT_EQ(voices[1]->clip, "button");
    EXPECT_TRUE(voices[1]->isPlaying());
    EXPECT_FALSE(voices[0]->loop);
}

TEST_F(SoundPlayback, NothingPlaysWithEffectsOffAnEmptyPoolOrNoClip) {
    WaitUntil(1.0);
    ModulesSound::PlayAudioClipFree("coin", true);  // no pool
    EXPECT_TRUE(engine.sound().Played().empty());

    MakePool(1);
    Modules::volumeAction = 0;
    Modules::pitchCoin = 0.83f, Modules::oldTime = 0.9f, Modules::oldTimePlayCoin = 0.2f;
    ModulesSound::PlayAudioClipFree("coin", true);
    ModulesSound::PlayAudioClipFree("button", false);
    EXPECT_TRUE(engine.sound().Played().empty());
    EXPECT_FLOAT_EQ(Modules::pitchCoin, 0.83f) << "the ladder does not move with effects off";
    EXPECT_FLOAT_EQ(Modules::oldTime, 0.9f);
    EXPECT_FLOAT_EQ(Modules::oldTimePlayCoin, 0.2f);

    Modules::volumeAction = 1;
    ModulesSound::PlayAudioClipFree("", false);
    EXPECT_TRUE(engine.sound().Played().empty());

    scene().Destroy(scene().FindPath("AudioPool"));  // a pool whose objects are gone
    ModulesSound::PlayAudioClipFree("button", false);
    EXPECT_TRUE(engine.sound().Played().empty());
}

TEST_F(SoundPlayback, LoopsPlayOnTheHoldersOwnVoiceAtTheSettingVolume) {
    platform::GameObject* camera = scene().CreateObject("Camera");
    Modules::volumeBackground = 0;
    ModulesSound::PlayAudioClipLoop("music", camera, true, true);
    auto* voice = camera->GetComponent<platform::AudioSource>();
    ASSERT_NE(voice, nullptr) << "made on a holder that has none";
    EXPECT_EQ(voice->clip, "music");
    EXPECT_TRUE(voice->loop);
    EXPECT_TRUE(voice->playOnAwake);
    EXPECT_FLOAT_EQ(voice->volume, 0.0f);
    EXPECT_TRUE(voice->isPlaying());

    ModulesSound::PlayAudioClipLoop("coin", camera, false, false);  // effects volume, same voice
    EXPECT_EQ(camera->GetComponents<platform::AudioSource>().size(), 1u);
    EXPECT_FLOAT_EQ(voice->volume, 1.0f);
    EXPECT_FALSE(voice->playOnAwake);
    Tick(60);
    EXPECT_TRUE(voice->isPlaying()) << "a loop does not end with its clip";

    ModulesSound::StopAudioClipLoop(camera);
    EXPECT_FALSE(voice->isPlaying());
    ModulesSound::StopAudioClipLoop(scene().CreateObject("Silent"));  // no voice: nothing happens
    ModulesSound::PlayAudioClipLoop("music", nullptr, true, false);
}

}  // namespace
}  // namespace zentharo::test
