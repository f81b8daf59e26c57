/*
 * Builds a table pairing each clip field's name with its member pointer, once, on first use.
 */
#include "game/run/HeroClips.h"

namespace zentharo {

std::span<const HeroClipField> HeroClipFields() {
#define ZT_CLIP_ROW(name) HeroClipField{#name, &HeroClips::name},
    static const HeroClipField fields[] = {ZT_HERO_CLIPS(ZT_CLIP_ROW)};
#undef ZT_CLIP_ROW
    return fields;
}

}  // namespace zentharo
