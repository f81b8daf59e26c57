// The language at start-up as a table: the system language through the country detection's
// table, a saved choice over it, a language switched off.
#include <gtest/gtest.h>

#include <string>

#include "game/lang/AllLanguages.h"
#include "game/lang/LanguageChoice.h"
#include "game/online/GetCountryPlayer.h"

namespace zentharo::test {
namespace {

struct ChoiceCase {
    const char* name;
    const char* systemLanguage;
    const char* saved;
    int switchedOff;  // a language whose listSupport flag is off; -1: none
    int expected;
};

class StartLanguageTest : public ::testing::TestWithParam<ChoiceCase> {
  protected:
    // The flags are static and outlive a case. They are all set back here, which runs even after a
    // failed expectation, so a language switched off in one row cannot change the result of the
    // next.
    void TearDown() override { lang::AllLanguages::listSupport.assign(lang::kLanguageCount, true); }
};

TEST_P(StartLanguageTest, GivesTheIndex) {
    const ChoiceCase& c = GetParam();
    // The check for -1 must come first: cast to size_t it would become a huge index.
    if (c.switchedOff >= 0) lang::AllLanguages::listSupport[static_cast<size_t>(c.switchedOff)] = false;
    EXPECT_EQ(lang::ChooseStartLanguage(ToCountryCode(c.systemLanguage), c.saved), c.expected);
}

// Rows differ from each other in one input to show which one decides: Arabic alone gives 6, with
// KR saved 8, with the unknown code XX saved 0 rather than 6, and with flag 6 off 0. The names
// become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Choices, StartLanguageTest,
    ::testing::Values(ChoiceCase{"English", "English", "", -1, 0}, ChoiceCase{"Arabic", "Arabic", "", -1, 6},
                      ChoiceCase{"Japanese", "Japanese", "", -1, 7},
                      ChoiceCase{"Vietnamese", "Vietnamese", "", -1, 10},
                      ChoiceCase{"GreekJR", "Greek", "", -1, 0}, ChoiceCase{"Unknown", "Klingon", "", -1, 0},
                      ChoiceCase{"SavedKR", "Arabic", "KR", -1, 8},
                      ChoiceCase{"SavedUnknownCode", "Arabic", "XX", -1, 0},
                      ChoiceCase{"ArabicSwitchedOff", "Arabic", "", 6, 0},
                      ChoiceCase{"SavedKRSwitchedOff", "English", "KR", 8, 0}),
    [](const ::testing::TestParamInfo<ChoiceCase>& p) { return std::string(p.param.name); });

TEST(LanguageIndexOf, ReadsEitherCase) {
    EXPECT_EQ(lang::LanguageIndexOf("SA"), 6);
    EXPECT_EQ(lang::LanguageIndexOf("vn"), 10);
    // An unmatched code gives -1, not the default 0, so a caller has to test the result before
    // using it as an index.
    EXPECT_EQ(lang::LanguageIndexOf("US"), -1);
    EXPECT_EQ(lang::LanguageIndexOf(""), -1);
}

}  // namespace
}  // namespace zentharo::test
