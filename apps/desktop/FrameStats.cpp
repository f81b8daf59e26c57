/*
 * Reduces a list of frame times to a few figures in milliseconds and reads the process's peak
 * memory from Linux's /proc.
 */
#include "FrameStats.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace zentharo::desktop {

FrameSummary Summarise(std::vector<double> frameSeconds) {
    FrameSummary s;
    s.frames = frameSeconds.size();
    s.peakRssKb = PeakRssKb();
    if (frameSeconds.empty()) return s;
    std::sort(frameSeconds.begin(), frameSeconds.end());
    auto at = [&](double q) {
        // Nearest rank, counted from 1 and turned into an index: for 150 frames, 0.99 gives
        // ceil(148.5) - 1 = 148, the 149th fastest.
        const size_t i = static_cast<size_t>(std::ceil(q * static_cast<double>(frameSeconds.size()))) - 1;
        return frameSeconds[std::min(i, frameSeconds.size() - 1)] * 1000.0;
    };
    const size_t n = frameSeconds.size();
    s.medianMs = (n % 2 ? frameSeconds[n / 2] : (frameSeconds[n / 2 - 1] + frameSeconds[n / 2]) / 2) * 1000.0;
    s.p99Ms = at(0.99);
    s.worstMs = frameSeconds.back() * 1000.0;
    return s;
}

long PeakRssKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // Matches only at the start of the line; the label is six characters long.
        if (line.rfind("VmHWM:", 0) == 0) {
            std::istringstream in(line.substr(6));
            long kb = 0;
            in >> kb;
            return kb;
        }
    }
    return 0;
}

}  // namespace zentharo::desktop
