// The gear catalogue of content/equipment/: what it loads, what it refuses and says so, the gear a
// run uses (trial first), the speed bonus a worn board or boat gives, the end of the run's trials
// and the coin value with double coins.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "game/run/RunWorld.h"
#include "game/run/items/CheckUseSkis.h"
#include "game/run/items/ModulesItems.h"
#include "game/run/items_fixture.h"
#include "game/state/SaveLoadData.h"

namespace zentharo::test {
namespace {

namespace fs = std::filesystem;

TEST_F(ItemsTest, TheCatalogueHasTheProfilesGearAndHoverbikesMatchTheirList) {
    // Every id the profile starts with or offers as a trial is in the catalogue.
    for (const std::string& id : Modules::listSkisUnlock) EXPECT_NE(equipment::FindSkis(id), nullptr) << id;
    for (const std::string& id : Modules::listSkisTrial) {
        // The trial list can hold "xxx", an entry that names no board and so is not looked up.
        if (id != "xxx") {
            EXPECT_NE(equipment::FindSkis(id), nullptr) << id;
        }
    }
    EXPECT_NE(equipment::FindJetpack(Modules::codeJetpackUse), nullptr);
    EXPECT_NE(equipment::FindBoat(Modules::codeBoatUse), nullptr);
    // A board rides as a hover-bike exactly when its id is listed as one.
    for (const platform::ObjectRef& ref : Modules::listSkisUse) {
        const SkisController* skis = equipment::SkisOf(ref.Get());
        ASSERT_NE(skis, nullptr);
        // Turned into a bool and compared for equality, so the test fails both ways: for a
        // hover-bike missing from the list and for a listed board that does not ride as one.
        const bool listed =
            std::count(Modules::listIDSkisHover.begin(), Modules::listIDSkisHover.end(), skis->idSkis);
        EXPECT_EQ(skis->isHoverbike, listed) << skis->idSkis;
    }
}

TEST_F(ItemsTest, TheTrialGearWinsOverTheSelectedOne) {
    Modules::codeSkisUse = "003";
    EXPECT_EQ(equipment::SkisOf(equipment::EffectiveSkis())->idSkis, "003");
    Modules::codeSkisTrying = "015";
    EXPECT_EQ(equipment::SkisOf(equipment::EffectiveSkis())->idSkis, "015");
    // An unknown trial id does not fall back to the selected "003": the trial still takes
    // precedence, and the failed lookup ends at the first board.
    Modules::codeSkisTrying = "999";  // not in the catalogue: the first board
    EXPECT_EQ(equipment::SkisOf(equipment::EffectiveSkis())->idSkis, "001");
}

TEST_F(ItemsTest, AHoverbikeBoardRidesAsOneWithItsSpeedBonus) {
    HeroController& h = Run();
    // Set before UseSkis, which takes the board to wear from the trial and selected ids at that
    // moment.
    Modules::codeSkisTrying = "015";
    Modules::totalSkis = 1;
    h.UseSkis();
    ASSERT_TRUE(Modules::useSkis);
    EXPECT_TRUE(RunWorld::IsHoverbike(h.skisNow.Get()));
    EXPECT_FLOAT_EQ(Modules::speedPercentSkis, equipment::SkisOf(equipment::FindSkis("015"))->speedPercent);
    // The expected bonus is read from the catalogue, so its number can be tuned freely. This line
    // makes sure it is not 0, with which the check above would pass even if no bonus were applied.
    EXPECT_GT(Modules::speedPercentSkis, 0);
    h.RemoveSkisItem(true, true);
    // The bonus belongs to the worn board: taking it off has to clear the value, or the run would
    // go on at the board's speed.
    EXPECT_FLOAT_EQ(Modules::speedPercentSkis, 0);
    EXPECT_EQ(h.typeAniRun, TypeAniRun::runNormal);
}

TEST_F(ItemsTest, TheRunsTrialsAreUsedUpAndSaved) {
    Modules::codeSkisTrying = "007";
    Modules::codeJetpackTrying = "008";
    ModulesItems::ResetTrialItems();
    EXPECT_EQ(Modules::codeSkisTrying, "");
    EXPECT_EQ(Modules::codeJetpackTrying, "");
    EXPECT_EQ(std::count(Modules::listSkisTrial.begin(), Modules::listSkisTrial.end(), "007"), 0);
    EXPECT_EQ(std::count(Modules::listJetpackTrial.begin(), Modules::listJetpackTrial.end(), "008"), 0);
    // No hero was on trial in this run, so the hero's list keeps its entry: only what was tried is
    // used up.
    EXPECT_EQ(std::count(Modules::listHeroTrial.begin(), Modules::listHeroTrial.end(), "002"), 1)
        << "not tried";
    // Read back from the store, since the lists in memory could be right without having been
    // saved.
    const std::string saved = SaveLoadData::LoadData("SaveSkisTrial", true);
    EXPECT_EQ(saved.find("007"), std::string::npos) << saved;
    // An empty save would pass the check for "007" as well; finding an untried id shows that the
    // rest of the list was written.
    EXPECT_NE(saved.find("011"), std::string::npos) << saved;
}

TEST_F(ItemsTest, TheSpareBoardShowsOnlyWhileOneCouldBeUsed) {
    HeroController& h = Run();
    platform::GameObject* spare = scene().CreateObject("SpareSkis", &h.gameObject());
    auto* check = h.gameObject().AddComponent<CheckUseSkis>();
    // The component switches this object on and off by itself; each Steps(1) below gives it a
    // frame to react to the change made just before.
    check->meshShowSkis = spare;
    Modules::totalSkis = 2;
    Steps(1);
    EXPECT_TRUE(spare->activeSelf());
    h.UseSkis();  // the board worn under the feet
    Steps(1);
    EXPECT_FALSE(spare->activeSelf());
    h.RemoveSkisItem(true, false);
    Steps(1);
    EXPECT_TRUE(spare->activeSelf());
    // Boards are still owned here, so the spare is hidden only because of the kind of board that
    // would be used.
    Modules::codeSkisTrying = "013";  // a hover-bike is not carried on the back
    Steps(1);
    EXPECT_FALSE(spare->activeSelf());
    // The trial is cleared first, so that having no boards left is the only reason to hide the
    // spare in the last check.
    Modules::codeSkisTrying.clear();
    Modules::totalSkis = 0;
    Steps(1);
    EXPECT_FALSE(spare->activeSelf());
}

struct CoinCase {
    const char* name;
    bool useDouble;
    // A factor rather than a flag: 1 without the purchase, 2 with it.
    int32_t bought;
    int32_t value;
};

// GoogleTest finds this overload by the parameter's namespace and prints the case name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const CoinCase& c, std::ostream* os) {
    *os << c.name;
}

class CoinValue : public ItemsTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(CoinValue, CountsTwiceWithDoubleCoinsAndAgainWithTheBoughtDoubling) {
    const CoinCase& c = GetParam();
    HeroController& h = Run();
    Modules::buyDoubleCoins = c.bought;
    if (c.useDouble) h.RunFunctionItem(TypeItems::doubleCoin, 0, false);
    // Zeroed after the doubling item has been picked up, so that the total is the value of the
    // single coin that follows.
    Modules::coinPlayer = 0;
    h.RunFunctionItem(TypeItems::coin, 0, false);
    EXPECT_EQ(Modules::coinPlayer, c.value);
}

// The two doublings multiply: with both, 1 x 2 x 2 = 4, where adding them up would give 3. The
// names become part of the test names, so they have to be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Kinds, CoinValue,
                         ::testing::Values(CoinCase{"plain", false, 1, 1}, CoinCase{"double", true, 1, 2},
                                           CoinCase{"bought", false, 2, 2}, CoinCase{"both", true, 2, 4}),
                         [](const auto& p) { return std::string(p.param.name); });

