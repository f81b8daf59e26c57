// The check-copy store: every value kept twice, read back only when the check copy decodes to
// the plain copy; the keyed substitution over the game's own table.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/state/SaveLoadData.h"
#include "game/state/support/ProfileFixture.h"

namespace zentharo::test {
namespace {

using SaveCheckCopy = ProfileTest;

TEST(SaveCheckCopyTable, HoldsEachDigitLetterAndSignOnceAndTheKeyIsMadeOfThem) {
    // 67 is 10 digits, 52 letters and 5 signs. The set of the same size rules out duplicates: a
    // coded character that stood at two positions could decode to the wrong text.
    const std::string_view table = SaveLoadData::kBanKyTu;
    ASSERT_EQ(table.size(), 67u);
    EXPECT_EQ(std::set<char>(table.begin(), table.end()).size(), 67u);
    for (char c : std::string_view("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz,-./;"))
        EXPECT_GE(SaveLoadData::Num(c), 0) << c;
    for (char c : std::string_view(" _:\t\"'é")) EXPECT_EQ(SaveLoadData::Num(c), -1) << int(c);
    ASSERT_EQ(SaveLoadData::kBuiltInKey.size(), 6u);
    for (char c : SaveLoadData::kBuiltInKey) EXPECT_GE(SaveLoadData::Num(c), 0);
}

TEST(SaveCheckCopyTable, KeyPositionsStretchTheKeyOverTheText) {
    struct Case {
        std::string text, key;
        std::vector<int> positions;
    };
    // Only the text's length counts: it sets how many positions come back. With the key "a b" the
    // eight places read a, space, b, a, space, b, a, space; the spaces add nothing, the five
    // letters close up to 44, 8, 44, 8, 44, and zeros fill the rest.
    const Case cases[] = {
        {"250", "Zq7;T", {13, 26, 30}},                    // key longer: its first characters
        {"SaveCoin", "ab", {44, 8, 44, 8, 44, 8, 44, 8}},  // key shorter: repeated
        {"Hello, World", "K3y", {34, 6, 58, 34, 6, 58, 34, 6, 58, 34, 6, 58}},  // with a remainder
        {"00000000", "a b", {44, 8, 44, 8, 44, 0, 0, 0}},                       // a space adds no entry
        {"abc", "", {0, 0, 0}},                                                 // no key: no shift
        {"", "Zq7;Tr", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa(c.text, c.key), c.positions) << c.text;
}

TEST(SaveCheckCopyTable, EncodesKnownTextsAndDecodesThemBack) {
    struct Case {
        std::string plain, key, coded;
    };
    // In the last row the shifts are 44, 8, 44, 8, 44, 0, 0, 0, so five characters change and the
    // last three stay 0.
    const Case cases[] = {
        {"250", "Zq7;T", "bt8"},
        {"SaveCoin", "ab", "A4nu8R/."},
        {"x", "Zq7;Tr", "8"},
        {"00000000", "a b", "EYEYE000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaveLoadData::MaHoaVigenere(c.plain, c.key), c.coded) << c.plain;
        EXPECT_EQ(SaveLoadData::GiaiMaVigenere(c.coded, c.key), c.plain) << c.plain;
    }
    // A character outside the table is dropped from the check copy.
    EXPECT_EQ(SaveLoadData::MaHoaVigenere("Hello, World", "K3y"), "q/m6dKQitbG");
}

TEST_F(SaveCheckCopy, TableTextsReadBackAndOthersNeverVerify) {
    SaveLoadData::khoaBiMat = "k3Y9q";
    const std::string readable[] = {
        "0", "5000", "abc;DEF,-./", "xxx;002;003;004;007", "a-text-much-longer-than-the-key;;;", "-1234"};
    for (const std::string& v : readable) {
        SaveLoadData::SaveData("SaveTest", v, true);
        EXPECT_EQ(SaveLoadData::LoadData("SaveTest", true), v);
        EXPECT_EQ(store().GetString("SaveTest", "?"), v);  // the plain copy stays readable
    }
    // Each text holds at least one character the table lacks. For "a b" the check copy decodes to
    // ab, which differs from the plain copy, so the checked read gives an empty string.
    const std::string rejected[] = {"a b", "x_y", "12:30", "caf\xc3\xa9", "tab\t", "quote\"", "1 000"};
    for (const std::string& v : rejected) {
        SaveLoadData::SaveData("SaveTest", v, true);
        EXPECT_EQ(store().GetString("SaveTest", "?"), v) << "written as it is";
        EXPECT_EQ(SaveLoadData::LoadData("SaveTest", true), "") << v;
        EXPECT_EQ(SaveLoadData::LoadData("SaveTest", false), v) << "without the check the plain copy reads";
    }
}

TEST_F(SaveCheckCopy, EmptyMissingAndDeletedValuesReadEmpty) {
    SaveLoadData::SaveData("SaveEmpty", "", true);
    // An empty value still writes both entries, the check copy under the name with mh added.
    // LoadData returns an empty string for empty and missing alike, so it takes HasKey to tell
    // them apart.
    EXPECT_TRUE(store().HasKey("SaveEmpty"));
    EXPECT_TRUE(store().HasKey("SaveEmptymh"));
    EXPECT_EQ(SaveLoadData::LoadData("SaveEmpty", true), "");
    EXPECT_EQ(SaveLoadData::LoadData("SaveNever", true), "");

    SaveLoadData::SaveData("SaveGone", "42", true);
    ASSERT_EQ(SaveLoadData::LoadData("SaveGone", true), "42");
    SaveLoadData::DeleteVar("SaveGone");
    EXPECT_FALSE(store().HasKey("SaveGone"));
    EXPECT_FALSE(store().HasKey("SaveGonemh"));
    EXPECT_EQ(SaveLoadData::LoadData("SaveGone", true), "");
}

TEST_F(SaveCheckCopy, AValueWrittenUnderAnotherKeyDoesNotVerify) {
    SaveLoadData::khoaBiMat = std::string(SaveLoadData::kBuiltInKey);
    SaveLoadData::SaveData("SaveCoin", "777", true);
    SaveLoadData::khoaBiMat = "Dev1c";
    // A refused read leaves both copies in the store, which is why 777 comes back once the first
    // key is restored.
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "");
    SaveLoadData::khoaBiMat = std::string(SaveLoadData::kBuiltInKey);
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "777");
}

TEST_F(SaveCheckCopy, AnEmptyKeyStillStoresAndReads) {
    // A device that gives no identifier: no shift at all, and no division by the key's length.
    SaveLoadData::khoaBiMat = "";
    SaveLoadData::SaveData("SaveCoin", "31", true);
    // With no key each shift is 0, so the check copy equals the plain text.
    EXPECT_EQ(store().GetString("SaveCoinmh", ""), "31");
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "31");
}

TEST_F(SaveCheckCopy, DeleteAllClearsTheStore) {
    SaveLoadData::SaveData("SaveCoin", "1", true);
    // Written straight to the store, without SaveData, to show that DeleteAllVar clears such
    // entries too; its argument does not narrow what is removed.
    store().SetInt("SaveTotalUseGame", 3);
    SaveLoadData::DeleteAllVar("ignored");
    EXPECT_FALSE(store().HasKey("SaveCoin"));
    EXPECT_FALSE(store().HasKey("SaveTotalUseGame"));
}

TEST(SaveCheckCopyUnbound, WithoutAnEngineNothingIsWrittenOrRead) {
    // Modules is static, so an engine bound by an earlier test could still be set; unbinding here
    // makes the result independent of test order.
    Modules::BindEngine(nullptr);
    SaveLoadData::SaveData("SaveCoin", "1", true);
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "");
}

}  // namespace
}  // namespace zentharo::test
