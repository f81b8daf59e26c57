/*
 * Packs named byte strings into one checked container and turns such a container back into
 * entries. Both directions follow one layout: a fixed header, a table of names, sizes and digests,
 * a digest over those two, then the data. PackBundle goes over the entries twice, first for the
 * table and then for the data. ReadBundle gathers rows that are views into its input, checks the
 * table's digest, and only then slices and copies the data. The data carries no offsets, so its
 * order must match the table's.
 */
#include "platform/bundle/Bundle.h"

#include <cstring>
#include <set>

#include <fmt/format.h>

#include "platform/bundle/Sha256.h"

namespace zentharo::platform {

namespace {

// 8 bytes of magic, then two u32 at offsets 8 and 12; once this length is checked, both can be
// read.
constexpr size_t kHeaderBytes = 16;
constexpr size_t kDigestBytes = 32;

// Low byte first whatever the host's byte order: 258 (0x102) goes out as 02 01 00 00.
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The caller must have checked that at + 4 lies within bytes.
uint32_t GetU32(std::string_view bytes, size_t at) {
    uint32_t v = 0;
    // The inner cast to uint8_t keeps a signed char such as 0xFF from widening to 0xFFFFFFFF and
    // setting the higher bits.
    for (int i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)])) << (8 * i);
    return v;
}

// Compares 32 bytes without looking at stored's length, so callers bounds-check before slicing it.
bool SameDigest(std::string_view stored, const Sha256Digest& computed) {
    return std::memcmp(stored.data(), computed.data(), kDigestBytes) == 0;
}

// A name as it may appear in a log line: printable, bounded.
std::string Shown(std::string_view name) {
    std::string out;
    for (char c : name.substr(0, 64)) out.push_back(c >= 0x20 && c < 0x7F ? c : '?');
    return out;
}

BundleRead Refuse(std::string why) {
    BundleRead r;
    r.error = std::move(why);
    return r;
}

}  // namespace

