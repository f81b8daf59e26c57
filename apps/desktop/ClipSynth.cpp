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

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

float Square(float x) {
    return x * x;
}

// The tunes: 16 steps of 0.25 s; one pass of a tune and its two chords is a bar of 4 s.
constexpr double kBar = 4.0;
constexpr float kStep = 0.25f;
constexpr float kTunes[3][16] = {
    {0, 4, 7, 4, 9, 7, 4, 2, 0, 4, 7, 12, 11, 7, 4, 2},
    {0, 7, 12, 7, 4, 7, 9, 7, 5, 9, 12, 9, 7, 4, 2, 4},
    {12, 11, 7, 4, 7, 4, 0, 2, 4, 7, 9, 12, 9, 7, 5, 4},
};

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
    const std::string name = Lower(clipName);
    if (Has(name, "music") || Has(name, "bgm") || Has(name, "theme") || Has(name, "loop") ||
        name.rfind("bg", 0) == 0)
        return SynthRecipe::Music;
    if (Has(name, "shout") || Has(name, "voice") || Has(name, "yell")) return SynthRecipe::Voice;
    if (Has(name, "engine") || Has(name, "hum") || Has(name, "motor")) return SynthRecipe::Hum;
    if (Has(name, "coin") || Has(name, "key") || Has(name, "gem") || Has(name, "score") ||
        Has(name, "chime") || Has(name, "ding") || Has(name, "sparkle"))
        return SynthRecipe::Chime;
    // "win", but not a wing or the wind.
    const bool win = Has(name, "win") && !Has(name, "wing") && !Has(name, "wind");
    if (Has(name, "power") || Has(name, "magnet") || Has(name, "bonus") || win || Has(name, "reward") ||
        Has(name, "unlock") || Has(name, "item") || Has(name, "fanfare"))
        return SynthRecipe::Arpeggio;
    if (Has(name, "crash") || Has(name, "hit") || Has(name, "death") || Has(name, "die") ||
        Has(name, "stumble") || Has(name, "bump") || Has(name, "smash") || Has(name, "glass") ||
        Has(name, "boom") || Has(name, "snap"))
        return SynthRecipe::Crash;
    if (Has(name, "jump") || Has(name, "spring") || Has(name, "tramp") || Has(name, "boing"))
        return SynthRecipe::Sweep;
    if (Has(name, "roll") || Has(name, "swipe") || Has(name, "side") || Has(name, "whoosh") ||
        Has(name, "fly") || Has(name, "wind") || Has(name, "splash"))
        return SynthRecipe::Whoosh;
    if (Has(name, "button") || Has(name, "click") || Has(name, "tap") || Has(name, "tick") || Has(name, "ui"))
        return SynthRecipe::Click;
    return SynthRecipe::Tone;
}

