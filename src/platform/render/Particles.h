#pragma once
// Particles: an emitter on a scene object says what it sends out and when; a ParticleField keeps
// the live particles of every emitter in one pool of fixed size and moves them. The rules never
// read particles: the desktop steps a field with each frame's game time and draws it, headless
// nothing steps one, so an emitter there costs its few fields.
//
// A field allocates when it is made and when it first meets more emitters than it was made for;
// stepping and emitting otherwise allocate nothing. When the pool is full, new particles are not
// sent (counted in dropped()).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace zentharo::platform {

// What an emitter sends out. Spreads are +- at random per axis.
struct ParticleStyle {
    int burst = 0;                // particles sent at each Play
    float rate = 0;               // particles per second from Play until Stop
    float lifetime = 0.6f;        // seconds
    float lifetimeSpread = 0.3f;  // a share of the lifetime taken off at random
    Vec3 velocity{0, 2, 0};       // world space
    Vec3 velocitySpread{1, 1, 1};
    Vec3 offsetSpread{0};  // around the emission point
    Vec3 gravity{0, -4, 0};
    float sizeStart = 0.25f, sizeEnd = 0.05f;
    Vec4 colourStart{1, 1, 1, 1}, colourEnd{1, 1, 1, 0};
};

class ParticleEmitter final : public ComponentT<ParticleEmitter> {
  public:
    ParticleStyle style;
    Vec3 offset{0};  // the emission point in the object's space

    // A burst now and, with a rate, emission until Stop. `now` is the game time of the start.
    void Play(double now);
    void Stop() { emitting_ = false; }
    bool emitting() const { return emitting_; }
    uint32_t plays() const { return plays_; }
    double playedAt() const { return playedAt_; }

  private:
    uint32_t plays_ = 0;
    double playedAt_ = -1;
    bool emitting_ = false;
};

struct Particle {
    Vec3 position, velocity, gravity;
    float age = 0, lifetime = 1;
    float sizeStart = 0, sizeEnd = 0;
    Vec4 colourStart{1}, colourEnd{1};

    float Life() const { return lifetime > 0 ? age / lifetime : 1.0f; }  // 0 new .. 1 gone
    float Size() const { return sizeStart + (sizeEnd - sizeStart) * Life(); }
    Vec4 Colour() const { return colourStart + (colourEnd - colourStart) * Life(); }
};

class ParticleField {
  public:
    explicit ParticleField(size_t capacity = 1024, size_t emitters = 64);

    // One emitter's share of a frame of dt seconds at game time now, sent from `at` (world space):
    // a burst for each Play since the field last saw it (an emitter seen for the first time
    // bursts only if it was started within the last 0.25 s), and its rate while it emits.
    void Emit(ObjectId id, const ParticleEmitter& emitter, const Vec3& at, float dt, double now);
    // Ages and moves every particle by dt; those past their lifetime give their place back.
    void Step(float dt);

    const std::vector<Particle>& particles() const { return particles_; }
    size_t capacity() const { return capacity_; }
    size_t dropped() const { return dropped_; }

  private:
    struct EmitterState {
        ObjectId id = 0;
        uint32_t plays = 0;
        float carry = 0;  // a part of a particle owed by the rate
        uint64_t seenStep = 0;
    };
    EmitterState& StateOf(ObjectId id, const ParticleEmitter& emitter, double now, bool& isNew);
    void Send(const ParticleStyle& style, const Vec3& at, int count);
    float Spread();  // -1..1

    size_t capacity_;
    std::vector<Particle> particles_;
    std::vector<EmitterState> emitters_;
    uint64_t step_ = 0;
    uint32_t seed_ = 0x9e3779b9u;
    size_t dropped_ = 0;
};

}  // namespace zentharo::platform
