// The language tables as content/lang/ gives them: English complete, every column that has a
// file complete and true to English ("?" placeholders, colour tags, line breaks), the texts the
// game's design quotes exact, and the texts built from the game's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "game/lang/AllLanguages.h"
#include "game/lang/LanguageEntries.h"

namespace zentharo::test {
namespace {

using lang::AllLanguages;
using lang::kLanguageCount;
using lang::LanguageColumn;

// The game's own columns, read again for each test (other tests install their own).
const std::array<LanguageColumn, kLanguageCount>& Columns() {
    // Loading replaces the installed table for the whole process, so a column reference taken
    // before this call must not be relied on after it. The reference handed back points into that
    // table, not into the local load result.
    const lang::LanguageLoad load = lang::LoadLanguages(ZENTHARO_CONTENT_DIR);
    // Each load error becomes a non-fatal failure of whichever test is running, so one run lists
    // them all. This also keeps a broken file from hiding behind the skip for absent columns: the
    // failure is recorded before the skip.
    for (const std::string& e : load.errors) ADD_FAILURE() << e;
    return lang::InstalledLanguages();
}

// "?" standing alone is a number's place; one after a word is a question mark.
int Placeholders(const std::string& text) {
    // Counts bytes, not characters, and looks only at the byte before each "?". "WIN ? TIMES"
    // gives 1 because a space comes before, and "<color=#00F4FFFF>?</color>" gives 1 because ">"
    // does.
    int n = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '?') continue;
        // A "?" at the very start counts as if a space stood before it, so it is a placeholder.
        // The cast to unsigned char is needed twice: std::isalnum is undefined for negative
        // values, and the test against 0x80 would never hold for a signed char.
        const unsigned char before = i ? static_cast<unsigned char>(text[i - 1]) : ' ';
        // Bytes from 0x80 up belong to non-ASCII UTF-8 characters, so a "?" straight after a
        // Cyrillic or Chinese character reads as punctuation. A translator must therefore put a
        // space or a tag before a placeholder in those scripts, or the count falls below the
        // English one.
        if (!(std::isalnum(before) || before >= 0x80 || before == '"' || before == '.' || before == '!' ||
              before == ')'))
            ++n;
    }
    return n;
}

// What two texts must share in colour markup. The colours are kept as a sorted list rather than a
// set, so a colour used twice in English must be used twice in the translation, while the order of
// the coloured words may differ.
struct Tags {
    std::vector<std::string> colours;  // sorted
    bool balanced = true;
};

// One pass over the "<" characters with a running depth: an opening colour tag adds one, a closing
// tag takes one away. Any other "<" is passed over and affects neither the colours nor the
// balance.
Tags ColourTags(const std::string& text) {
    Tags t;
    int depth = 0;
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        if (text.compare(at, 7, "<color=") == 0) {
            const size_t end = text.find('>', at);
            // An opening tag without its ">" has no readable colour, so the scan ends here with an
            // empty list and the text marked unbalanced. The colours found earlier are dropped.
            if (end == std::string::npos) return {{}, false};
            // 7 is the length of "<color=". For "<color=Orange>" at position 0 the ">" is at 13,
            // so 13 - 0 - 7 = 6 characters are taken from position 7: "Orange", lower-cased next
            // so that #00F4FFFF and #00f4ffff compare equal.
            std::string colour = text.substr(at + 7, end - at - 7);
            std::transform(colour.begin(), colour.end(), colour.begin(), ::tolower);
            t.colours.push_back(colour);
            ++depth;
        } else if (text.compare(at, 8, "</color>") == 0) {
            // A closing tag ahead of its opening one takes the depth below zero. The flag has to
            // be set here, since in "</color><color=red>" the depth is back at 0 by the end and
            // the check after the loop would see nothing wrong.
            if (--depth < 0) t.balanced = false;
        }
    }
    // Catches the opposite case, a tag opened and never closed, which leaves the depth above zero.
    if (depth != 0) t.balanced = false;
    // Sorting makes the comparison with English independent of word order, which translations
    // often change.
    std::sort(t.colours.begin(), t.colours.end());
    return t;
}

