#pragma once
// The bundle container: named byte entries in one file, each with its SHA-256, read strictly.
// Names are look-up keys, never parts of a path. The layout (docs/content.md), little-endian:
//
//   "ZTBUNDLE"                     8 bytes
//   format number (1)              u32
//   entry count N (1 to 1024)      u32
//   N entries:  name length (1 to 64) u8, the name, data size (at most 1 MiB) u32, SHA-256 of the data
//   SHA-256 of every byte above    32 bytes
//   the entries' data, in table order, back to back, up to the file's end
//
// A whole file is at most 32 MiB. Any fault refuses the whole bundle with one line saying why.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zentharo::platform {

struct BundleLimits {
    static constexpr std::string_view kMagic = "ZTBUNDLE";
    static constexpr uint32_t kFormat = 1;
    static constexpr size_t kMaxEntries = 1024;
    static constexpr size_t kMaxNameLength = 64;
    static constexpr size_t kMaxEntryBytes = 1u << 20;
    static constexpr size_t kMaxBundleBytes = 32u << 20;
};

struct BundleEntry {
    std::string name;
    std::string bytes;
};

struct BundleRead {
    std::vector<BundleEntry> entries;  // in table order; empty on error
    std::string error;                 // one line; empty when the bundle is sound
    bool ok() const { return error.empty(); }
};

// 1 to 64 of letters, digits, "_", "-" and ".", starting with a letter or a digit (so never "."
// or "..").
bool IsBundleName(std::string_view name);

// The bundle of these entries, or an empty text with `error` set when one breaks a limit.
std::string PackBundle(const std::vector<BundleEntry>& entries, std::string* error);
// Reads and checks a whole bundle.
BundleRead ReadBundle(std::string_view bytes);

}  // namespace zentharo::platform
