/*
 * Looks up reward texts in the language tables first and falls back to the English tables here.
 * RewardText searches by key, while the two item functions go by row number and share one pattern.
 */
#include "game/rewards/RewardTexts.h"

#include <iterator>

#include "game/lang/AllLanguages.h"
#include "game/lang/LangText.h"

namespace zentharo::rewards {

namespace {

struct Entry {
    std::string_view key, text;
};

// Searched from the top by key. The <color> tags are part of the text and must stay paired when it
// is edited.
constexpr Entry kEnglish[] = {
    {"otherTapSpin", "Touch to Spin\n(Press longer to spin faster)"},
    {"otherTapContinue", "Tap to continue"},
    {"otherTapOpen", "Tap to open!"},
    {"otherTitleItemCard", "SCRATCH CARD"},
    {"otherNoteItemCard", "Scratch to see your reward!"},
    {"otherTitleCard", "SCRATCH CARD BONUS"},
    {"otherProgressCard", "Scratch here"},
    {"otherDetailsCard", "Good luck!"},
    {"otherQuickScratch", "QUICK SCRATCH"},
    {"menuGetKeys", "GET KEYS"},
    {"menuGetHoverboard", "GET HOVERBOARD"},
    {"menuNoteKeys", "Click the button below to get free <color=orange>KEYS</color>."},
    {"menuNoteHoverboard", "Click the button below to get free <color=green>HOVERBOARD</color>."},
    {"menuClickView", "Click view"},
    {"menuPleaseWait", "Please wait!"},
};

// Row n here and row n of kInfos describe the same item, so both tables have to be kept in the
// same order.
constexpr std::string_view kNames[] = {"DIAMONDS",  "KEY",          "HOVERBOARD",
                                       "HEADSTART", "SCOREBOOSTER", "WHEEL SPIN"};
constexpr std::string_view kInfos[] = {
    "You can use it to shop for items and upgrades.",
    "Helps you revive when you crash.",
    "Double-click to use when you are running.",
    "Lets you use HOVERBIKE at any time.",
    "Boost your score on the go.",
    "It gives you the opportunity to spin the prize wheel.",
};

}  // namespace

std::string RewardText(std::string_view key) {
    std::string text = lang::LangText(key);
    // LangText giving the key back is taken as no translation. A key missing from both tables is
    // therefore returned unchanged.
    if (text != key) return text;
    for (const Entry& e : kEnglish)
        if (e.key == key) return std::string(e.text);
    return text;
}

std::string NameItemBonus(int row) {
    // The sign is tested before the cast, as a negative row would turn into a huge index. A
    // catalogue shorter than the English table falls back row by row.
    if (row >= 0 && static_cast<size_t>(row) < lang::AllLanguages::CatalogueSize("otherNameItemBonus"))
        return lang::AllLanguages::Catalogue("otherNameItemBonus", static_cast<size_t>(row),
                                             lang::CurrentLanguage());
    return row >= 0 && row < static_cast<int>(std::size(kNames)) ? std::string(kNames[row]) : std::string();
}

// Same steps as NameItemBonus, over the notes.
std::string InfoItemBonus(int row) {
    if (row >= 0 && static_cast<size_t>(row) < lang::AllLanguages::CatalogueSize("otherInfoItemBonus"))
        return lang::AllLanguages::Catalogue("otherInfoItemBonus", static_cast<size_t>(row),
                                             lang::CurrentLanguage());
    return row >= 0 && row < static_cast<int>(std::size(kInfos)) ? std::string(kInfos[row]) : std::string();
}

}  // namespace zentharo::rewards
