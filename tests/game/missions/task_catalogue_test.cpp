// The task catalogue of content/: every task once, with its kind, event and a text that states
// its target; a bad entry is one line naming the file, the entry and the field.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/missions/TaskCatalogue.h"

namespace zentharo::test {
namespace {

TEST(TaskCatalogue, ContentListsEveryTaskWithItsTargetInItsText) {
    const TaskCatalogue c = LoadTaskCatalogue(ZENTHARO_CONTENT_DIR);
    EXPECT_TRUE(c.errors.empty()) << c.errors.front();
    // The events the game reports, each from its site (the hero, the track, the score, the
    // pick-ups, the skip and the shops).
    const std::set<std::string> events = {"coin",
                                          "coinMagnet",
                                          "coinJetpack",
                                          "coinBoat",
                                          "score",
                                          "scoreBoat",
                                          "scoreNoCoin",
                                          "scoreNoJump",
                                          "scoreNoItem",
                                          "friendOvertaken",
                                          "jump",
                                          "roll",
                                          "rollMiddle",
                                          "rollLeft",
                                          "rollRight",
                                          "rollTrain",
                                          "bump",
                                          "laneTime",
                                          "caught",
                                          "powerUp",
                                          "key",
                                          "sneakers",
                                          "magnet",
                                          "jetpack",
                                          "mysteryBox",
                                          "tnt",
                                          "hoverboardUsed",
                                          "hoverboardFinished",
                                          "boat",
                                          "drone",
                                          "challenge",
                                          "barrierPassed",
                                          "trainPassed",
                                          "barrelPassed",
                                          "templeChest",
                                          "coinSpent",
                                          "itemBought",
                                          "upgradeBought",
                                          "characterUnlocked",
                                          "gearUnlocked",
                                          "wheelSpin",
                                          "scoreBoosterUsed",
                                          "newBest"};
    for (int t = 0; t < TaskCatalogue::kTaskCount; ++t) {
        const TaskEntry* e = c.Find(t);
        ASSERT_NE(e, nullptr) << t;
        EXPECT_EQ(e->page, t / 10);
        EXPECT_TRUE(events.count(e->event)) << t << ": " << e->event;
        const std::string written = WithThousands(static_cast<long long>(e->target));
        if (c.exceptions.count(t)) continue;
        EXPECT_NE(e->text.find(written), std::string::npos)
            << t << ": \"" << e->text << "\" lacks " << written;
    }
    EXPECT_EQ(c.Find(156)->text, "Spend 900,000 Diamonds");
    EXPECT_EQ(c.Find(1)->text, "Score 1000 points in one run");
    EXPECT_EQ(c.Find(95)->kind, TaskKind::kept);
    EXPECT_EQ(c.Find(108)->kind, TaskKind::atMost);
}

TEST(TaskCatalogue, EachBadEntryIsOneLine) {
    const std::string text = R"({"tasks": [
        {"task": 0, "page": 0, "target": 100, "kind": "add", "event": "coin", "text": "Collect 100 diamonds"},
        {"task": 0, "page": 0, "target": 100, "kind": "add", "event": "coin", "text": "again"},
        {"task": 11, "page": 2, "target": 6, "kind": "level", "event": "laneTime", "text": "x"},
        {"task": 12, "page": 1, "target": 200, "kind": "sometimes", "event": "coin", "text": "x"},
        {"task": 13, "page": 1, "target": "500", "kind": "level", "event": "scoreNoCoin", "text": "x"},
        {"task": 400}
    ]})";
    const TaskCatalogue c = ParseTaskCatalogue(text, "tasks.json");
    ASSERT_GE(c.errors.size(), 5u);
    EXPECT_EQ(c.errors[0], "tasks.json: /tasks/1/task: task 0 listed twice");
    EXPECT_EQ(c.errors[1], "tasks.json: /tasks/2/page: task 11 belongs to page 1");
    EXPECT_EQ(c.errors[2], "tasks.json: /tasks/3/kind: expected add, run, level, atMost or kept");
    EXPECT_EQ(c.errors[3], "tasks.json: /tasks/4/target: expected a whole number from 1 to 100000000");
    EXPECT_EQ(c.errors[4], "tasks.json: /tasks/5/task: expected a task number from 0 to 159");
    EXPECT_EQ(c.errors.size(), 5u + 159u) << "and one line per task missing";
    EXPECT_EQ(ParseTaskCatalogue("[", "t.json").errors.front(), "t.json: not a JSON object");
}

TEST(TaskCatalogue, ThousandsSeparators) {
    EXPECT_EQ(WithThousands(5), "5");
    EXPECT_EQ(WithThousands(1000), "1,000");
    EXPECT_EQ(WithThousands(900000), "900,000");
    EXPECT_EQ(WithThousands(2000000), "2,000,000");
}

}  // namespace
}  // namespace zentharo::test