// Counts the breaks, not the lines: a text of seven lines gives 6, and an empty text gives 0.
int LineBreaks(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Every text of a column with its name, in a fixed order.
std::vector<std::pair<std::string, std::string>> Texts(const LanguageColumn& c) {
    // Flattens a column into name and text pairs so that two columns can be compared entry by
    // entry. The strings are copied, so the result stays valid if the table is loaded again.
    std::vector<std::pair<std::string, std::string>> out;
    // The group prefix keeps equal names in different groups apart, since the comparison looks
    // entries up by the full name alone. The parameter is generic, so the three maps need not
    // share one type.
    auto take = [&](const std::string& prefix, const auto& map) {
        for (const auto& [name, text] : map) out.emplace_back(prefix + name, text);
    };
    take("texts/", c.texts);
    take("effects/", c.effects);
    take("tasks/", c.tasks);
    // Records have no names of their own, so the position serves: the second shop package becomes
    // "catalogues/shopPackage/1". A record inserted in the middle of one language is thus compared
    // with the wrong English record from there on.
    for (const auto& [name, records] : c.catalogues)
        for (size_t i = 0; i < records.size(); ++i)
            out.emplace_back("catalogues/" + name + "/" + std::to_string(i), records[i]);
    for (size_t i = 0; i < c.taskContent.size(); ++i)
        out.emplace_back("taskContent/" + std::to_string(i), c.taskContent[i]);
    return out;
}

// Runs each of its tests once per language; the parameter is the column's index in the installed
// table.
class LanguageColumnTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override { Columns(); }
    // Fetched from the installed table on each call instead of being stored in the fixture, so it
    // reflects the load done in SetUp.
    const LanguageColumn& Column() { return lang::InstalledLanguages()[static_cast<size_t>(GetParam())]; }
    bool Present() { return Column().loaded; }
};

TEST_P(LanguageColumnTest, HasEveryEntryAndEveryRecord) {
    // The skip has to stand in the test body, because GTEST_SKIP returns only from the function it
    // is written in; moved into a helper, it would let the rest of the body run.
    if (!Present()) GTEST_SKIP() << "no file for this column yet; it reads English";
    const LanguageColumn& c = Column();
    // The look-up goes to the column itself and not through AllLanguages::Text, which would fill a
    // gap with the English text and hide it. The assertion stops the test before a missing entry's
    // end iterator is dereferenced.
    for (std::string_view name : lang::kTextEntries) {
        const auto it = c.texts.find(name);
        ASSERT_NE(it, c.texts.end()) << name;
        EXPECT_FALSE(it->second.empty()) << name;
    }
    // Effects and task labels need only be present; unlike the texts above, an empty string passes
    // here.
    for (std::string_view name : lang::kEffectEntries) EXPECT_TRUE(c.effects.count(name)) << name;
    for (std::string_view name : lang::kTaskEntries) EXPECT_TRUE(c.tasks.count(name)) << name;
    // The record count must match exactly, so a surplus record fails as well as a missing one.
    // Because every listed catalogue is asserted to exist, the later direct access to the hero
    // records is reached only after this loop has passed.
    for (const lang::CatalogueEntry& cat : lang::kCatalogueEntries) {
        const auto it = c.catalogues.find(cat.name);
        ASSERT_NE(it, c.catalogues.end()) << cat.name;
        EXPECT_EQ(it->second.size(), cat.count) << cat.name;
        for (const std::string& record : it->second) EXPECT_FALSE(record.empty()) << cat.name;
    }
    EXPECT_EQ(c.taskContent.size(), lang::kTaskContentCount);
    for (const std::string& task : c.taskContent) EXPECT_FALSE(task.empty());
    EXPECT_FALSE(c.fontA.empty());
    EXPECT_FALSE(c.fontB.empty());
    EXPECT_FALSE(c.fontLanguage.empty());
    // Hero records keep their seven lines in every language.
    for (const std::string& hero : c.catalogues.at("heroInfoHero")) EXPECT_EQ(LineBreaks(hero), 6) << hero;
}