bool IsBundleName(std::string_view name) {
    if (name.empty() || name.size() > BundleLimits::kMaxNameLength) return false;
    auto alnum = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    if (!alnum(name.front())) return false;
    for (char c : name)
        if (!alnum(c) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

std::string PackBundle(const std::vector<BundleEntry>& entries, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return std::string();
    };
    if (entries.empty()) return fail("no entries");
    if (entries.size() > BundleLimits::kMaxEntries)
        return fail(fmt::format("{} entries (at most {})", entries.size(), BundleLimits::kMaxEntries));
    std::set<std::string_view> names;
    std::string out(BundleLimits::kMagic);
    PutU32(out, BundleLimits::kFormat);
    PutU32(out, static_cast<uint32_t>(entries.size()));
    size_t total = 0;
    for (const BundleEntry& e : entries) {
        if (!IsBundleName(e.name))
            return fail(fmt::format("entry name \"{}\" is not allowed", Shown(e.name)));
        if (!names.insert(e.name).second) return fail(fmt::format("entry name \"{}\" twice", e.name));
        if (e.bytes.size() > BundleLimits::kMaxEntryBytes)
            return fail(fmt::format("entry \"{}\" has {} bytes (at most {})", e.name, e.bytes.size(),
                                    BundleLimits::kMaxEntryBytes));
        // IsBundleName caps the length at 64, so it fits in one byte.
        out.push_back(static_cast<char>(e.name.size()));
        out += e.name;
        PutU32(out, static_cast<uint32_t>(e.bytes.size()));
        const Sha256Digest digest = Sha256(e.bytes);
        out.append(reinterpret_cast<const char*>(digest.data()), digest.size());
        total += e.bytes.size();
    }
    // Must be taken while out holds only header and table: ReadBundle hashes that same range.
    const Sha256Digest table = Sha256(out);
    out.append(reinterpret_cast<const char*>(table.data()), table.size());
    if (out.size() + total > BundleLimits::kMaxBundleBytes)
        return fail(
            fmt::format("{} bytes in all (at most {})", out.size() + total, BundleLimits::kMaxBundleBytes));
    out.reserve(out.size() + total);
    for (const BundleEntry& e : entries) out += e.bytes;
    if (error) error->clear();
    return out;
}

BundleRead ReadBundle(std::string_view bytes) {
    if (bytes.size() > BundleLimits::kMaxBundleBytes)
        return Refuse(fmt::format("{} bytes (at most {})", bytes.size(), BundleLimits::kMaxBundleBytes));
    if (bytes.size() < kHeaderBytes || bytes.substr(0, BundleLimits::kMagic.size()) != BundleLimits::kMagic)
        return Refuse("not a bundle (no \"ZTBUNDLE\" at the start)");
    if (const uint32_t format = GetU32(bytes, 8); format != BundleLimits::kFormat)
        return Refuse(fmt::format("bundle format {} (this game reads {})", format, BundleLimits::kFormat));
    const uint32_t count = GetU32(bytes, 12);
    if (count == 0 || count > BundleLimits::kMaxEntries)
        return Refuse(fmt::format("{} entries (1 to {})", count, BundleLimits::kMaxEntries));

    struct Row {
        std::string_view name;
        size_t size;
        std::string_view digest;
    };
    std::vector<Row> rows;
    // Reserved only after count was capped, so a damaged header cannot ask for a huge allocation.
    rows.reserve(count);
    std::set<std::string_view> names;
    size_t at = kHeaderBytes;
    size_t total = 0;
    for (uint32_t i = 0; i < count; ++i) {
        if (at + 1 > bytes.size()) return Refuse(fmt::format("entry table cut short at entry {}", i));
        const size_t length = static_cast<uint8_t>(bytes[at]);
        at += 1;
        // The fields are used before the table's digest is checked, so each row proves its own
        // bounds. A five-letter name needs 5 + 4 + 32 = 41 bytes after its length byte.
        if (at + length + 4 + kDigestBytes > bytes.size())
            return Refuse(fmt::format("entry table cut short at entry {}", i));
        const std::string_view name = bytes.substr(at, length);
        if (!IsBundleName(name))
            return Refuse(fmt::format("entry {}: the name \"{}\" is not allowed", i, Shown(name)));
        if (!names.insert(name).second)
            return Refuse(fmt::format("entry {}: the name \"{}\" twice", i, name));
        at += length;
        const size_t size = GetU32(bytes, at);
        at += 4;
        if (size > BundleLimits::kMaxEntryBytes)
            return Refuse(
                fmt::format("entry \"{}\": {} bytes (at most {})", name, size, BundleLimits::kMaxEntryBytes));
        rows.push_back({name, size, bytes.substr(at, kDigestBytes)});
        at += kDigestBytes;
        total += size;
    }
    if (at + kDigestBytes > bytes.size()) return Refuse("entry table cut short before its checksum");
    if (!SameDigest(bytes.substr(at, kDigestBytes), Sha256(bytes.substr(0, at))))
        return Refuse("the entry table's checksum does not match");
    at += kDigestBytes;
    // An exact match refuses both missing and trailing bytes, and keeps the slices below inside
    // the input. The check before the digest ensures at is not past the end, so the subtraction
    // cannot wrap.
    if (bytes.size() - at != total)
        return Refuse(fmt::format("{} bytes of data where the table names {}", bytes.size() - at, total));

    BundleRead out;
    out.entries.reserve(rows.size());
    for (const Row& row : rows) {
        const std::string_view data = bytes.substr(at, row.size);
        if (!SameDigest(row.digest, Sha256(data)))
            return Refuse(fmt::format("entry \"{}\": the checksum does not match", row.name));
        // Copies, so the result outlives the input; a later mismatch returns a fresh BundleRead
        // and drops the entries gathered so far.
        out.entries.push_back({std::string(row.name), std::string(data)});
        at += row.size;
    }
    return out;
}

}  // namespace zentharo::platform
