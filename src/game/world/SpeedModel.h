#pragma once
// The run's forward speed, one set of rules for the track and the score. Modules.speedGame grows
// by stepSpeedMove every timeChangeSpeed seconds of play until it passes maxSpeedGame, when it is
// clamped and grows no more that run; score marks at 100000, 250000 and 500000 raise the cap by
// 10 %, 10 % and 5 %, once each; the frame's effective speed speedGameNow adds every bonus and is
// capped; the frame's distance is numEditSpeed x speedGameNow x speedAddMoreUse x frame time.
//
// The rules keep no state of their own: the configured values live on the track (which schedules
// the growth) and the marks passed on the score, where the scene setup and the tools reach them.

namespace zentharo {

struct SpeedModel {
    // One growth step of the track's UpdateSpeedMap. False once the speed was clamped: the growth
    // stops for the run. Out of play nothing changes and the growth goes on.
    static bool UpdateSpeedMap(float stepSpeedMove);
    // Writes and returns Modules.speedGameNow; runFront is false while the bonus road rewinds.
    static float UpdateSpeedGameNow(bool runFront);
    static float FrameDistance(float numEditSpeed, float frameTime);
    // Passes at most one score mark, counting it in indexMarkPoint (0..3); true when one was passed.
    static bool CheckSpeedMarks(int& indexMarkPoint);
};

}  // namespace zentharo
