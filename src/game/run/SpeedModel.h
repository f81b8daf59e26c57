#pragma once
// The run's forward speed. Modules.speedGame grows by stepSpeedMove every timeChangeSpeed seconds
// of play until it passes maxSpeedGame, when it is clamped and grows no more that run; score
// marks at 100000, 250000 and 500000 raise the cap by 10 %, 10 % and 5 %, once each; the frame's
// effective speed speedGameNow adds every bonus and is capped; the frame's distance is
// numEditSpeed x speedGameNow x speedAddMoreUse x frame time.
//
// SpeedModel holds the track sequencer's three configured values and the marks passed; TrackSpeed
// is the behaviour that schedules UpdateSpeedMap by name (the track sequencer carries it, or keeps
// a SpeedModel of its own and schedules the same way).
#include <span>

#include "platform/scene/Behaviour.h"

namespace zentharo {

struct SpeedModel {
    // Configured on the track sequencer; these are the class defaults.
    float numEditSpeed = 0.75f;
    float timeChangeSpeed = 3;
    float stepSpeedMove = 0.001f;
    // Score marks passed this run (0..3).
    int indexMarkPoint = 0;

    // One growth step. Returns false once the speed was clamped: the growth stops for the run.
    bool UpdateSpeedMap() const;
    // Writes and returns Modules.speedGameNow; runFront is false during the bonus-road descent.
    static float UpdateSpeedGameNow(bool runFront);
    float FrameDistance(float frameTime) const;
    // Passes at most one score mark; true when one was passed.
    bool CheckSpeedMarks();
};

class TrackSpeed : public platform::BehaviourT<TrackSpeed> {
public:
    SpeedModel speed;

    // At the track reset: the marks start again and the growth is scheduled afresh.
    void ResetSpeedMap();
    void UpdateSpeedMap();

    std::span<const platform::NamedOp> NamedOps() const override;
};

}  // namespace zentharo
