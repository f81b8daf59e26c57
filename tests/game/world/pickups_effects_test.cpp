// The collection effects and the worn models: each effect pool plays its first free entry (none
// free: no effect), the reveal sparkle rides on its coin, an effect with a panel hides it while it
// plays, and a power-up model is put on the bone its record names for the hero's body.
#include <gtest/gtest.h>

#include "game/state/Modules.h"
#include "game/world/pickups/HighItemsController.h"
#include "game/world/pickups/ItemAddHero.h"
#include "game/world/pickups/ModulesModels.h"
#include "game/world/pickups/ParticlePlayer.h"
#include "game/world/pickups/PickupPools.h"
#include "game/world/pickups/PlayParticle.h"
#include "platform/anim/Animator.h"
#include "platform/render/Particles.h"
#include "platform/sound/Sound.h"
#include "support/TrackFixture.h"

namespace zentharo::test {
namespace {

using platform::GameObject;
using platform::Vec3;

// The pools have to be built before the controller is fetched. They are kept tiny so that a test
// can use one up with two effects, and the voices give the effects' sounds something to play on.
class PickupEffects : public TrackTest {
  protected:
    PickupEffects() {
        BuildPickupPools(scene(), PickupPoolSizes{2, 1, 2});
        high = HighItemsController::Instance();
        GameObject* voices = scene().CreateObject("Voices");
        for (int i = 0; i < 4; ++i) voices->AddComponent<platform::AudioSource>();
        Modules::audioSource = {voices};
    }
    // Counts the busy entries of one pool; every entry must exist and carry a PlayParticle, as
    // nothing is checked for null.
    static int Playing(const std::vector<platform::ObjectRef>& pool) {
        int n = 0;
        for (const auto& ref : pool) n += ref->GetComponent<PlayParticle>()->IsPlaying();
        return n;
    }
    // The list of played sounds grows over the whole test, so the count is a running total: a
    // later check includes the sounds of the earlier ones.
    int Sounds(const std::string& clip) {
        int n = 0;
        for (const auto& p : engine.sound().Played()) n += p.clip == clip;
        return n;
    }
    HighItemsController* high = nullptr;
};

// Two explosions fill the pool. The third finds no free entry, so it moves nothing and makes no
// sound, and the running explosions aren't cut short.
TEST_F(PickupEffects, EachPoolPlaysItsFirstFreeEntryAndSkipsWhenNoneIsFree) {
    high->PlayEffectBoom(Vec3(1, 2, 3));
    EXPECT_EQ(high->listParBoom[0]->position(), Vec3(1, 2, 3));
    high->PlayEffectBoom(Vec3(4, 5, 6));
    EXPECT_EQ(high->listParBoom[1]->position(), Vec3(4, 5, 6));
    high->PlayEffectBoom(Vec3(7, 8, 9));  // both still play
    EXPECT_EQ(high->listParBoom[0]->position(), Vec3(1, 2, 3));
    EXPECT_EQ(Playing(high->listParBoom), 2);
    EXPECT_EQ(Sounds("Boom"), 2);
    // 70 frames are about 1.17 s, so both entries are free again and the next explosion takes the
    // first one.
    Tick(70);  // an explosion lasts a second
    EXPECT_EQ(Playing(high->listParBoom), 0);
    high->PlayEffectBoom(Vec3(7, 8, 9));
    EXPECT_EQ(high->listParBoom[0]->position(), Vec3(7, 8, 9));
}

// Looks at the first entry of each pool, which is the one a first effect takes. The emitters must
// have a burst to show and must not have played before they are asked to.
TEST_F(PickupEffects, EveryPooledEffectStartsItsParticlesWhenItPlays) {
    for (const auto* pool :
         {&high->listParCoins, &high->listParEatCoins, &high->listParEatItems, &high->listParBoom}) {
        const auto* emitter = (*pool)[0]->GetComponent<platform::ParticleEmitter>();
        ASSERT_NE(emitter, nullptr);
        EXPECT_GT(emitter->style.burst, 0);
        EXPECT_EQ(emitter->plays(), 0u);
    }
    high->PlayEffectEatCoins(Vec3(0, 1, 5));
    high->PlayEffectBoom(Vec3(0, 1, 5));
    EXPECT_EQ(high->listParEatCoins[0]->GetComponent<platform::ParticleEmitter>()->plays(), 1u);
    EXPECT_EQ(high->listParBoom[0]->GetComponent<platform::ParticleEmitter>()->plays(), 1u);
    // The item pool wasn't used, so its count stays at zero: an effect starts the particles of its
    // own pool only.
    EXPECT_EQ(high->listParEatItems[0]->GetComponent<platform::ParticleEmitter>()->plays(), 0u);
}

// The silent call still takes an entry and shows its particles, which is why two effects are
// playing at the end after a single sound.
TEST_F(PickupEffects, ItemEffectsPlayTheirSoundOnlyWhenAsked) {
    high->PlayEffectEatItems(Vec3(0), false);
    EXPECT_EQ(Sounds("EatItem"), 0);
    high->PlayEffectEatItems(Vec3(0), true);
    EXPECT_EQ(Sounds("EatItem"), 1);
    EXPECT_EQ(Playing(high->listParEatItems), 2);
}

// The limit applies to the sound alone. The second coin comes 0.05 s after the first and is shown
// silently; the third comes 33 frames, or 0.55 s, after the first and is heard again.
TEST_F(PickupEffects, CoinSoundsLessThanATenthOfASecondApartPlayOnce) {
    // Moves the clock on by about 0.17 s, so that the first coin isn't within a tenth of a second
    // of the clock's start.
    Tick(10);
    high->PlayEffectEatCoins(Vec3(0));
    Tick(3);  // 0.05 s
    high->PlayEffectEatCoins(Vec3(0));
    EXPECT_EQ(Playing(high->listParEatCoins), 2) << "both coins still show their effect";
    EXPECT_EQ(Sounds("EatCoin"), 1);
    Tick(30);  // the first effect is over and free again
    high->PlayEffectEatCoins(Vec3(0));
    EXPECT_EQ(Sounds("EatCoin"), 2);
}

// The sparkle becomes a child of the coin and sits exactly on it, so it follows the coin wherever
// the track carries it.
TEST_F(PickupEffects, TheRevealSparklePlaysOnTheItemItself) {
    GameObject* coin = scene().CreateObject("Coin");
    coin->SetPosition(Vec3(5, 1.2f, 40));
    high->PlayEffectCoin(*coin);
    GameObject* sparkle = high->listParCoins[0].Get();
    EXPECT_EQ(sparkle->parent(), coin);
    EXPECT_EQ(sparkle->position(), coin->position());
    EXPECT_EQ(Playing(high->listParCoins), 1);
}

// The hide trigger is set as soon as the effect plays, the show trigger only once timeParticle has
// run out; 36 frames are 0.6 s, just past the 0.5 s set here.
TEST_F(PickupEffects, AnEffectHidesItsPanelWhileItPlays) {
    GameObject* panel = scene().CreateObject("Panel");
    auto* animator = panel->AddComponent<platform::Animator>();
    auto* effect = high->listParEatCoins[0]->GetComponent<PlayParticle>();
    effect->hideObjects = panel;
    effect->timeParticle = 0.5f;
    effect->Play(false, false);
    EXPECT_TRUE(animator->IsTriggerSet("TriHide"));
    EXPECT_FALSE(animator->IsTriggerSet("TriShow"));
    Tick(36);
    EXPECT_TRUE(animator->IsTriggerSet("TriShow"));
}

// The hand hangs below the body and not directly below the hero, so finding the bone takes a
// search deeper than his direct children. The model is an inactive template with a record for two
// bodies, and the girl's names a bone that this hero doesn't have.
class WornModel : public TrackTest {
  protected:
    WornModel() {
        hero = scene().CreateObject("Hero");
        GameObject* body = scene().CreateObject("Body", hero);
        hand = scene().CreateObject("HandRight", body);
        hand->SetLocalPosition(Vec3(0.5f, 1.2f, 0));
        model = scene().CreateObject("MagnetModel");
        model->SetActive(false);
        auto* add = model->AddComponent<ItemAddHero>();
        add->setupItem = {{"boy", "HandRight", {0, 0.1f, 0.2f}, {0, 90, 0}, {0.5f, 0.5f, 0.5f}},
                          {"girl", "NoSuchBone", {0, 1, 0}, {0, 0, 0}, {1, 1, 1}}};
    }
    GameObject* hero = nullptr;
    GameObject* hand = nullptr;
    GameObject* model = nullptr;
};

// The template is inactive, yet the worn copy has to be visible. The record's offset, angles and
// scale apply relative to the bone, so the local values are compared, not the world ones.
TEST_F(WornModel, ACopyGoesOnTheBoneItsRecordNamesForTheBody) {
    GameObject* worn = ModulesModels::SetModelUseItem(hero, "boy", model, "Magnet");
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->parent(), hand);
    EXPECT_EQ(worn->name(), "Magnet");
    EXPECT_TRUE(worn->activeInHierarchy());
    EXPECT_EQ(worn->localPosition(), Vec3(0, 0.1f, 0.2f));
    // The angle is compared with a tolerance, unlike the position and scale, which must match
    // exactly.
    EXPECT_NEAR(worn->localEulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(worn->localScale(), Vec3(0.5f));
    // The given name is what finds the worn model again from the hero, even though it hangs on the
    // hand.
    EXPECT_EQ(Modules::GetChildObject(hero, "Magnet"), worn);
}

// The two failures differ: a missing bone falls back to the hero himself with the record's offset
// kept, while a body without a record gives null.
TEST_F(WornModel, WithoutTheBoneTheHeroCarriesItAndWithoutARecordNothingIsAttached) {
    GameObject* worn = ModulesModels::SetModelUseItem(hero, "girl", model, "Magnet");
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->parent(), hero);
    EXPECT_EQ(worn->localPosition(), Vec3(0, 1, 0));
    // Taken after the girl's model was attached, so the count already includes it and any further
    // child would come from the call without a record.
    const size_t before = hero->childCount();
    EXPECT_EQ(ModulesModels::SetModelUseItem(hero, "robot", model, "Magnet"), nullptr);
    EXPECT_EQ(hero->childCount(), before);
}

}  // namespace
}  // namespace zentharo::test
