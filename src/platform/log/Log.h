#pragma once
// Plain log lines. The app chooses the sink: stderr and a file on desktop, a buffer in the
// headless driver and the tests. Rules never print directly.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zentharo::platform {

enum class LogLevel { Info, Warning, Error };

class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    void Info(std::string_view line) { Write(LogLevel::Info, line); }
    void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    void Error(std::string_view line) { Write(LogLevel::Error, line); }
    void Write(LogLevel level, std::string_view line);

    // Replaces the sink; an empty sink keeps lines only in the buffer.
    void SetSink(Sink sink) { sink_ = std::move(sink); }
    // Lines are kept (up to a bound) so the driver and tests can read them back.
    const std::vector<std::string>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }
    int ErrorCount() const { return errors_; }

    // A sink that writes "[level] line" to stderr.
    static Sink StderrSink();

  private:
    Sink sink_;
    std::vector<std::string> lines_;
    int errors_ = 0;
};

}  // namespace zentharo::platform
