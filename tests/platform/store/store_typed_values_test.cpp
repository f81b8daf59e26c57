// The typed-per-key rules every settings store keeps, run against the memory and SQLite backends.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/store/SettingsStore.h"
#include "platform/support/TempFolder.h"

namespace zentharo::platform {
namespace {

using testing_support::TempFolder;

// The log is never handed to the memory store. It is here so that the fixture's TearDown can read
// backend.log for either backend.
struct MemoryBackend {
    std::unique_ptr<SettingsStore> Open() { return MakeMemoryStore(); }
    Log log;
};

// Every test gets its own folder, so profile.db starts out absent and no values carry over from
// another test.
struct SqliteBackend {
    std::unique_ptr<SettingsStore> Open() { return OpenSqliteStore(folder.File("profile.db"), log); }
    TempFolder folder;
    Log log;
};

// Holds the setup shared by both backends. GoogleTest builds a new fixture for each test, so a
// test can rely on an empty store and must write whatever it reads.
template <typename Backend>
class StoreTypedValuesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        store = backend.Open();
        // A fatal failure in SetUp skips the test body, which would otherwise dereference a null
        // store.
        ASSERT_NE(store, nullptr);
    }
    // Makes a silent log part of every test. The message after << is evaluated only when the check
    // fails, so front() is not called on an empty list. This runs while the store is still open,
    // so lines logged while closing it are not checked.
    void TearDown() override { EXPECT_EQ(backend.log.Lines().size(), 0u) << backend.log.Lines().front(); }

    Backend backend;
    // Declared after backend so that it is destroyed first, while the folder and log it was opened
    // with still exist.
    std::unique_ptr<SettingsStore> store;
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(StoreTypedValuesTest, Backends);

TYPED_TEST(StoreTypedValuesTest, MissingKeyReadsAsDefaults) {
    // The fixture is a base class that depends on the template parameter, so its members are found
    // only through this->.
    SettingsStore& s = *this->store;
    EXPECT_FALSE(s.HasKey("SaveScore"));
    EXPECT_EQ(s.GetString("SaveScore"), "");
    EXPECT_EQ(s.GetString("SaveScore", "fallback"), "fallback");
    EXPECT_EQ(s.GetInt("SaveScore"), 0);
    EXPECT_EQ(s.GetInt("SaveScore", -7), -7);
}

TYPED_TEST(StoreTypedValuesTest, ValuesReadBackExactly) {
    SettingsStore& s = *this->store;
    // The text with a NUL needs its explicit length: 3 + 1 + 6 = 10 bytes. Without it the
    // constructor would stop at "nul" and the case would test nothing special.
    const std::vector<std::string> texts = {
        "", "3", "hello world", std::string("nul\0inside", 10), "Tiếng Việt ✓", std::string(5000, 'x')};
    for (size_t i = 0; i < texts.size(); ++i) s.SetString("t" + std::to_string(i), texts[i]);
    const std::vector<int32_t> nums = {0, 1, -1, INT32_MAX, INT32_MIN, 86400};
    for (size_t i = 0; i < nums.size(); ++i) s.SetInt("n" + std::to_string(i), nums[i]);

    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string key = "t" + std::to_string(i);
        EXPECT_TRUE(s.HasKey(key)) << key;
        // A stored empty text is a value, not an absence: the default does not show through.
        EXPECT_EQ(s.GetString(key, "default"), texts[i]) << key;
    }
    // The default 42 is not among the stored numbers, so a value that fell back to the default
    // cannot pass as a correct read.
    for (size_t i = 0; i < nums.size(); ++i) EXPECT_EQ(s.GetInt("n" + std::to_string(i), 42), nums[i]) << i;
}

TYPED_TEST(StoreTypedValuesTest, AKeyHoldsOneValueOfOneType) {
    SettingsStore& s = *this->store;
    s.SetString("k", "text");
    EXPECT_EQ(s.GetInt("k", 9), 9) << "reading text as a number gives the default";

    s.SetInt("k", 5);
    EXPECT_EQ(s.GetInt("k", 9), 5);
    EXPECT_EQ(s.GetString("k", "d"), "d") << "the number replaced the text";

    // "12" would parse as a number, so getting 9 back shows that the stored type decides the
    // result, not the content.
    s.SetString("k", "12");
    EXPECT_EQ(s.GetString("k"), "12");
    EXPECT_EQ(s.GetInt("k", 9), 9) << "a digit text is still text";

    s.SetInt("k", 0);
    s.SetInt("k", 77);  // rewriting keeps a single value
    EXPECT_EQ(s.GetInt("k"), 77);
    EXPECT_EQ(s.GetString("k", "d"), "d");
}

TYPED_TEST(StoreTypedValuesTest, DeleteKeyRemovesOnlyThatKey) {
    SettingsStore& s = *this->store;
    s.SetString("a", "1");
    s.SetInt("b", 2);
    // Shares its first letter with "a", so a delete that matched by prefix would take it away too.
    s.SetString("ab", "3");

    s.DeleteKey("a");
    s.DeleteKey("never-written");  // harmless
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(s.GetString("a", "gone"), "gone");
    EXPECT_EQ(s.GetInt("b"), 2);
    EXPECT_EQ(s.GetString("ab"), "3");

    s.SetString("a", "again");  // a deleted key can be written again
    EXPECT_EQ(s.GetString("a"), "again");
}

TYPED_TEST(StoreTypedValuesTest, DeleteAllEmptiesTheStoreAndItStaysUsable) {
    SettingsStore& s = *this->store;
    for (int i = 0; i < 20; ++i) s.SetInt("k" + std::to_string(i), i);
    s.SetString("name", "x");
    s.DeleteAll();
    // Asks HasKey rather than GetInt because k0 held 0, which is also what GetInt gives for a
    // missing key.
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(s.HasKey("k" + std::to_string(i)));
    EXPECT_FALSE(s.HasKey("name"));

    s.SetInt("k3", 33);
    EXPECT_EQ(s.GetInt("k3"), 33);
}

// Keys come from outside input: quotes, SQL and pattern characters are stored as plain text.
TYPED_TEST(StoreTypedValuesTest, KeysWithQuotesAndSqlAreStoredLiterally) {
    SettingsStore& s = *this->store;
    const std::vector<std::string> keys = {
        "a'b", "\"quoted\"", "x' OR '1'='1", "'); DROP TABLE kv; --", "%", "_", "a%",
        "*",   "",           "key\nline",    "k;DELETE FROM kv"};
    // The index in each value exposes keys that get mixed up: if "%" also matched "a%", it could
    // read back value6 instead of value4.
    for (size_t i = 0; i < keys.size(); ++i) s.SetString(keys[i], "value" + std::to_string(i));
    s.SetInt("plain", 1);
    s.Flush();

    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_TRUE(s.HasKey(keys[i])) << keys[i];
        EXPECT_EQ(s.GetString(keys[i]), "value" + std::to_string(i)) << keys[i];
    }
    EXPECT_EQ(s.GetInt("plain"), 1) << "no key reached the table as SQL";
    // Neither this key nor "a" was written. Read as patterns, the stored "a%" would match "ab" and
    // the stored "_" would match "a".
    EXPECT_FALSE(s.HasKey("ab")) << "'%' and '_' are not patterns";
    EXPECT_FALSE(s.HasKey("a"));

    s.DeleteKey("%");
    EXPECT_TRUE(s.HasKey("a%")) << "deleting '%' deletes only that key";
    EXPECT_TRUE(s.HasKey("_"));
}

}  // namespace
}  // namespace zentharo::platform
