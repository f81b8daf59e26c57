#pragma once
// The server's notion of now, in Unix seconds. The system clock in production; tests and
// non-release builds may put another behind the same interface.
#include <chrono>
#include <cstdint>

namespace zentharo::server {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::int64_t NowSeconds() const = 0;
};

class SystemClock final : public Clock {
  public:
    std::int64_t NowSeconds() const override {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
};

}  // namespace zentharo::server
