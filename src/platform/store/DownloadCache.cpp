/*
 * Provides two backends, one holding the copy in a string and one holding it as a file whose name
 * carries the version. The folder backend remembers nothing about what is stored: Version scans
 * the file names on each call, and Read relies on it. Store writes a side file, flushes it,
 * renames it into place, flushes the folder, and only then removes the other versions, so a
 * failure before the rename leaves the old copy untouched.
 */
#include "platform/store/DownloadCache.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace zentharo::platform {

namespace fs = std::filesystem;

namespace {

class MemoryDownloadCache final : public DownloadCache {
  public:
    std::optional<std::string> Read(int version) const override {
        if (!bytes_ || version != version_) return std::nullopt;
        return bytes_;
    }
    std::optional<int> Version() const override {
        return bytes_ ? std::optional<int>(version_) : std::nullopt;
    }
    bool Store(int version, std::string_view bytes, std::string*) override {
        bytes_ = std::string(bytes);
        version_ = version;
        return true;
    }
    void Clear() override { bytes_.reset(); }

  private:
    // Decides whether a copy exists; version_ means nothing while this is empty, which is why
    // Clear resets only this.
    std::optional<std::string> bytes_;
    int version_ = 0;
};

// Writes and flushes a whole file; false on any failure.
bool WriteDurably(const fs::path& path, std::string_view bytes, std::string* why) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (why) *why = "cannot write " + path.string();
        return false;
    }
    size_t done = 0;
    bool ok = true;
    // write may take fewer bytes than asked, so the loop carries on from done. A result of 0 or
    // less ends it as a failure.
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            ok = false;
        else
            done += static_cast<size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    // close stands on the left so that the descriptor is released even when a write or fsync has
    // failed.
    ok = ::close(fd) == 0 && ok;
    if (!ok && why) *why = "cannot write " + path.string();
    return ok;
}

// Flushing a file does not make its new name durable; the folder holding the name needs its own
// fsync. This is best effort: failures are not reported.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

class FolderDownloadCache final : public DownloadCache {
  public:
    FolderDownloadCache(std::string folder, std::string name, size_t maxBytes)
        : folder_(std::move(folder)), name_(std::move(name)), maxBytes_(maxBytes) {}

    std::optional<std::string> Read(int version) const override {
        const std::optional<int> kept = Version();
        // Only the highest version is handed out: with files for 3 and 5 both present, Read(3)
        // gives none.
        if (!kept || *kept != version) return std::nullopt;
        const fs::path path = PathOf(version);
        std::error_code ec;
        const auto size = fs::file_size(path, ec);
        // Checked before reading, so an oversized file is never loaded into memory; one of exactly
        // maxBytes still is.
        if (ec || size > maxBytes_) return std::nullopt;
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        if (in.bad()) return std::nullopt;
        return text.str();
    }

    std::optional<int> Version() const override {
        // The newest complete copy: "<name>.v<N>" (a ".part" left by a crash is not one).
        std::optional<int> found;
        std::error_code ec;
        const std::string prefix = name_ + ".v";
        // The error_code overloads keep a missing folder from throwing: the loop is skipped and
        // there is no version.
        for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string file = it->path().filename().string();
            if (file.rfind(prefix, 0) != 0) continue;
            const std::string digits = file.substr(prefix.size());
            int v = 0;
            const auto [p, err] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
            // The whole suffix must be a non-negative int. For a cache named "map", "map.v12"
            // gives 12, while "map.v", "map.v12x", "map.v-3" and numbers too large for an int are
            // passed over.
            if (err != std::errc() || p != digits.data() + digits.size() || digits.empty() || v < 0) continue;
            if (!found || v > *found) found = v;
        }
        return found;
    }

    bool Store(int version, std::string_view bytes, std::string* why) override {
        std::error_code ec;
        fs::create_directories(folder_, ec);
        // This name lacks the ".v" prefix, so Version and RemoveOthers both pass over it.
        const fs::path part = fs::path(folder_) / (name_ + ".part");
        if (!WriteDurably(part, bytes, why)) {
            fs::remove(part, ec);
            return false;
        }
        const fs::path target = PathOf(version);
        fs::rename(part, target, ec);
        if (ec) {
            if (why) *why = "cannot rename " + part.string() + ": " + ec.message();
            fs::remove(part, ec);
            return false;
        }
        SyncFolder(folder_);
        // Higher versions go too: after storing 2 over 5, a leftover 5 would still win in Version
        // and hide the new copy.
        RemoveOthers(version);
        return true;
    }

    void Clear() override { RemoveOthers(-1); }

  private:
    fs::path PathOf(int version) const {
        return fs::path(folder_) / (name_ + ".v" + std::to_string(version));
    }

    // A negative keep spares nothing, which is how Clear empties the cache.
    void RemoveOthers(int keep) {
        std::error_code ec;
        const std::string prefix = name_ + ".v";
        // Paths are gathered first, so the folder is not changed while it is being iterated.
        std::vector<fs::path> doomed;
        for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string file = it->path().filename().string();
            if (file.rfind(prefix, 0) == 0 && (keep < 0 || it->path() != PathOf(keep)))
                doomed.push_back(it->path());
        }
        for (const fs::path& p : doomed) fs::remove(p, ec);
    }

    std::string folder_, name_;
    size_t maxBytes_;
};

}  // namespace

std::unique_ptr<DownloadCache> MakeMemoryDownloadCache() {
    return std::make_unique<MemoryDownloadCache>();
}

std::unique_ptr<DownloadCache> MakeFolderDownloadCache(std::string folder, std::string name,
                                                       size_t maxBytes) {
    return std::make_unique<FolderDownloadCache>(std::move(folder), std::move(name), maxBytes);
}

}  // namespace zentharo::platform
