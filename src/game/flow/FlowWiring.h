#pragma once
// The main screen's side of the seams: what it answers for the hero and the track (the end of a
// run, the run's score for the boards, the reward panel). The composition root wires it.
namespace zentharo {

void WireFlowServices();

}  // namespace zentharo