// Walks the column's entries and finds each one in English, so an entry English lacks fails here.
// The opposite gap, an English entry the column lacks, is left to the completeness test. For
// English itself the comparisons are trivially equal, but the tag balance check still means
// something.
TEST_P(LanguageColumnTest, KeepsEnglishPlaceholdersTagsAndLineBreaks) {
    if (!Present()) GTEST_SKIP() << "no file for this column yet; it reads English";
    const auto english = Texts(lang::InstalledLanguages()[0]);
    const auto column = Texts(Column());
    for (const auto& [name, text] : column) {
        const auto it =
            std::find_if(english.begin(), english.end(), [&](const auto& e) { return e.first == name; });
        // Fatal because the next line reads through the iterator. It ends the test for this
        // language, so entries after the unknown one are not compared in that run.
        ASSERT_NE(it, english.end()) << name;
        const std::string& en = it->second;
        // Only the number of placeholders is compared; a translation may move the "?" to another
        // place in the sentence.
        EXPECT_EQ(Placeholders(text), Placeholders(en)) << name << ": " << text;
        const Tags tags = ColourTags(text), enTags = ColourTags(en);
        EXPECT_TRUE(tags.balanced) << name << ": " << text;
        EXPECT_EQ(tags.colours, enTags.colours) << name << ": " << text;
        EXPECT_EQ(LineBreaks(text), LineBreaks(en)) << name << ": " << text;
    }
}

// Has no skip, unlike the other two tests: the look-ups go through AllLanguages::Text, which gives
// English for a column without a file, and the expected texts are the English ones in that case.
TEST_P(LanguageColumnTest, KeepsTheTextsBuiltFromTheGameNameAndTheUntranslatedOnes) {
    const int l = GetParam();
    // Without its file the Vietnamese column reads English.
    const bool vn = AllLanguages::listLangShort[static_cast<size_t>(l)] == "VN" && Present();
    EXPECT_EQ(AllLanguages::Text("notifiTitle", l), "Zentharo");
    EXPECT_EQ(AllLanguages::Text("menuInforDetail", l),
              vn ? "Zentharo rat vui. hap dan, mot the loai tro choi chay vo han."
                 : "Zentharo is a fun, addicting, endless running game.");
    // The weekly reward title is expected in English for every language but Vietnamese, so
    // translating it in another file fails the other branch. A Vietnamese column without its file
    // takes that branch too.
    if (vn) {
        EXPECT_EQ(AllLanguages::Text("menuInforEnd", l), "diem, trong tro choi Zentharo, con ban thi sao?");
    } else {
        EXPECT_EQ(AllLanguages::Text("menuTitleWeekReward", l), "weekly reward");
    }
}

// Range leaves out its upper bound, so the indices run from 0 to kLanguageCount - 1.
INSTANTIATE_TEST_SUITE_P(Columns, LanguageColumnTest, ::testing::Range(0, kLanguageCount),
                         [](const ::testing::TestParamInfo<int>& p) {
                             // Test names end in the language code, as in ".../RU", instead of a
                             // bare index. GoogleTest asks for them while registering the tests,
                             // before any SetUp, and needs them unique and free of punctuation, so
                             // the codes must not depend on a load.
                             return std::string(AllLanguages::listLangShort[static_cast<size_t>(p.param)]);
                         });

