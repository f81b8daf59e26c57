// The hero's effects in play: the boat's spray while it runs, the board's flame on a roll that
// dies down, the aura of a power-up while it is on (emitters on the hero's children), and the
// spare board put away while rolling.
#include <string>

#include "game/run/items_fixture.h"
#include "platform/render/Particles.h"
#include "platform/render/Shape.h"

namespace zentharo::test {
namespace {

const platform::ParticleEmitter* Effect(HeroController& h, const std::string& name) {
    for (platform::GameObject* child : h.gameObject().children())
        if (child->name() == name) return child->GetComponent<platform::ParticleEmitter>();
    return nullptr;
}

TEST_F(ItemsTest, ABoatSpraysWhileItRunsAndStopsAtTheWaterRamp) {
    HeroController& h = Run();
    h.CallBoats();
    const platform::ParticleEmitter* spray = Effect(h, "BoatSpray");
    ASSERT_NE(spray, nullptr);
    EXPECT_TRUE(spray->emitting());
    h.RunFunctionItem(TypeItems::waterRamp, 0, false);
    EXPECT_FALSE(spray->emitting()) << "the ramp throws the boat out of the water";
}

TEST_F(ItemsTest, ARollOnABoardLightsItsFlameForAMoment) {
    HeroController& h = Run();
    Modules::totalSkis = 2;
    h.UseSkis();
    Steps(40);
    h.MoveDown(false);
    const platform::ParticleEmitter* flame = Effect(h, "BoardFlame");
    ASSERT_NE(flame, nullptr);
    EXPECT_EQ(flame->plays(), 1u);
    EXPECT_TRUE(flame->emitting());
    Steps(100);  // 2 s
    EXPECT_FALSE(flame->emitting());
}

TEST_F(ItemsTest, APowerUpGivesTheHeroAnAuraOfItsColourWhileItLasts) {
    HeroController& h = Run();
    Steps(2);
    const platform::ParticleEmitter* aura = Effect(h, "Aura");
    ASSERT_NE(aura, nullptr);
    EXPECT_FALSE(aura->emitting()) << "no power-up, no aura";
    h.RunFunctionItem(TypeItems::magnet, 0, false);
    Steps(2);
    EXPECT_TRUE(aura->emitting());
    EXPECT_GT(aura->style.colourStart.x, aura->style.colourStart.z) << "the magnet's red";
    h.EndAllItems(false);
    Steps(2);
    EXPECT_FALSE(aura->emitting());
}

TEST_F(ItemsTest, TheSpareBoardOnTheBackIsPutAwayDuringARoll) {
    HeroController& h = Run();
    auto* spare = scene().CreateObject("SpareSkis", &h.gameObject())->AddComponent<platform::Shape>();
    Steps(1);
    EXPECT_TRUE(spare->enabled());
    h.MoveDown(false);
    Steps(1);
    ASSERT_TRUE(h.isDown);
    EXPECT_FALSE(spare->enabled());
    ASSERT_TRUE(TickUntil([&] { return !h.isDown; }, 200));
    Steps(1);
    EXPECT_TRUE(spare->enabled());
}

}  // namespace
}  // namespace zentharo::test
