#pragma once
// What sees every frame of a Game from outside the rules: a replay recorder or player. It may
// change the frame time (a player feeds the recorded one) and acts before and after the frame.
namespace zentharo {

class FrameHook {
  public:
    virtual ~FrameHook() = default;
    // Before Game::Frame: the frame time asked for in, the one to use out.
    virtual double BeforeFrame(double dt) = 0;
    virtual void AfterFrame() = 0;
};

}  // namespace zentharo
