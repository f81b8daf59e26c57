/*
 * Turns caption keys and catalogue rows into text in two stages: the language tables are asked
 * first, and the English arrays built in here answer when the tables have nothing. Captions are
 * looked up by key, catalogue rows by position. The arrays are constant, so a lookup depends only
 * on its arguments and on the language tables.
 */
#include "game/shop/ShopTexts.h"

#include <array>
#include <utility>

#include "game/lang/AllLanguages.h"
#include "game/lang/LangText.h"

namespace zentharo::shop {

namespace {

// Searched from the top by exact key, so a key has to be spelled here just as the callers pass it.
// Placing it in this table is what gives it a readable fallback.
constexpr std::pair<std::string_view, std::string_view> kEnglish[] = {
    {"shopTotal", "Total:"},
    {"shopButtonBuy", "BUY"},
    {"menuCancel", "Cancel"},
    {"menuPlay", "PLAY"},
    {"heroNotEnough", "NOT ENOUGH"},
    {"heroSelected", "SELECTED"},
    {"heroUnlocked", "UNLOCKED"},
    {"heroTrial", "TRY"},
    {"heroCharacters", "HERO"},
    {"heroHoverboard", "BOARDS"},
    {"heroJetpack", "JETPACK"},
    {"heroBoat", "BOATS"},
    {"heroSpeedSkis", "Speed:"},
    {"shopMaxNumber", "Maximum number"},
    {"shopMaxLevel", "Maximum level"},
    {"shopNotEnough", "Not enough DIAMOND"},
    {"shopUseRight", "Use right after purchase"},
    {"shopBuyItem", "BUY ITEMS"},
    {"shopUpgrades", "SPECIAL OFFERS"},
    {"shopHoverboard", "HOVERBOARD"},
    {"shopChestBox", "SAFE BOX"},
    {"shopHeadStart", "HEADSTART"},
    {"shopScoreBooster", "SCOREBOOSTER"},
    {"shopWheelSpin", "SPIN WHEEL"},
    {"shopJetpack", "JETPACK"},
    {"shopSneaker", "SUPER SNEAKERS"},
    {"shopCoinMagnet", "COIN MAGNET"},
    {"shop2xMultiplier", "2X MULTIPLIER"},
    {"shopHoverbike", "HOVERBIKE"},
    {"shopJetBall", "JET BALL"},
    {"shopDouble", "DOUBLE DIAMONDS"},
    {"shopStartPurchase", "You will have"},
    {"shopEndCoinPurchase", "diamonds right after the purchase."},
    {"shopEndKeysPurchase", "keys right after the purchase."},
    {"shopDoubleCoin", "Double all Diamond pickups."},
    {"shopStarterPack", "Super value in a box."},
    {"playKeyNeed", "NEED KEYS:"},
};

// A row's position is its index in the catalogue, here and in the arrays below. Inserting or
// reordering rows would put names on the wrong entries; new ones belong at the end.
constexpr std::string_view kHeroes[] = {"Name: Blaze", "Name: Sophia", "Name: Biggy", "Name: Ava",
                                        "Name: Marty", "Name: Balthy", "Name: Glinda"};
constexpr std::string_view kBoards[] = {
    "Tourister 2000",   "Outspace SL",     "Splitex G Force", "Speedster",        "Impedus Magnus",
    "Hunny Bunny",      "Rock Guitar",     "Phantom",         "Kareta",           "Turbo GX Sport",
    "Neo Copter",       "Super Sonic GT",  "Tourister XT",    "Windrunner Sport", "Gantrel GT",
    "Velociter 9000GT", "Martian Cruiser", "Rail Hover GT",   "Techno Surfer",    "Harvid-Daleyson Special"};
constexpr std::string_view kJetpacks[] = {"Glider Jet",     "Duo Copter", "Jet' O' Bot", "Air Twister",
                                          "Air Slicer Neo", "Bat Wraith", "Angelica",    "Witch's Broom"};
constexpr std::string_view kBoats[] = {
    "Crawdad", "Argo",    "Wet Affair", "Aqua Nauti", "Crewshell",      "Hula",       "Bigs",   "Oceanrunner",
    "Strider", "Whopper", "Charm",      "Breezin",    "Neptunes Grail", "Water Sled", "Bandit", "Escapade"};
constexpr std::string_view kPackages[] = {"SMALL PACKAGE", "BIG PACKAGE", "LAVISH PACKAGE", "DOUBLE DIAMONDS",
                                          "STARTER PACK"};

// N is deduced from the array, so an added row extends the valid range by itself. A negative index
// or one past the end gives an empty string: kHeroes has 7 rows, so 6 is the last that answers.
template <size_t N>
std::string Row(const std::string_view (&rows)[N], int index) {
    return index >= 0 && static_cast<size_t>(index) < N ? std::string(rows[index]) : std::string();
}

}  // namespace

std::string ShopText(std::string_view key) {
    std::string text = lang::LangText(key);
    // A result equal to the key counts as missing from the language tables.
    if (text != key) return text;
    for (const auto& [k, english] : kEnglish)
        if (k == key) return std::string(english);
    // Neither source knows the key here, so text still holds the key itself.
    return text;
}

// The choice is made per row, not per catalogue: if the tables held 5 heroes, index 4 would come
// from them and index 5 would read "Name: Balthy" from kHeroes. An unknown catalogue name falls
// through to an empty string.
std::string ShopCatalogueText(std::string_view catalogue, int index) {
    // The language's record; the built-in English names where the tables have none.
    if (index >= 0 && static_cast<size_t>(index) < lang::AllLanguages::CatalogueSize(catalogue))
        return lang::AllLanguages::Catalogue(catalogue, static_cast<size_t>(index), lang::CurrentLanguage());
    if (catalogue == "heroInfoHero") return Row(kHeroes, index);
    if (catalogue == "heroInfoHoverboard") return Row(kBoards, index);
    if (catalogue == "heroInfoJetpack") return Row(kJetpacks, index);
    if (catalogue == "heroInfoBoat") return Row(kBoats, index);
    if (catalogue == "shopPackage") return Row(kPackages, index);
    return {};
}

}  // namespace zentharo::shop
