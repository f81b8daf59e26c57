#pragma once
// --preview-content: a small scene made here, not by the game's rules, so the renderer can be
// seen and screenshotted before a run exists. A straight track of four chunks (ground, lane
// marks, walls) runs towards the camera under a running hero with the chaser and the dog behind;
// on it hurdles, a roll bar, a ramp up to a standing train, trains, lines of spinning coins, a
// power-up box, and a small interface (score, coin counter, timer bar, pause button, caption),
// with something in view whenever it is looked at, and a tune with a chime for each coin passed.
// Everything is built from Shape, Animation, sound and interface components, as content will
// describe them.
namespace zentharo::platform {
class Engine;
}

namespace zentharo::desktop {

void BuildPreviewScene(platform::Engine& engine);

}  // namespace zentharo::desktop
