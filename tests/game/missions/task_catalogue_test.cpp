// The task catalogue of content/: every task once, with its kind, event and a text that states
// its target; a bad entry is one line naming the file, the entry and the field.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/missions/TaskCatalogue.h"

namespace zentharo::test {
namespace {

// Holds the shipped task catalogue against the events the game reports, and checks the error lines
// that broken entries produce. The first test walks the task numbers and compares page, event and
// the number written in the text; the second parses a small catalogue with one fault per bad entry
// and expects the lines in entry order. The last pins the number format on which the first test's
// text search depends. No engine is needed, as each test works on the catalogue value it gets
// back.
TEST(TaskCatalogue, ContentListsEveryTaskWithItsTargetInItsText) {
    const TaskCatalogue c = LoadTaskCatalogue(ZENTHARO_CONTENT_DIR);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(c.errors.empty()) << c.errors.front();
    // The events the game reports and where: each catalogue entry names one of them.
    const std::map<std::string, std::string> sites = {
        {"coin", "pick-ups, traps"},
        {"coinMagnet", "the magnet's pull"},
        {"coinJetpack", "coins in the air"},
        {"coinBoat", "coins on the boat"},
        {"score", "the distance score"},
        {"scoreBoat", "the score on the boat"},
        {"scoreNoCoin", "the score since the last coin"},
        {"scoreNoJump", "the score since the last jump"},
        {"scoreNoItem", "the score since the last power-up"},
        {"friendOvertaken", "the opponents passed"},
        {"jump", "the hero's jump"},
        {"roll", "the hero's roll"},
        {"rollMiddle", "a roll in the middle lane"},
        {"rollLeft", "a roll in a left lane"},
        {"rollRight", "a roll in a right lane"},
        {"rollTrain", "a roll on a train roof"},
        {"bump", "a bounce back"},
        {"laneTime", "the time in one lane"},
        {"caught", "the chaser's catch"},
        {"powerUp", "every power-up pick-up"},
        {"key", "a key pick-up"},
        {"sneakers", "the sneakers"},
        {"magnet", "the magnet"},
        {"jetpack", "the jetpack"},
        {"mysteryBox", "a mystery box picked up in a run"},
        {"tnt", "the explosive pick-up"},
        {"hoverboardUsed", "a hoverboard started"},
        {"hoverboardFinished", "a hoverboard that ran out"},
        {"boat", "the boat"},
        {"drone", "a drone caught by the flying camera"},
        {"challenge", "a daily challenge completed"},
        {"barrierPassed", "a barrier passed"},
        {"trainPassed", "a train passed"},
        {"barrelPassed", "an explosive barrel passed"},
        {"templeChest", "a temple chest won"},
        {"coinSpent", "the skip, the shops and the run's buy dialogs"},
        {"mysteryBoxBought", "the item shop's mystery box"},
        {"wheelSpinBought", "the item shop's wheel spin"},
        {"gearUnlocked", "a board or a jetpack unlocked in the gear shop"},
        {"boatUnlocked", "a boat unlocked (by the boats owned before it)"},
        {"wheelSpin", "a spin of the wheel"},
        {"scoreBoosterUsed", "a score booster used in a run"},
        {"newBest", "a new best score"}};
    for (int t = 0; t < TaskCatalogue::kTaskCount; ++t) {
        const TaskEntry* e = c.Find(t);
        // Stops the test here, since the entry is dereferenced in the lines that follow.
        ASSERT_NE(e, nullptr) << t;
        // The page follows from the number, ten tasks to a page: task 156 is on page 15.
        EXPECT_EQ(e->page, t / 10);
        // Only the keys of the map are compared; the descriptions are for the reader. A catalogue
        // event that is not a key fails here, so a new event needs an entry in the map.
        EXPECT_TRUE(sites.count(e->event)) << t << ": " << e->event;
        const std::string written = WithThousands(static_cast<long long>(e->target));
        // Exceptions skip only the text check. Task 1, for instance, writes 1000 without the comma
        // that WithThousands puts in.
        if (c.exceptions.count(t)) continue;
        EXPECT_NE(e->text.find(written), std::string::npos)
            << t << ": \"" << e->text << "\" lacks " << written;
    }
    // Find is dereferenced without a check from here on, which holds because the loop above has
    // already found every number.
    EXPECT_EQ(c.Find(156)->text, "Spend 900,000 Diamonds");
    EXPECT_EQ(c.Find(1)->text, "Score 1000 points in one run");
    EXPECT_EQ(c.Find(95)->kind, TaskKind::kept);
    EXPECT_EQ(c.Find(108)->kind, TaskKind::atMost);
}

TEST(TaskCatalogue, EachBadEntryIsOneLine) {
    // The first entry is valid and each later one has one fault: a repeated number, a page that
    // does not fit task 11, an unknown kind, a target given as a string and a number past 159.
    const std::string text = R"({"tasks": [
        {"task": 0, "page": 0, "target": 100, "kind": "add", "event": "coin", "text": "Collect 100 diamonds"},
        {"task": 0, "page": 0, "target": 100, "kind": "add", "event": "coin", "text": "again"},
        {"task": 11, "page": 2, "target": 6, "kind": "level", "event": "laneTime", "text": "x"},
        {"task": 12, "page": 1, "target": 200, "kind": "sometimes", "event": "coin", "text": "x"},
        {"task": 13, "page": 1, "target": "500", "kind": "level", "event": "scoreNoCoin", "text": "x"},
        {"task": 400}
    ]})";
    const TaskCatalogue c = ParseTaskCatalogue(text, "tasks.json");
    // Asserted before the indexing below, so that too short a list ends the test instead of being
    // read past its end.
    ASSERT_GE(c.errors.size(), 5u);
    // The path gives the entry's position in the array, counted from 0, and not its task number:
    // the second entry is /tasks/1.
    EXPECT_EQ(c.errors[0], "tasks.json: /tasks/1/task: task 0 listed twice");
    EXPECT_EQ(c.errors[1], "tasks.json: /tasks/2/page: task 11 belongs to page 1");
    EXPECT_EQ(c.errors[2], "tasks.json: /tasks/3/kind: expected add, run, level, atMost or kept");
    EXPECT_EQ(c.errors[3], "tasks.json: /tasks/4/target: expected a whole number from 1 to 100000000");
    EXPECT_EQ(c.errors[4], "tasks.json: /tasks/5/task: expected a task number from 0 to 159");
    // Of the 160 tasks only task 0 counts as listed. Tasks 11, 12 and 13 were rejected and are
    // reported again as missing, so 5 + 159 gives 164 lines.
    EXPECT_EQ(c.errors.size(), 5u + 159u) << "and one line per task missing";
    // Text that does not parse at all is reported under the file name alone, without an entry
    // path.
    EXPECT_EQ(ParseTaskCatalogue("[", "t.json").errors.front(), "t.json: not a JSON object");
}

// Covers a number too short for a comma, the smallest with one, and one with two.
TEST(TaskCatalogue, ThousandsSeparators) {
    EXPECT_EQ(WithThousands(5), "5");
    EXPECT_EQ(WithThousands(1000), "1,000");
    EXPECT_EQ(WithThousands(900000), "900,000");
    EXPECT_EQ(WithThousands(2000000), "2,000,000");
}

}  // namespace
}  // namespace zentharo::test
