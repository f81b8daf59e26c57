/*
 * Keeps a bounded list of prefixed log lines, counts errors, and hands each line to the sink if
 * one is set.
 */
#include "platform/log/Log.h"

#include <cstdio>

namespace zentharo::platform {

namespace {
constexpr size_t kMaxKeptLines = 10000;
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    // Counted apart from the kept lines, so trimming the buffer below does not lower it.
    if (level == LogLevel::Error) ++errors_;
    // Bounded so a soak run cannot grow memory through its log.
    if (lines_.size() >= kMaxKeptLines) lines_.erase(lines_.begin(), lines_.begin() + kMaxKeptLines / 2);
    std::string kept = std::string(LevelName(level)) + ": ";
    kept.append(line);
    lines_.push_back(std::move(kept));
    // The sink gets the level and the bare line, without the "error: " prefix stored above.
    if (sink_) sink_(level, line);
}

Log::Sink Log::StderrSink() {
    return [](LogLevel level, std::string_view line) {
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
    };
}

}  // namespace zentharo::platform