TEST(LanguageTable, EnglishIsCompleteAndTheOrderIsFixed) {
    const LanguageColumn& en = Columns()[0];
    // Fatal, since the size check below would say little about a column that was not read.
    ASSERT_TRUE(en.loaded);
    EXPECT_EQ(en.texts.size(), lang::kTextEntries.size());
    // A fixed number, so adding or removing a text entry must be a deliberate change here as well.
    // The check before it compares English with the same list and would not notice an entry
    // dropped from both.
    EXPECT_EQ(lang::kTextEntries.size(), 206u);
    const std::vector<std::string_view> names(AllLanguages::listLanguage.begin(),
                                              AllLanguages::listLanguage.end());
    // Order matters as much as content, because look-ups take a language by its index: 1 is
    // Russian, 7 is Japanese. Names and codes are separate lists and must stay in step, so both
    // are spelled out.
    EXPECT_EQ(names,
              (std::vector<std::string_view>{"English", "Русский", "Français", "Deutsche", "Español",
                                             "Português", "عربى", "日本語", "한국어", "中文", "Tiếng Việt"}));
    const std::vector<std::string_view> codes(AllLanguages::listLangShort.begin(),
                                              AllLanguages::listLangShort.end());
    EXPECT_EQ(codes, (std::vector<std::string_view>{"EN", "RU", "FR", "DE", "ES", "PT", "SA", "JP", "KR",
                                                    "CN", "VN"}));
    // Counting the true values and expecting eleven means that every language listed above is
    // marked as supported.
    EXPECT_EQ(std::count(AllLanguages::listSupport.begin(), AllLanguages::listSupport.end(), true), 11);
}

