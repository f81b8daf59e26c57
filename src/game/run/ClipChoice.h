#pragma once
// Which clip the hero plays for a run, a lane change, a jump, a roll and a fall in each running
// mode, with the clip kind it records and its speed factor (times numSpeedAni). Boards of the
// hover-bike type and boats use the cable variants; sneakers the Power variants; a broom jetpack
// its broom clips. A choice with no clip list means the mode has none for that action.
#include "game/run/HeroClips.h"
#include "game/state/Enums.h"

namespace zentharo {

struct RideFacts {
    bool usePower = false;   // sneakers
    bool hoverbike = false;  // riding a hover-bike board
    bool boat = false;       // riding a boat
    bool broom = false;      // the jetpack is a broom
};

struct ClipChoice {
    const ClipList* clip = nullptr;
    TypeAniRun kind = TypeAniRun::none;
    float speedMore = 1;
};

ClipChoice RunClipOf(const HeroClips& clips, TypeAniRun mode, const RideFacts& ride);
ClipChoice SideClipOf(const HeroClips& clips, TypeAniRun mode, bool left, const RideFacts& ride);
ClipChoice JumpClipOf(const HeroClips& clips, TypeAniRun mode, const RideFacts& ride);
ClipChoice DownClipOf(const HeroClips& clips, TypeAniRun mode, const RideFacts& ride);
ClipChoice FallClipOf(const HeroClips& clips, TypeAniRun mode);

}  // namespace zentharo
