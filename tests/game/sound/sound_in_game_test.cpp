// The launched game is not silent: the menu's music loops on past the end of its clip, a one-shot
// effect holds its pool voice for exactly its clip's length, and every pick-up effect's sound is a
// clip of the table.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/flow/support/MainSceneFixture.h"
#include "game/sound/ModulesSound.h"
#include "game/world/pickups/PlayParticle.h"
#include "platform/sound/Sound.h"

namespace zentharo::test {
namespace {

// Reads each clip's length from the loaded table, steps the game by frames or seconds, and checks
// the engine's voices against that length. VoicePlaying finds a voice by clip name among those
// still playing, and the tests keep the pointer it returns to tell one voice running on from
// another that took over the clip. The last test instead walks the whole scene for PlayParticle
// components.
class SoundInGame : public MainSceneTest {
  protected:
    const platform::AudioSource* VoicePlaying(const std::string& clip) {
        for (const platform::AudioSource* v : engine().sound().Voices())
            if (v->clip == clip && v->isPlaying()) return v;
        return nullptr;
    }
};

TEST_F(SoundInGame, TheMenuMusicLoopsPastTheEndOfItsClip) {
    ASSERT_FALSE(Modules::audioBGMenu.empty());
    const double length = engine().sound().ClipLength(Modules::audioBGMenu);
    ASSERT_GT(length, 0);
    const platform::AudioSource* music = VoicePlaying(Modules::audioBGMenu);
    ASSERT_NE(music, nullptr) << "the menu plays its music";
    EXPECT_TRUE(music->loop);
    TickSeconds(length + 1);
    // The same pointer shows that the voice itself ran on, not that the menu started the clip
    // again on another voice.
    EXPECT_EQ(VoicePlaying(Modules::audioBGMenu), music);
}

TEST_F(SoundInGame, AOneShotHoldsItsVoiceForItsClipLength) {
    for (const std::string* clip : {&Modules::audioButton, &Modules::audioColliderDie}) {
        SCOPED_TRACE(*clip);
        const double length = engine().sound().ClipLength(*clip);
        ASSERT_GT(length, 0);
        // Length in frames of 1/60 s, rounded up: 0.11 s is 6.6 and gives 7. The small subtraction
        // keeps a product such as 6.0000000001 at 6.
        const int frames = static_cast<int>(std::ceil(length * 60 - 1e-6));
        ModulesSound::PlayAudioClipFree(*clip, false);
        const platform::AudioSource* voice = VoicePlaying(*clip);
        ASSERT_NE(voice, nullptr);
        EXPECT_FALSE(voice->loop);
        Tick(frames - 1);
        EXPECT_TRUE(voice->isPlaying()) << "still sounding a frame before its end";
        Tick();
        EXPECT_FALSE(voice->isPlaying());
        EXPECT_EQ(VoicePlaying(*clip), nullptr);
    }
}

TEST_F(SoundInGame, EveryPickupEffectSoundIsAClipOfTheTable) {
    const auto& roots = engine().scene().roots();
    std::vector<platform::GameObject*> stack(roots.begin(), roots.end());
    int named = 0;
    while (!stack.empty()) {
        platform::GameObject* o = stack.back();
        stack.pop_back();
        stack.insert(stack.end(), o->children().begin(), o->children().end());
        const auto* effect = o->GetComponent<PlayParticle>();
        if (!effect || effect->audioPlay.empty()) continue;
        ++named;
        EXPECT_TRUE(engine().sound().HasClip(effect->audioPlay)) << o->Path() << ": " << effect->audioPlay;
    }
    // Without this count the test would also pass on a scene with no named effect.
    EXPECT_GT(named, 0) << "the coin effects at least";
}

}  // namespace
}  // namespace zentharo::test
