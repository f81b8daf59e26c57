#pragma once
// Sound without files: every clip is synthesised from its name at start-up. The name picks a
// recipe (a coin's bright two-note chime, a jump's rising sweep, a roll's or swipe's noise
// whoosh, a crash's low noise burst, a power-up's arpeggio, a button's click, a shout's sung
// vowel, an engine's hum, music's looping melody over a bass line) and the name's hash varies
// pitch, key and tune, so clips of one kind still tell apart. The clip's length and whether it
// repeats come from the game's clip table; a repeating clip runs from its end into its start
// without a seam.
#include <cstdint>
#include <string_view>
#include <vector>

namespace zentharo::desktop {

enum class SynthRecipe : uint8_t { Chime, Sweep, Whoosh, Crash, Arpeggio, Click, Music, Voice, Hum, Tone };

SynthRecipe RecipeFor(std::string_view clipName);

// Mono samples in -1..1 at `rate` for `seconds` (at least a short blip; music at least a bar,
// and a looping tune whole bars).
std::vector<float> SynthesiseClip(std::string_view clipName, double seconds, int rate, bool loop = false);

}  // namespace zentharo::desktop
