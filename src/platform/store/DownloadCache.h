#pragma once
// The versioned download cache: at most one downloaded file kept per cache, with the version it
// was stored under. A copy is handed out only for the version asked; storing a new one replaces
// the old atomically (written aside, flushed, renamed over), so a crash or a failed transfer
// leaves the old copy whole. Backends: memory (tests, the default) and a folder on disk.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zentharo::platform {

class DownloadCache {
  public:
    virtual ~DownloadCache() = default;
    // Whether the cache can be used yet (a platform's cache may open late).
    virtual bool Ready() const { return true; }
    // The copy stored under this version, or none.
    virtual std::optional<std::string> Read(int version) const = 0;
    // The version of the copy kept, or none.
    virtual std::optional<int> Version() const = 0;
    // Replaces whatever is kept by these bytes under this version; false (and why) when it cannot.
    virtual bool Store(int version, std::string_view bytes, std::string* why) = 0;
    // Forgets the copy kept.
    virtual void Clear() = 0;
};

std::unique_ptr<DownloadCache> MakeMemoryDownloadCache();

// The copy is the file "<name>.v<version>" in `folder` (made when missing). Files larger than
// maxBytes are not read.
std::unique_ptr<DownloadCache> MakeFolderDownloadCache(std::string folder, std::string name, size_t maxBytes);

}  // namespace zentharo::platform