std::vector<float> SynthesiseClip(std::string_view clipName, double seconds, int rate, bool loop) {
    const SynthRecipe recipe = RecipeFor(clipName);
    const uint64_t h = Hash(clipName);
    const float vary = static_cast<float>(h % 1000) / 1000.0f;  // 0..1 from the name
    double length = seconds > 0 ? seconds : (recipe == SynthRecipe::Music ? 8.0 : 0.3);
    if (recipe == SynthRecipe::Music) {
        length = std::max(length, kBar);
        if (loop) length = std::max(kBar, std::round(length / kBar) * kBar);
    }
    length = std::clamp(length, 0.03, 120.0);
    const size_t count = static_cast<size_t>(length * rate);
    std::vector<float> out(count, 0.0f);
    Noise noise{static_cast<uint32_t>(h | 1)};
    const float len = static_cast<float>(length);
    const float dt = 1.0f / static_cast<float>(rate);
    float phase = 0, phase2 = 0, lowpass = 0;
    // Music: the tune and key from the name; note pitches worked out once per step.
    const int tune = static_cast<int>((h >> 12) % 3);
    const float musicKey = std::floor(vary * 5) - 2;
    int musicStep = -1;
    float leadHz = 0, bassHz = 0;
    float pluck = 1;  // each note's decay, e^(-8 t) stepped per sample
    const float pluckDecay = std::exp(-8.0f * dt);
    // Voices: lower for men, higher for women.
    const std::string lower = Lower(clipName);
    const float voiceBase = Has(lower, "female") ? 260.0f : Has(lower, "male") ? 135.0f : 190.0f;
    const float voiceHz = voiceBase * (1 + 0.15f * vary);
    constexpr int kHarmonics = 24;
    float weights[kHarmonics] = {};
    // The hum: whole cycles over the clip, so a loop has no seam.
    const double humHz = std::max(1.0, std::round((55 + 25 * vary) * length)) / length;
    const float throbCycles = static_cast<float>(std::max(1.0, std::round(6 * length)));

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
                // A sixteen-step tune at 120 beats per minute over a two-chord bass line; the
                // name picks the tune and the key.
                const int step = static_cast<int>(t / kStep);
                if (step != musicStep) {
                    musicStep = step;
                    pluck = 1;
                    const float root = ((step / 8) % 2 == 0 ? 60.0f : 57.0f) + musicKey;
                    leadHz = MidiToHz(root + 12 + kTunes[tune][step % 16]);
                    bassHz = MidiToHz(root - 12);
                }
                phase += kTwoPi * leadHz * dt;
                phase2 += kTwoPi * bassHz * dt;
                const float sine = std::sin(phase);
                const float lead = (sine + 0.5f * sine * std::cos(phase)) * pluck * 0.22f;
                pluck *= pluckDecay;
                const float bass = std::sin(phase2) * 0.18f;
                s = lead + bass;
                // Fade the seam so the loop does not click.
                const float edge = std::min(t, len - t);
                s *= std::min(1.0f, edge / 0.01f);
                break;
            }
            case SynthRecipe::Voice: {
                // A sung vowel: a pitch that lifts and falls, its harmonics shaped by two
                // formants that glide from "e" to "a", with a little vibrato.
                const float u = t / len;
                const float contour = u < 0.3f ? 1 + 0.2f * u / 0.3f : 1.2f - 0.45f * (u - 0.3f) / 0.7f;
                const float f0 = voiceHz * contour * (1 + 0.02f * std::sin(kTwoPi * 5.5f * t));
                phase += kTwoPi * f0 * dt;
                // The harmonics' weights change slowly: worked out every 64 samples.
                if (i % 64 == 0) {
                    const float f1 = 450 + 350 * std::min(1.0f, u * 2);
                    const float f2 = 1700 - 500 * std::min(1.0f, u * 2);
                    for (int k = 1; k <= kHarmonics; ++k) {
                        const float f = static_cast<float>(k) * f0;
                        weights[k - 1] = f >= 4000 ? 0
                                                   : std::exp(-Square((f - f1) / 180)) +
                                                         0.6f * std::exp(-Square((f - f2) / 260)) +
                                                         0.08f / static_cast<float>(k);
                    }
                }
                // sin(k x) by the recurrence sin(k x) = 2 cos(x) sin((k-1) x) - sin((k-2) x).
                const float c2 = 2 * std::cos(phase);
                float before = 0, now = std::sin(phase), sum = 0;
                for (int k = 0; k < kHarmonics; ++k) {
                    sum += weights[k] * now;
                    const float next = c2 * now - before;
                    before = now;
                    now = next;
                }
                s = sum * 0.3f * Envelope(t, 0.04f, len) * std::sqrt(std::max(0.0f, 1 - u));
                break;
            }
            case SynthRecipe::Hum: {
                // An engine: a low buzz that throbs; looping, both are whole cycles of the clip.
                // From the sample index, not a running sum: a float sum drifts off the cycle.
                constexpr double kCycle = 2 * std::numbers::pi;
                phase = static_cast<float>(std::fmod(kCycle * humHz * static_cast<double>(i) / rate, kCycle));
                const float buzz = std::sin(phase) + 0.5f * std::sin(2 * phase) + 0.3f * std::sin(3 * phase) +
                                   0.15f * std::sin(5 * phase);
                const float throb = 0.8f + 0.2f * std::sin(kTwoPi * throbCycles * t / len);
                s = buzz * throb * 0.22f * (loop ? 1.0f : Envelope(t, 0.05f, len));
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
    // Other kinds made to repeat: their ends meet at silence, so the seam does not click.
    if (loop && recipe != SynthRecipe::Music && recipe != SynthRecipe::Hum) {
        const size_t edge = std::min(count / 2, static_cast<size_t>(rate / 100));
        for (size_t i = 0; i < edge; ++i) {
            const float g = static_cast<float>(i) / static_cast<float>(edge);
            out[i] *= g;
            out[count - 1 - i] *= g;
        }
    }
    return out;
}

}  // namespace zentharo::desktop
