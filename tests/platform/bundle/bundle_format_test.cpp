// The bundle container: a pack reads back as it was; each limit refuses the whole bundle in one
// line; and ten thousand seeded corruptions of a sound bundle (bit flips, truncations, count and
// size fields, names made into paths) never crash the reader, and none of them is accepted
// unless it reads back exactly the original entries.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bundle/Bundle.h"
#include "platform/bundle/Sha256.h"
#include "platform/random/Random.h"

namespace zentharo::platform {
namespace {

// Packs a small sample, damages the bytes and checks what ReadBundle makes of them. The offsets
// used throughout follow one layout: 8 bytes of magic, the format at 8, the entry count at 12 and
// the table from 16, then a 32-byte SHA-256 of all that comes before it, then the data. A table
// entry is a length byte, the name, a 4-byte size and 32 more bytes. PutU32 overwrites a field and
// Reseal renews the table's checksum, in that order, so that the reader gets past the checksum to
// the rule under test.
std::vector<BundleEntry> Sample() {
    // Later tests hard-code this sample: the first name is 7 bytes long, and the last two entries
    // hold 300 + 9 = 309 bytes. The third entry passes its length because its first byte is zero,
    // where a plain C string would end.
    return {{"city_00", R"({"codeTerrain": "C00", "objects": []})"},
            {"rail.07-b", std::string(300, 'x')},
            {"T", std::string("\0\1\2binary", 9)}};
}

std::string Packed(const std::vector<BundleEntry>& entries) {
    std::string error;
    std::string bytes = PackBundle(entries, &error);
    EXPECT_EQ(error, "");
    return bytes;
}

bool SameEntries(const std::vector<BundleEntry>& a, const std::vector<BundleEntry>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || a[i].bytes != b[i].bytes) return false;
    return true;
}

// Lowest byte first: 2000 is 0x7D0 and is written as D0 07 00 00. The four bytes must already
// exist, as the string is not grown.
void PutU32(std::string& bytes, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Rewrites the table's checksum, so that a fault in the table is caught by its own rule.
void Reseal(std::string& bytes) {
    // Only the low two bytes of the count are read, which covers every count a sound bundle can
    // have. The walk trusts the damaged fields as they stand: with a count of 0 it stays at 16 and
    // writes the checksum over the first entry.
    const uint32_t count = static_cast<uint8_t>(bytes[12]) | static_cast<uint8_t>(bytes[13]) << 8;
    size_t at = 16;
    for (uint32_t i = 0; i < count && at < bytes.size(); ++i)
        at += 1 + static_cast<uint8_t>(bytes[at]) + 4 + 32;
    // When a damaged count or name length leads the walk past the end, there is no room for a
    // checksum and the bytes stay unsealed.
    if (at + 32 > bytes.size()) return;
    const Sha256Digest d = Sha256(std::string_view(bytes).substr(0, at));
    bytes.replace(at, 32, reinterpret_cast<const char*>(d.data()), 32);
}

TEST(BundleFormat, APackReadsBackAsItWas) {
    const std::string bytes = Packed(Sample());
    EXPECT_EQ(bytes.substr(0, 8), "ZTBUNDLE");
    const BundleRead read = ReadBundle(bytes);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_TRUE(SameEntries(read.entries, Sample()));
    // Checks the hash against the published digest of "abc". The round trip above cannot do this,
    // since a wrong hash used by both packer and reader would still agree with itself.
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(BundleFormat, NamesAreKeysNeverPaths) {
    for (const char* ok : {"a", "city_00", "A-b.c_9", "x..y"}) EXPECT_TRUE(IsBundleName(ok)) << ok;
    for (const char* bad : {"", ".", "..", "../x", "a/b", "/etc", ".hidden", "a b", "a\\b", "é"})
        EXPECT_FALSE(IsBundleName(bad)) << bad;
    // The longest name allowed is 64 bytes; 65 is the first length refused.
    EXPECT_FALSE(IsBundleName(std::string(65, 'a')));
    EXPECT_TRUE(IsBundleName(std::string(64, 'a')));
}

struct LimitCase {
    const char* name;
    std::vector<BundleEntry> entries;
    const char* error;
};

class BundleLimitsTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(BundleLimitsTest, PackingRefusesIt) {
    std::string error;
    EXPECT_EQ(PackBundle(GetParam().entries, &error), "");
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// The names e0, e1 and so on are all different, so the rule against duplicates cannot fire before
// the limit being tested.
std::vector<BundleEntry> Many(size_t n, size_t bytes) {
    std::vector<BundleEntry> out;
    for (size_t i = 0; i < n; ++i) out.push_back({"e" + std::to_string(i), std::string(bytes, 'z')});
    return out;
}

// Each case steps just over one limit and keeps within the others: BigBundle has 33 entries of
// exactly 1 MiB, each allowed alone, for a total above 32 MiB. The case names become test names,
// so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Each, BundleLimitsTest,
    ::testing::Values(LimitCase{"NoEntry", {}, "no entries"},
                      LimitCase{"TooMany", Many(1025, 1), "1025 entries"},
                      LimitCase{"BigEntry", {{"a", std::string((1u << 20) + 1, 'z')}}, "at most 1048576"},
                      LimitCase{"BigBundle", Many(33, 1u << 20), "in all"},
                      LimitCase{"PathName", {{"../city", "x"}}, "not allowed"},
                      LimitCase{"SameNameTwice", {{"a", "1"}, {"a", "2"}}, "twice"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(BundleFormat, TheReaderRefusesEachFaultInOneLine) {
    const std::string good = Packed(Sample());
    struct Case {
        const char* what;
        std::string bytes;
        const char* error;
    };
    std::string badMagic = good;
    badMagic[0] = 'X';
    std::string format2 = good;
    PutU32(format2, 8, 2);
    std::string count0 = good;
    PutU32(count0, 12, 0);
    Reseal(count0);
    // Not resealed, unlike the count of 0: the expected error names the count, so the reader must
    // refuse it before it looks at the table's checksum.
    std::string count2000 = good;
    PutU32(count2000, 12, 2000);
    std::string hugeSize = good;
    // 16 is the start of the table, 1 the length byte and 7 the name, so this is the first entry's
    // size, set to one byte over 1 MiB.
    PutU32(hugeSize, 16 + 1 + 7, (1u << 20) + 1);
    Reseal(hugeSize);
    std::string slashName = good;
    slashName[16 + 1] = '/';
    Reseal(slashName);
    std::string dataFlip = good;
    dataFlip[dataFlip.size() - 20] ^= 0x10;
    std::string tableFlip = good;
    tableFlip[16 + 3] ^= 0x01;  // "ci" -> "ch": a name still allowed, caught by the table's checksum
    std::string trailing = good + "x";
    // The expected texts also fix the order of the checks. The last row is all Z, so its magic is
    // wrong too, yet the error must be about the size.
    const Case cases[] = {
        {"empty", "", "not a bundle"},
        {"magic", badMagic, "not a bundle"},
        {"format", format2, "bundle format 2"},
        {"no entries", count0, "0 entries"},
        {"too many entries", count2000, "2000 entries"},
        {"entry too big", hugeSize, "at most 1048576"},
        {"a path for a name", slashName, "not allowed"},
        {"data changed", dataFlip, "checksum does not match"},
        {"table changed", tableFlip, "table's checksum"},
        {"truncated", good.substr(0, good.size() - 5), "bytes of data"},
        {"trailing bytes", trailing, "bytes of data"},
        {"over 32 MiB", std::string((32u << 20) + 1, 'Z'), "at most 33554432"},
    };
    for (const Case& c : cases) {
        const BundleRead r = ReadBundle(c.bytes);
        EXPECT_FALSE(r.ok()) << c.what;
        // A refused bundle hands out nothing, not even the entries that were sound.
        EXPECT_TRUE(r.entries.empty()) << c.what;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.what << ": " << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << c.what;
    }
}

TEST(BundleFormat, TenThousandSeededCorruptionsNeverCrashAndNeverPassAsAnotherBundle) {
    const std::vector<BundleEntry> original = Sample();
    const std::string good = Packed(original);
    Random random;
    // The fixed seed makes the rounds repeatable, so a failing round number can be run again.
    random.Seed(20261231);
    int accepted = 0;
    for (int round = 0; round < 10000; ++round) {
        std::string bytes = good;
        switch (random.Range(0, 6)) {
            case 0: {  // bit flips
                const int flips = random.Range(1, 4);
                for (int i = 0; i < flips; ++i)
                    bytes[static_cast<size_t>(random.Range(0, static_cast<int>(bytes.size())))] ^=
                        static_cast<char>(1 << random.Range(0, 8));
                break;
            }
            case 1:  // truncation
                bytes.resize(static_cast<size_t>(random.Range(0, static_cast<int>(bytes.size()))));
                break;
            case 2:  // the count field
                PutU32(bytes, 12, static_cast<uint32_t>(random.Range(0, 1 << 30)));
                if (random.Range(0, 2)) Reseal(bytes);
                break;
            case 3: {  // a size field or a name length, with the table resealed
                // An even choice between the first entry's size at 24 and its name length at 16. A
                // new name length shifts every later field, and Reseal walks by that new length as
                // well.
                const size_t at = random.Range(0, 2) ? 16 + 1 + 7 : 16;
                if (at == 16)
                    bytes[at] = static_cast<char>(random.Range(0, 256));
                else
                    PutU32(bytes, at, static_cast<uint32_t>(random.Range(0, 1 << 24)));
                Reseal(bytes);
                break;
            }
            case 4: {  // the first name made into a path, the table resealed
                // Range must leave out its upper bound, as Range(0, 6) indexes these six strings.
                const char* paths[] = {"../././", "/etc/pa", "a/../..", "..\\..\\x", "..", "ab/cd.e"};
                const std::string p = paths[random.Range(0, 6)];
                // As many bytes go in as come out, so the name stays 7 long and later offsets
                // hold. The short ".." turns city_00 into "..ty_00", which is refused for its
                // leading dot.
                bytes.replace(17, std::min<size_t>(p.size(), 7), p.substr(0, 7));
                Reseal(bytes);
                break;
            }
            default: {  // a flipped byte in the data, the table left alone
                const size_t data = good.size() - 309;
                // The mask is never 0, so the byte always changes and this kind of round can never
                // be accepted.
                bytes[data + static_cast<size_t>(random.Range(0, 309))] ^=
                    static_cast<char>(random.Range(1, 256));
                break;
            }
        }
        const BundleRead r = ReadBundle(bytes);
        if (r.ok()) {
            ++accepted;
            // Only a corruption that changed nothing can pass.
            EXPECT_EQ(bytes, good) << "round " << round;
            EXPECT_TRUE(SameEntries(r.entries, original)) << "round " << round;
        } else {
            EXPECT_TRUE(r.entries.empty());
            EXPECT_FALSE(r.error.empty());
            for (const BundleEntry& e : r.entries) EXPECT_TRUE(IsBundleName(e.name));
        }
    }
    // A name length drawn as 7 again is another such round: the resealed bytes equal the original.
    EXPECT_LT(accepted, 10);  // the few no-op rounds (a count rewritten to its own value)
}

}  // namespace
}  // namespace zentharo::platform
