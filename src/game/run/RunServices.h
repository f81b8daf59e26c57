#pragma once
// What the hero asks of the parts of the game around the run: the main screen's flow (the end of
// a run and its score, the start banners) and the flying camera with its
// plane and bag. Owners implement these and the composition root wires them
// (game/services/Service.h); these bodies are the "nobody answers" case. Task and leaderboard
// reports go through the track's interfaces (game/world/WorldServices.h).
#include "game/services/Service.h"

namespace zentharo {

class HeroController;

enum class FlyCamCatch { none, caught, missed };

class RunFlowService {
  public:
    virtual ~RunFlowService() = default;
    // The run is over: the end-of-run flow takes it from here.
    virtual void HandleGameOver();
    // The run's score recorded for the boards.
    virtual void UpdateScoreNow();
    // The start-of-run praise after a delay, and the head start's icon.
    virtual void ShowStartPraise(float delay);
    virtual void ShowHeadStartIcon();
};

class FlyCamService {
  public:
    virtual ~FlyCamService() = default;
    // The catch test of a jump.
    virtual FlyCamCatch CatchFlyCamTest(HeroController& hero);
    // The lesson calls the drone now; false when there is no drone to call.
    virtual bool CallFlyCamNow();
    // The drone is put away (a trampoline, a balloon, the bonus road).
    virtual void HideFlyCam();
    virtual void SetBagCooldown(float seconds);
    // Around a run: the drone back to its start, its first call, the plane's start.
    virtual void ResetFlyCam();
    virtual void StartFlyCam();
    virtual void CallPlaneStart();
    // The planes in the sky go (the drone's ride reaches the top).
    virtual void RemoveAllPlane();
    // The bag is delivered: the delivery starts again from its cooldown.
    virtual void ResetBag();
};

}  // namespace zentharo
