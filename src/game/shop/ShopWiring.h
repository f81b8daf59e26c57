#pragma once
// The shops' answers to the calls of the parts below them (the run's item buttons), wired by the
// composition root beside the flow's.

namespace zentharo {

void WireShopServices();

}  // namespace zentharo