// Every English text the game's design quotes, word for word (its misspellings too).
TEST(LanguageTable, EnglishTextsAreAsTheDesignQuotesThem) {
    struct Quote {
        const char* entry;
        const char* text;
    };
    // The comparison is exact, so correcting a spelling such as "neccessary" in the content fails
    // until the quote changes too. Neighbouring string literals join into one text with nothing
    // added between them, so each piece carries its own spaces.
    static constexpr Quote kTexts[] = {
        {"menuWaitMoment", "Wait a moment..."},
        {"menuTapToPlay", "Tap to play"},
        {"menuGetFree", "Get free Keys, Hoverboard"},
        {"menuTitleWeekReward", "weekly reward"},
        {"menuDetailWeekReward",
         "You get <color=#00F4FFFF>?</color> diamonds in the world top weekly contest."},
        {"menuTitleMissions", "Collect items"},
        {"menuTitleChallenge", "Collect letters"},
        {"menuNoteMissions",
         "While running, you will see different items on your way. Pick them up, if you collect the "
         "neccessary "
         "number, you will be rewarded with the gift as shown above."},
        {"menuNoteChallenge",
         "While running, you will see the alphabet shown on the road. Pick them up, if you collect the full "
         "letters in the word above, you will be rewarded with a random gift."},
        {"menuNoteShare",
         "Share this game with your friends on your Facebook page to unlock <color=green>Louis</color> for "
         "free."},
        {"menuCompititor", "COMPETITOR\n(Need to reset)"},
        {"menuDetailsOnline", "Click the <color=yellow>ONLINE</color> button in the Menu to join the match."},
        {"menuLanguage", "LANGUAGE"},
        {"menuCancel", "Cancel"},
        {"menuPlay", "PLAY"},
        {"menuRate", "REVIEW"},
        {"menuButtonRate", "RATE"},
        {"menuShare", "SHARE"},
        {"menuButtonShare", "SHARE NOW"},
        {"menuInforStart", "I scored"},
        {"menuInforDetail", "Zentharo is a fun, addicting, endless running game."},
        {"menuGetKeys", "GET KEYS"},
        {"menuGetHoverboard", "GET HOVERBOARD"},
        {"menuNoteKeys", "Click the button below to get free <color=orange>KEYS</color>."},
        {"menuNoteHoverboard", "Click the button below to get free <color=green>HOVERBOARD</color>."},
        {"menuClickView", "Click view"},
        {"menuPleaseWait", "Please wait!"},
        {"playCoins", "diamonds"},
        {"playWinXTimes", "WIN ? TIMES"},
        {"playBonusButton", "OKAY"},
        {"playBonusContent",
         "You get <color=orange>5000</color> diamonds and unlock the <color=green>Hunny Bunny</color> for "
         "the first "
         "time play."},
        {"playUseHoverboard", "Double tap to\nuse <color=lime>HOVERBOARD</color>"},
        {"playUseHoverbike", "To use <color=lime>HOVERBIKE</color>\nTap the button with the icon"},
        {"playCatchFlyCam", "Catch the Drone!"},
        {"playDownBoat", "Swipe down to increase speed"},
        {"playSaveMe", "Save me!"},
        {"playSaveMeAds", "Save me by watching ads"},
        {"playStartIn", "Resume in"},
        {"playKeyNeed", "NEED KEYS:"},
        {"playDeliveryComplete", "DELIVERY COMPLETE"},
        {"heroCharacters", "HERO"},
        {"heroHoverboard", "BOARDS"},
        {"heroJetpack", "JETPACK"},
        {"heroBoat", "BOATS"},
        {"heroNotEnough", "NOT ENOUGH"},
        {"heroSpeedSkis", "Speed:"},
        {"topScore", "SCORE"},
        {"topNoName", "No name"},
        {"topDoubleCoin", "Double diamonds"},
        {"topLoading", "Loading"},
        {"topTopFriend", "FRIEND"},
        {"topTopCountry", "COUNTRY"},
        {"topTopWorld", "WORLD"},
        {"topTopDogecoin", "DOGECOIN"},
        {"topLoginFacebook", "FACEBOOK LOG IN"},
        {"topWeek", "WEEK"},
        {"topTimeLeft", "Time left"},
        {"topNoteGetStart", "GET"},
        {"topNoteGetEnd", "DIAMONDS IMMEDIATELY"},
        {"rankLegendary", "LEGENDARY"},
        {"rankDiamond", "DIAMOND"},
        {"rankGold", "GOLD"},
        {"rankSilver", "SILVER"},
        {"shopButtonBuy", "BUY"},
        {"shopTotal", "Total:"},
        {"shopUseRight", "Use right after purchase"},
        {"shopNotEnough", "Not enough DIAMOND"},
        {"shopMaxLevel", "Maximum level"},
        {"shopMaxNumber", "Maximum number"},
        {"shopDoubleCoin", "Double all Diamond pickups."},
        {"shopStarterPack", "Super value in a box."},
        {"shopStartPurchase", "You will have"},
        {"shopEndCoinPurchase", "diamonds right after the purchase."},
        {"shopEndKeysPurchase", "keys right after the purchase."},
        {"shopHoverboard", "HOVERBOARD"},
        {"shopChestBox", "SAFE BOX"},
        {"shopHeadStart", "HEADSTART"},
        {"shopScoreBooster", "SCOREBOOSTER"},
        {"shopWheelSpin", "SPIN WHEEL"},
        {"shopDetailUpgrades", "Increase time to use"},
        {"shopDetailHoverboard", "If you hit an object while riding a hoverboard, your run won't end."},
        {"shopDetailChestbox",
         "It is a mystery gift box, with ramdom prizes inside, such as, diamonds, keys, hoverboards and "
         "more."},
        {"otherTapContinue", "Tap to continue"},
        {"otherTapOpen", "Tap to open!"},
        {"otherTapSpin", "Touch to Spin\n(Press longer to spin faster)"},
        {"otherTitleItemCard", "SCRATCH CARD"},
        {"otherNoteItemCard", "Scratch to see your reward!"},
        {"otherTitleCard", "SCRATCH CARD BONUS"},
        {"otherProgressCard", "Scratch here"},
        {"otherDetailsCard", "Good luck!"},
        {"otherQuickScratch", "QUICK SCRATCH"},
        {"notifiTitle", "Zentharo"},
        {"notifiContent", "You are the best! Hurry back and set a new record!"},
    };
    // These are plain tests without the fixture's SetUp, so the game's columns have to be loaded
    // here; an earlier test may have left others installed.
    Columns();
    for (const Quote& q : kTexts) EXPECT_EQ(AllLanguages::Text(q.entry, 0), q.text) << q.entry;

    static constexpr Quote kTasks[] = {
        {"taskTitle", "TASKS LIST"},
        {"taskNote", "Complete 10 tasks to get <color=#00ffffff>1 scratch card</color>."},
        {"taskMessage", "Task complete"},
        {"taskSkipNote", "diamonds to skip"},
        {"taskCantSkip", "<color=red>Can't skip</color>"},
        {"taskNotEnough", "Not enough DIAMOND"},
        {"taskTitleBonus", "COMPLETE 10 TASKS"},
        {"taskButSkip", "SKIP"},
    };
    for (const Quote& q : kTasks) EXPECT_EQ(lang::LanguageTask::Text(q.entry, 0), q.text) << q.entry;
    // Task numbers start at 0. Checking the first eight and the last four shows a shift of the
    // list at either end: a task inserted in the middle would move the text expected at 159.
    const std::pair<size_t, const char*> kTaskTexts[] = {{0, "Collect 100 diamonds"},
                                                         {1, "Score 1000 points in one run"},
                                                         {2, "Pick up 2 Powerups"},
                                                         {3, "Jump 20 times"},
                                                         {4, "Use 1 hoverboard"},
                                                         {5, "Pick up 2 Super Sneakers"},
                                                         {6, "Roll 10 times"},
                                                         {7, "Crash into 5 barrels in one run"},
                                                         {156, "Spend 900,000 Diamonds"},
                                                         {157, "Score 2,000,000 points in one run"},
                                                         {158, "Score 25,000 points without jumping"},
                                                         {159, "Stay in same lane for 30 seconds"}};
    for (const auto& [task, text] : kTaskTexts) EXPECT_EQ(lang::LanguageTask::Content(task, 0), text) << task;

    // The first line of every catalogue record, in catalogue order.
    const std::vector<std::pair<const char*, std::vector<const char*>>> kFirstLines = {
        {"heroInfoHero",
         {"Name: Blaze", "Name: Sophia", "Name: Biggy", "Name: Ava", "Name: Marty", "Name: Balthy",
          "Name: Glinda"}},
        {"heroInfoHoverboard",
         {"Tourister 2000",  "Outspace SL",      "Splitex G Force", "Speedster",
          "Impedus Magnus",  "Hunny Bunny",      "Rock Guitar",     "Phantom",
          "Kareta",          "Turbo GX Sport",   "Neo Copter",      "Super Sonic GT",
          "Tourister XT",    "Windrunner Sport", "Gantrel GT",      "Velociter 9000GT",
          "Martian Cruiser", "Rail Hover GT",    "Techno Surfer",   "Harvid-Daleyson Special"}},
        {"heroInfoJetpack",
         {"Glider Jet", "Duo Copter", "Jet' O' Bot", "Air Twister", "Air Slicer Neo", "Bat Wraith",
          "Angelica", "Witch's Broom"}},
        {"heroInfoBoat",
         {"Crawdad", "Argo", "Wet Affair", "Aqua Nauti", "Crewshell", "Hula", "Bigs", "Oceanrunner",
          "Strider", "Whopper", "Charm", "Breezin", "Neptunes Grail", "Water Sled", "Bandit", "Escapade"}},
        {"shopPackage",
         {"SMALL PACKAGE", "BIG PACKAGE", "LAVISH PACKAGE", "DOUBLE DIAMONDS", "STARTER PACK"}},
        {"otherNameItemBonus", {"DIAMONDS", "KEY", "HOVERBOARD", "HEADSTART", "SCOREBOOSTER", "WHEEL SPIN"}},
        {"otherInfoItemBonus",
         {"You can use it to shop for items and upgrades.", "Helps you revive when you crash.",
          "Double-click to use when you are running.", "Lets you use HOVERBIKE at any time.",
          "Boost your score on the go.", "It gives you the opportunity to spin the prize wheel."}},
    };
    for (const auto& [catalogue, lines] : kFirstLines) {
        // The size is asserted first so that the loop stays inside the catalogue, and so that a
        // record added at the end is noticed even though the loop would never reach it.
        ASSERT_EQ(AllLanguages::CatalogueSize(catalogue), lines.size()) << catalogue;
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string& record = AllLanguages::Catalogue(catalogue, i, 0);
            // A record of a single line has no "\n"; find then gives npos and substr returns the
            // whole record, so the same comparison serves both kinds.
            EXPECT_EQ(record.substr(0, record.find('\n')), lines[i]) << catalogue << " " << i;
        }
    }
}

}  // namespace
}  // namespace zentharo::test
