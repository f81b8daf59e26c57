// The gear catalogue as content/ holds it: as many entries of each kind as the description
// tables have rows, ids by shop position, the kinds' flags where the names say, and every id
// that a new profile's values, trial lists, hover-bike list, reward board and starter pack name.
#include <gtest/gtest.h>

#include <set>

#include <fmt/format.h>

#include "game/flow/support/MainSceneFixture.h"
#include "game/run/items/Equipment.h"
#include "game/shop/GearShop.h"
#include "game/shop/ShopTexts.h"

namespace zentharo::test {
namespace {

using GearCatalogue = MainSceneTest;

// Turns a position counted from 0 into the three-digit id counted from 1: 0 gives "001" and 19
// gives "020".
std::string Id(size_t position) {
    return fmt::format("{:03}", position + 1);
}

TEST_F(GearCatalogue, EveryKindHasOneEntryPerDescriptionRowInIdOrder) {
    struct Case {
        gear::Kind kind;
        size_t count;
    };
    // The counts are written out here, and both the catalogue and the description table are held
    // to them. Adding a piece of gear therefore means a new entry, a new description row and a new
    // number here.
    for (const Case c : {Case{gear::Kind::hero, 7}, Case{gear::Kind::skis, 20}, Case{gear::Kind::jetpack, 8},
                         Case{gear::Kind::boat, 16}}) {
        const std::vector<gear::Entry> entries = gear::Catalogue(c.kind);
        const char* table = gear::ListsOf(c.kind).descriptions;
        ASSERT_EQ(entries.size(), c.count) << table;
        // The table's end is found from both sides: for the 7 heroes row 6 must have text and row
        // 7 must be empty.
        EXPECT_EQ(shop::ShopCatalogueText(table, static_cast<int>(c.count) - 1).empty(), false) << table;
        EXPECT_EQ(shop::ShopCatalogueText(table, static_cast<int>(c.count)), "")
            << table << ": rows left over";
        for (size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].id, Id(i)) << table;
            // note is the entry's row in the description table, so "006" must carry 5. A wrong
            // note would show another entry's name and text.
            EXPECT_EQ(entries[i].note, static_cast<int32_t>(i)) << table << " " << entries[i].id;
            EXPECT_GE(entries[i].cost, 0) << table << " " << entries[i].id;
        }
    }
    const std::string rewardBoard = shop::ShopCatalogueText("heroInfoHoverboard", 5);
    // The first line of a description is the name, so the text is cut at the first line break. Row
    // 5 belongs to id "006".
    EXPECT_EQ(rewardBoard.substr(0, rewardBoard.find('\n')), "Hunny Bunny") << "the reward board 006";
}

TEST_F(GearCatalogue, TheFlagsSitWhereTheNamesSay) {
    const std::set<std::string> hover(Modules::listIDSkisHover.begin(), Modules::listIDSkisHover.end());
    for (const platform::ObjectRef& ref : Modules::listSkisUse) {
        const SkisController* s = ref->GetComponent<SkisController>();
        // Compared as equals, so it fails both for a listed board without the flag and for a
        // flagged board that is not listed.
        EXPECT_EQ(s->isHoverbike, hover.count(s->idSkis) == 1) << s->idSkis;
    }
    for (const platform::ObjectRef& ref : Modules::listJetpackUse) {
        const JetpackController* j = ref->GetComponent<JetpackController>();
        // The whole description must equal the name, so this row of the jetpack table can hold no
        // further lines.
        EXPECT_EQ(j->isBroom, shop::ShopCatalogueText("heroInfoJetpack", j->noteJetpack) == "Witch's Broom")
            << j->idJetpack;
    }
    // In the order of listHeroUse, so reordering the heroes means reordering these values. The
    // loop's limit of 7 is the length of this array; the number of heroes is checked in the first
    // test.
    const bool male[] = {true, false, true, false, true, true, false};
    for (size_t i = 0; i < Modules::listHeroUse.size() && i < 7; ++i)
        EXPECT_EQ(Modules::listHeroUse[i]->GetComponent<HeroController>()->maleHero, male[i])
            << shop::ShopCatalogueText("heroInfoHero", static_cast<int>(i));
}

TEST_F(GearCatalogue, EveryIdTheGameNamesIsInItsCatalogue) {
    // The entry found is only compared with null within this one expression, so no pointer into
    // the list from Catalogue is kept.
    auto has = [](gear::Kind kind, const std::string& id) {
        return gear::FindEntry(gear::Catalogue(kind), id) != nullptr;
    };
    struct Named {
        gear::Kind kind;
        std::vector<std::string> ids;
        const char* what;
    };
    // Filled inside the test, after the fixture's set-up, so the lists hold the values the game
    // starts with. what names the source of an id in a failure message.
    const Named named[] = {
        {gear::Kind::hero, Modules::listHeroUnlock, "listHeroUnlock"},
        {gear::Kind::hero, Modules::listHeroTrial, "listHeroTrial"},
        {gear::Kind::hero, {Modules::codeHeroUse, "003"}, "codeHeroUse and the starter pack"},
        {gear::Kind::skis, Modules::listSkisUnlock, "listSkisUnlock"},
        {gear::Kind::skis, Modules::listSkisTrial, "listSkisTrial"},
        {gear::Kind::skis, Modules::listIDSkisHover, "listIDSkisHover"},
        {gear::Kind::skis, {Modules::codeSkisUse, Modules::codeSkisReward}, "codeSkisUse and codeSkisReward"},
        {gear::Kind::jetpack, Modules::listJetpackUnlock, "listJetpackUnlock"},
        {gear::Kind::jetpack, Modules::listJetpackTrial, "listJetpackTrial"},
        {gear::Kind::boat, Modules::listBoatUnlock, "listBoatUnlock"},
    };
    for (const Named& n : named)
        for (const std::string& id : n.ids) {
            // "xxx" may stand in these lists without naming any gear, so it is not looked up.
            if (id != "xxx") {
                EXPECT_TRUE(has(n.kind, id)) << n.what << ": " << id;
            }
        }
}

}  // namespace
}  // namespace zentharo::test
