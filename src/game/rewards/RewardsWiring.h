#pragma once
// The reward part's answers to the calls of the parts below it (game/services/Service.h).
namespace zentharo {

void WireRewardServices();

}  // namespace zentharo
