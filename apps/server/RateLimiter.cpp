#include "RateLimiter.h"

#include <functional>

namespace zentharo::server {

bool RateLimiter::Allow(const std::string& key, std::int64_t nowSeconds) {
    if (perMinute_ <= 0) return true;
    const std::int64_t minute = nowSeconds / 60;
    Shard& shard = shards_[std::hash<std::string>{}(key) % shards_.size()];
    std::lock_guard lock(shard.mutex);
    // Old windows are dropped once a shard grows large, so memory stays bounded.
    if (shard.windows.size() > 50000)
        std::erase_if(shard.windows, [&](const auto& kv) { return kv.second.minute != minute; });
    Window& w = shard.windows[key];
    if (w.minute != minute) w = {minute, 0};
    return ++w.count <= perMinute_;
}

}  // namespace zentharo::server
