#pragma once
// The hero's own effects each frame: the aura of the power-up on, the board's flame dying down, and
// the spare board on the back put away during a roll.
namespace zentharo::platform {
class GameObject;
}

namespace zentharo::RunEffects {

void UpdateHero(platform::GameObject& hero);

}  // namespace zentharo::RunEffects
