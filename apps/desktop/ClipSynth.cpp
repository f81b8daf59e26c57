#include "ClipSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace zentharo::desktop {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

uint64_t Hash(std::string_view s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

bool Has(const std::string& name, std::string_view word) {
    return name.find(word) != std::string::npos;
}

// A small deterministic noise source (the same clip sounds the same every run).
struct Noise {
    uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

float Envelope(float t, float attack, float length) {
    if (t < attack) return t / attack;
    const float rest = std::max(length - attack, 1e-4f);
    return std::max(0.0f, 1.0f - (t - attack) / rest);
}

float MidiToHz(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

}  // namespace

SynthRecipe RecipeFor(std::string_view clipName) {
    std::string name(clipName);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (Has(name, "music") || Has(name, "bgm") || Has(name, "theme") || Has(name, "loop") ||
        name.rfind("bg", 0) == 0)
        return SynthRecipe::Music;
    if (Has(name, "coin") || Has(name, "key") || Has(name, "gem") || Has(name, "score"))
        return SynthRecipe::Chime;
    if (Has(name, "power") || Has(name, "magnet") || Has(name, "bonus") || Has(name, "win") ||
        Has(name, "reward") || Has(name, "unlock"))
        return SynthRecipe::Arpeggio;
    if (Has(name, "crash") || Has(name, "hit") || Has(name, "death") || Has(name, "die") ||
        Has(name, "stumble") || Has(name, "bump"))
        return SynthRecipe::Crash;
    if (Has(name, "jump") || Has(name, "spring") || Has(name, "tramp")) return SynthRecipe::Sweep;
    if (Has(name, "roll") || Has(name, "swipe") || Has(name, "side") || Has(name, "whoosh") ||
        Has(name, "fly") || Has(name, "wind"))
        return SynthRecipe::Whoosh;
    if (Has(name, "button") || Has(name, "click") || Has(name, "tap") || Has(name, "tick") || Has(name, "ui"))
        return SynthRecipe::Click;
    return SynthRecipe::Tone;
}

std::vector<float> SynthesiseClip(std::string_view clipName, double seconds, int rate) {
    const SynthRecipe recipe = RecipeFor(clipName);
    const uint64_t h = Hash(clipName);
    const float vary = static_cast<float>(h % 1000) / 1000.0f;  // 0..1 from the name
    double length = seconds > 0 ? seconds : (recipe == SynthRecipe::Music ? 8.0 : 0.3);
    if (recipe == SynthRecipe::Music) length = std::max(length, 4.0);
    length = std::clamp(length, 0.03, 120.0);
    const size_t count = static_cast<size_t>(length * rate);
    std::vector<float> out(count, 0.0f);
    Noise noise{static_cast<uint32_t>(h | 1)};
    const float len = static_cast<float>(length);
    const float dt = 1.0f / static_cast<float>(rate);
    float phase = 0, phase2 = 0, lowpass = 0;

    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) * dt;
        float s = 0;
        switch (recipe) {
            case SynthRecipe::Chime: {
                // Two quick notes a fifth apart, bell-like.
                const float base = 1046.5f * (1 + 0.15f * vary);
                const float split = std::min(0.07f, len * 0.3f);
                const float f = t < split ? base : base * 1.5f;
                phase += kTwoPi * f * dt;
                const float local = t < split ? t : t - split;
                s = (std::sin(phase) + 0.3f * std::sin(phase * 2)) * std::exp(-local * 14) * 0.5f;
                break;
            }
            case SynthRecipe::Sweep: {
                const float f = 220 * (1 + vary * 0.3f) * std::pow(3.0f, t / len);
                phase += kTwoPi * f * dt;
                s = (std::sin(phase) > 0 ? 0.35f : -0.35f) * Envelope(t, 0.01f, len);
                break;
            }
            case SynthRecipe::Whoosh: {
                const float cutoff = 0.05f + 0.25f * std::sin(std::numbers::pi_v<float> * t / len);
                lowpass += (noise.Next() - lowpass) * cutoff;
                s = lowpass * 1.4f * Envelope(t, len * 0.3f, len);
                break;
            }
            case SynthRecipe::Crash: {
                lowpass += (noise.Next() - lowpass) * 0.12f;
                phase += kTwoPi * (70 + 30 * vary) * dt * (1 - 0.5f * t / len);
                s = (lowpass * 0.8f + std::sin(phase) * 0.5f) * std::exp(-t * 6 / len) * 0.8f;
                break;
            }
            case SynthRecipe::Arpeggio: {
                static const float steps[4] = {0, 4, 7, 12};
                const float noteLength = len / 4;
                const int k = std::min(3, static_cast<int>(t / noteLength));
                phase += kTwoPi * MidiToHz(72 + steps[k] + std::floor(vary * 5)) * dt;
                const float local = t - static_cast<float>(k) * noteLength;
                s = (std::sin(phase) * 0.6f + (std::sin(phase * 3) * 0.15f)) *
                    Envelope(local, 0.005f, noteLength);
                break;
            }
            case SynthRecipe::Click: {
                phase += kTwoPi * (1800 + 600 * vary) * dt;
                s = std::sin(phase) * std::exp(-t * 90) * 0.6f;
                break;
            }
            case SynthRecipe::Music: {
                // Eight-step pattern at 120 beats per minute over a two-chord bass line.
                static const float melody[16] = {0, 4, 7, 4, 9, 7, 4, 2, 0, 4, 7, 12, 11, 7, 4, 2};
                const float beat = 0.25f;
                const int step = static_cast<int>(t / beat);
                const float local = t - static_cast<float>(step) * beat;
                const float root = (step / 8) % 2 == 0 ? 60.0f : 57.0f;
                phase += kTwoPi * MidiToHz(root + 12 + melody[step % 16]) * dt;
                phase2 += kTwoPi * MidiToHz(root - 12) * dt;
                const float lead =
                    (std::sin(phase) + 0.25f * std::sin(2 * phase)) * std::exp(-local * 8) * 0.22f;
                const float bass = std::sin(phase2) * 0.18f;
                s = lead + bass;
                // Fade the seam so the loop does not click.
                const float edge = std::min(t, len - t);
                s *= std::min(1.0f, edge / 0.01f);
                break;
            }
            case SynthRecipe::Tone: {
                phase += kTwoPi * MidiToHz(60 + std::floor(vary * 24)) * dt;
                s = std::sin(phase) * 0.4f * Envelope(t, 0.01f, len);
                break;
            }
        }
        out[i] = std::clamp(s, -1.0f, 1.0f);
    }
    return out;
}

}  // namespace zentharo::desktop
