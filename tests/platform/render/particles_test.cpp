// Particles: emission by bursts and by rate, lifetime, the fixed pool, and no allocation once the
// field has met its emitters.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "platform/render/Particles.h"
#include "support/EngineFixture.h"

namespace {
// Allocations made on this thread while counting is on (the test's own thread only).
thread_local bool gCounting = false;
thread_local long gAllocations = 0;
}  // namespace

#if !defined(__SANITIZE_ADDRESS__)
// The replacements pair malloc with free; inlined into callers, GCC takes them for new with free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    // Counting is off outside the measured loop, so allocations made by gtest, the fixture and the
    // warm-up do not reach the total.
    if (gCounting) ++gAllocations;
    // malloc may return null for a size of 0, while operator new must give a real pointer, so an
    // empty request asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
// The sized form must be replaced too: the compiler may call either one, and memory taken from
// malloc has to go back through free.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

namespace zentharo::test {
namespace {

using platform::ParticleEmitter;
using platform::ParticleField;
using platform::Vec3;

class ParticlesTest : public EngineTest {
  protected:
    // References stay usable because the scene's object owns the component; the caller only tunes
    // and starts it.
    ParticleEmitter& MakeEmitter(int burst, float rate, float lifetime = 1) {
        auto* e = scene().CreateObject("emitter")->AddComponent<ParticleEmitter>();
        e->style.burst = burst;
        e->style.rate = rate;
        e->style.lifetime = lifetime;
        // With no spread each particle lives exactly the given lifetime, so the tests can count
        // survivors after a known number of frames.
        e->style.lifetimeSpread = 0;
        return *e;
    }
    // A frame: the emitter's share, then the step.
    void Frame(ParticleField& field, const ParticleEmitter& e, float dt) {
        // The clock moves first, so a Play(now) made just before a frame is already dt old when
        // Emit sees it.
        now += dt;
        field.Emit(e.gameObject().id(), e, Vec3(0), dt, now);
        // Particles born in this frame's Emit are aged by the same dt, so after n frames a burst
        // is n * dt old.
        field.Step(dt);
    }
    // Starting above zero leaves room for start times in the past, such as now - 5.
    double now = 10;
};

TEST_F(ParticlesTest, EachStartSendsOneBurstAndTheRateRunsUntilStopped) {
    ParticleField field(256);
    ParticleEmitter& burst = MakeEmitter(5, 0);
    Frame(field, burst, 0.1f);
    EXPECT_EQ(field.particles().size(), 0u) << "never started";
    burst.Play(now);
    Frame(field, burst, 0.1f);
    Frame(field, burst, 0.1f);
    EXPECT_EQ(field.particles().size(), 5u) << "one burst per start, however many frames see it";
    burst.Play(now);
    burst.Play(now);
    Frame(field, burst, 0.1f);
    // The 5 from the first start are only 0.3 s old with a lifetime of 1 s, so they still count: 5
    // + 2 * 5 = 15.
    EXPECT_EQ(field.particles().size(), 15u) << "two starts in one frame: two bursts";
    EXPECT_FALSE(burst.emitting()) << "a burst alone does not keep emitting";

    ParticleField steady(256);
    // A lifetime of 100 s outlasts both loops, so the count changes only through emission: 10 a
    // second * 0.1 s * 10 frames = 10.
    ParticleEmitter& stream = MakeEmitter(0, 10, 100);
    stream.Play(now);
    for (int i = 0; i < 10; ++i) Frame(steady, stream, 0.1f);
    EXPECT_EQ(steady.particles().size(), 10u) << "10 a second for a second";
    stream.Stop();
    for (int i = 0; i < 10; ++i) Frame(steady, stream, 0.1f);
    EXPECT_EQ(steady.particles().size(), 10u) << "stopped: the live ones stay, no new ones";
}

TEST_F(ParticlesTest, AnEmitterFirstSeenBurstsOnlyForARecentStart) {
    ParticleField field(64);
    ParticleEmitter& old = MakeEmitter(4, 0);
    old.Play(now - 5);  // started long before the field met it (an effect shown again)
    ParticleEmitter& fresh = MakeEmitter(4, 0);
    fresh.Play(now);
    // At this frame the clock reads 10.016 and the start was at 5, so it is about 5 s old and its
    // burst is skipped.
    Frame(field, old, 0.016f);
    EXPECT_EQ(field.particles().size(), 0u);
    // The frame above moved the shared clock too, so this start is 0.032 s old when first seen,
    // which still counts as recent.
    Frame(field, fresh, 0.016f);
    EXPECT_EQ(field.particles().size(), 4u);
}

TEST_F(ParticlesTest, ParticlesLiveTheirLifetimeAndMoveUnderGravity) {
    ParticleField field(64);
    ParticleEmitter& e = MakeEmitter(3, 0, 0.5f);
    e.style.velocity = Vec3(0, 5, 0);
    // Without spread the three particles share one velocity, so checking the first is enough.
    e.style.velocitySpread = Vec3(0);
    e.style.gravity = Vec3(0, -10, 0);
    e.Play(now);
    Frame(field, e, 0.1f);
    for (int i = 0; i < 3; ++i) Frame(field, e, 0.1f);
    ASSERT_EQ(field.particles().size(), 3u) << "0.4 s of 0.5";
    const platform::Particle& p = field.particles()[0];
    EXPECT_NEAR(p.velocity.y, 1, 1e-4) << "5 up, less 10 a second for 0.4 s";
    EXPECT_GT(p.position.y, 0);
    // 0.4 s of a 0.5 s lifetime is 0.8, so Life() grows from birth towards 1.
    EXPECT_GT(p.Life(), 0.75f);
    EXPECT_LT(p.Colour().w, e.style.colourStart.w) << "fading towards the end colour";
    Frame(field, e, 0.1f);
    // Five steps of 0.1f need not add up to exactly 0.5, so a sixth takes the age clearly past the
    // end.
    Frame(field, e, 0.1f);
    EXPECT_EQ(field.particles().size(), 0u) << "past 0.5 s every one is gone";
}

TEST_F(ParticlesTest, AFullPoolDropsNewParticlesAndFreedPlacesAreUsedAgain) {
    ParticleField field(8);
    ParticleEmitter& e = MakeEmitter(5, 0, 0.2f);
    Frame(field, e, 0.05f);  // met before its starts
    e.Play(now);
    e.Play(now);
    Frame(field, e, 0.05f);
    EXPECT_EQ(field.particles().size(), 8u);
    // Two starts ask for 10 places and the pool has 8, so 2 are refused and counted.
    EXPECT_EQ(field.dropped(), 2u);
    // With the emitting frame this makes 6 * 0.05 = 0.3 s, past the 0.2 s lifetime, so all 8
    // places come free.
    for (int i = 0; i < 5; ++i) Frame(field, e, 0.05f);
    EXPECT_EQ(field.particles().size(), 0u);
    e.Play(now);
    Frame(field, e, 0.05f);
    EXPECT_EQ(field.particles().size(), 5u);
    EXPECT_EQ(field.particles().capacity(), 8u) << "the pool never grows";
}

#if !defined(__SANITIZE_ADDRESS__)
TEST_F(ParticlesTest, StepsAllocateNothingOnceTheEmittersAreKnown) {
    ParticleField field(512, 8);
    ParticleEmitter& spray = MakeEmitter(0, 90, 0.5f);
    ParticleEmitter& sparks = MakeEmitter(12, 0, 0.3f);
    spray.Play(now);
    for (int i = 0; i < 30; ++i) Frame(field, spray, 1 / 60.0f);  // warm-up: the emitter is met
    sparks.Play(now);
    // The second emitter is met here, before counting starts, so that whatever the field sets up
    // for it is not charged to the loop.
    Frame(field, sparks, 1 / 60.0f);
    gCounting = true;
    gAllocations = 0;
    for (int i = 0; i < 600; ++i) {
        // A burst every 20 frames (1/3 s) outlasts the 0.3 s sparks, so bursts do not pile up;
        // with about 90 * 0.5 = 45 spray particles the pool of 512 never fills.
        if (i % 20 == 0) sparks.Play(now);
        now += 1 / 60.0;
        // Emit is called directly because Frame would move the clock and step the field once per
        // emitter, while here both share one step.
        field.Emit(spray.gameObject().id(), spray, Vec3(0), 1 / 60.0f, now);
        field.Emit(sparks.gameObject().id(), sparks, Vec3(1, 0, 0), 1 / 60.0f, now);
        field.Step(1 / 60.0f);
    }
    // Counting stops before the checks, since gtest may allocate while reporting.
    gCounting = false;
    EXPECT_EQ(gAllocations, 0);
    EXPECT_GT(field.particles().size(), 20u) << "the frames did emit";
}
#endif

}  // namespace
}  // namespace zentharo::test