class CatalogueFiles : public EngineTest {
  public:
    // The process id keeps test processes running at the same time out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("zentharo-equipment-" + std::to_string(::getpid()));
    // The gear lists in Modules outlive a test; without the reset, boards from an earlier one
    // could add to the count of listSkisUse checked below.
    CatalogueFiles() {
        Modules::ResetToInitialValues();
        fs::create_directories(dir / "equipment");
    }
    ~CatalogueFiles() override { fs::remove_all(dir); }
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before LoadEquipment reads it.
    void Write(const char* file, const std::string& text) { std::ofstream(dir / "equipment" / file) << text; }
};

TEST_F(CatalogueFiles, BadEntriesAreReportedInOneLineAndTheRestLoads) {
    // Only the first of the five boards is good. The others have, in turn, a one-digit id, a bonus
    // of 5 where 1 is the most, a misspelt field and the id of the first board again.
    Write("boards.json",
          R"({"items": [{"idSkis": "001"}, {"idSkis": "7"}, {"idSkis": "002", "speedPercent": 5},
                                       {"idSkis": "003", "colur": [1, 1, 1]}, {"idSkis": "001"}]})");
    Write("jetpacks.json", R"({"items": [{"idJetpack": "001", "isWing": true, "isBroom": true}]})");
    Write("boats.json", "{ not json");
    EquipmentLoad load = LoadEquipment(scene(), dir.string());
    EXPECT_EQ(load.boards, 1);
    EXPECT_EQ(load.jetpacks, 0);
    EXPECT_EQ(load.boats, 0);
    // Each line names the file as it was read.
    const std::string at = (dir / "equipment").string() + "/";
    // Entries are counted from 0, so the repeated id is /items/4. The errors come in the order
    // boards, jetpacks, boats, and the comparison of the whole list also fails on an extra line.
    const std::vector<std::string> expected = {
        at + "boards.json: /items/1/idSkis: expected a three-digit id",
        at + "boards.json: /items/2/speedPercent: expected a number from 0 to 1",
        at + "boards.json: /items/3/colur: unknown field",
        at + "boards.json: /items/4: the id is listed twice",
        at + "jetpacks.json: /items/0/isBroom: a jetpack is a wing or a broom, not both",
        at + "boats.json: not valid JSON"};
    EXPECT_EQ(load.errors, expected);
    EXPECT_EQ(Modules::listSkisUse.size(), 1u);
    // With no boat loaded there is no first one to fall back on, so callers have to expect null
    // here.
    EXPECT_EQ(equipment::EffectiveBoat(), nullptr);
}

}  // namespace
}  // namespace zentharo::test
