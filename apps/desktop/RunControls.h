#pragma once
// What the desktop asks of the running game, in the game's own terms: whether the run takes the
// player's moves now (then arrows and the D-pad are swipes and A jumps; otherwise they move the
// interface's focus), and pausing the run the way its pause button does, when the window loses
// focus. Reads the game's state and uses its public operations; changes nothing else.
#include <string>

#include "InputBridge.h"

namespace zentharo::platform {
class Engine;
}

namespace zentharo::desktop {

// A run is under way with no dialog over it and the clock running.
bool RunTakesMoves(platform::Engine& engine);
// The keys the reward page on top reads itself: the prize wheel's hold, the scratch card's rub.
PageKeys PageReadsKeys();
// Opens the game's pause dialog when a run could be paused by its button right now; true when it
// did. Resuming stays the player's choice.
bool PauseRun();
// Marks the first-run lesson as done for this session only (the profile keeps its own value), so
// the benchmark's run is a run of the track rather than the lesson's empty road.
void SkipLessonForThisSession();
// Opens a page the way its menu button does once the menu is up and free: "leaderboard", "rank",
// "online-result" (the online result box, as after a run that beat the player's best) or
// "scratch-card" (one card, as the reward panel opens it once a card was won); true when it did.
bool OpenPageOnMenu(const std::string& page);
// Clicks the one clickable button of that name or path; false when there is none (yet) or the
// name is ambiguous.
bool ClickButtonNamed(platform::Engine& engine, const std::string& nameOrPath);

}  // namespace zentharo::desktop
