#pragma once
// Frame-time figures for --benchmark: the median and the 99th percentile of the frames measured,
// and the process's peak resident memory.
#include <string>
#include <vector>

namespace zentharo::desktop {

struct FrameSummary {
    double medianMs = 0, p99Ms = 0, worstMs = 0;
    size_t frames = 0;
    long peakRssKb = 0;
};

FrameSummary Summarise(std::vector<double> frameSeconds);
// VmHWM from /proc/self/status; 0 when it cannot be read.
long PeakRssKb();

}  // namespace zentharo::desktop
