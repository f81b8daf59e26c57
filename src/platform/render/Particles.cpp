#include "platform/render/Particles.h"

#include <algorithm>
#include <cmath>

namespace zentharo::platform {

void ParticleEmitter::Play(double now) {
    ++plays_;
    playedAt_ = now;
    emitting_ = style.rate > 0;
}

ParticleField::ParticleField(size_t capacity, size_t emitters) : capacity_(capacity) {
    particles_.reserve(capacity);
    emitters_.reserve(emitters);
}

float ParticleField::Spread() {
    // xorshift32: the field's own numbers, so drawing never moves the game's random sequence.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return static_cast<float>(seed_ & 0xffffff) / static_cast<float>(0x800000) - 1.0f;
}

ParticleField::EmitterState& ParticleField::StateOf(ObjectId id, const ParticleEmitter& emitter, double now,
                                                    bool& isNew) {
    isNew = false;
    for (EmitterState& s : emitters_)
        if (s.id == id) return s;
    isNew = true;
    EmitterState fresh;
    fresh.id = id;
    // A start the field did not see happen is an old one, unless it is recent.
    const bool recent = emitter.playedAt() >= 0 && now - emitter.playedAt() < 0.25;
    fresh.plays = recent ? emitter.plays() - 1 : emitter.plays();
    // Emitters not seen for a while give their place to the new one.
    for (EmitterState& s : emitters_)
        if (step_ - s.seenStep > 120) {
            s = fresh;
            return s;
        }
    emitters_.push_back(fresh);
    return emitters_.back();
}

void ParticleField::Emit(ObjectId id, const ParticleEmitter& emitter, const Vec3& at, float dt, double now) {
    bool isNew = false;
    EmitterState& state = StateOf(id, emitter, now, isNew);
    state.seenStep = step_;
    const ParticleStyle& style = emitter.style;
    // Several starts within one frame send one burst each, up to a few.
    const uint32_t starts = std::min<uint32_t>(emitter.plays() - state.plays, 4);
    state.plays = emitter.plays();
    int count = static_cast<int>(starts) * std::max(style.burst, 0);
    if (emitter.emitting() && style.rate > 0 && dt > 0) {
        state.carry += style.rate * dt;
        const float whole = std::floor(state.carry);
        state.carry -= whole;
        count += static_cast<int>(whole);
    } else {
        state.carry = 0;
    }
    if (count > 0) Send(style, at, count);
}

void ParticleField::Send(const ParticleStyle& style, const Vec3& at, int count) {
    for (int i = 0; i < count; ++i) {
        if (particles_.size() >= capacity_) {
            dropped_ += static_cast<size_t>(count - i);
            return;
        }
        Particle p;
        p.position = at + style.offsetSpread * Vec3(Spread(), Spread(), Spread());
        p.velocity = style.velocity + style.velocitySpread * Vec3(Spread(), Spread(), Spread());
        p.gravity = style.gravity;
        p.lifetime =
            std::max(style.lifetime * (1.0f - style.lifetimeSpread * (Spread() * 0.5f + 0.5f)), 0.01f);
        p.sizeStart = style.sizeStart;
        p.sizeEnd = style.sizeEnd;
        p.colourStart = style.colourStart;
        p.colourEnd = style.colourEnd;
        particles_.push_back(p);
    }
}

void ParticleField::Step(float dt) {
    ++step_;
    if (dt <= 0) return;
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last one takes the dead one's place: no gaps, no allocation.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += p.gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
}

}  // namespace zentharo::platform
