#pragma once
// Fixed one-minute windows per key (a device id or an address). A limit of 0 lets everything pass.
#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace zentharo::server {

class RateLimiter {
  public:
    explicit RateLimiter(int perMinute) : perMinute_(perMinute) {}
    // Counts one request for key at nowSeconds; false when the key is over its limit.
    bool Allow(const std::string& key, std::int64_t nowSeconds);

  private:
    struct Window {
        std::int64_t minute = 0;
        int count = 0;
    };
    struct Shard {
        std::mutex mutex;
        std::unordered_map<std::string, Window> windows;
    };
    int perMinute_;
    std::array<Shard, 16> shards_;
};

}  // namespace zentharo::server
