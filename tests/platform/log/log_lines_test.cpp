// Log lines are kept with their level for the driver and the tests, errors are counted, the
// sink sees each line, and the kept lines are bounded.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/log/Log.h"

namespace zentharo::platform {
namespace {

// Writes to a Log and reads back what it keeps. A line goes in with a level and is stored with the
// level's name in front, while an optional sink gets the same line bare, with the level as a
// separate value. Errors have their own counter, which does not depend on the lines still held.
TEST(LogLinesTest, LinesAreKeptInOrderWithTheirLevel) {
    Log log;
    log.Info("Start download");
    log.Warning("slow reply");
    log.Error("Share Error: attempting to share nothing!");
    const std::vector<std::string> expected = {"info: Start download", "warning: slow reply",
                                               "error: Share Error: attempting to share nothing!"};
    EXPECT_EQ(log.Lines(), expected);

    log.Clear();
    EXPECT_TRUE(log.Lines().empty());
    log.Info("after");
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"info: after"});
}

TEST(LogLinesTest, OnlyErrorsAreCounted) {
    Log log;
    log.Info("a");
    log.Warning("b");
    EXPECT_EQ(log.ErrorCount(), 0);
    log.Error("c");
    // Writing with the Error level must count just as the Error call does, which makes the total
    // two.
    log.Write(LogLevel::Error, "d");
    log.Warning("e");
    EXPECT_EQ(log.ErrorCount(), 2);
}

TEST(LogLinesTest, SinkSeesTheBareLineAndItsLevel) {
    Log log;
    std::vector<std::pair<LogLevel, std::string>> seen;
    // The lambda keeps a reference to seen, so seen must live as long as the sink is set. The view
    // is copied into a string because it need not stay valid after the call.
    log.SetSink(
        [&seen](LogLevel level, std::string_view line) { seen.emplace_back(level, std::string(line)); });
    log.Warning("invoke");
    log.Error("x y");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(LogLevel::Warning, std::string("invoke")));
    EXPECT_EQ(seen[1], std::make_pair(LogLevel::Error, std::string("x y")));

    // An empty function takes the sink away; lines are still kept, but seen no longer grows.
    log.SetSink({});
    log.Info("kept only");
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(log.Lines().back(), "info: kept only");
}

TEST(LogLinesTest, KeptLinesAreBoundedAndTheNewestSurvive) {
    Log log;
    // Five times the bound, so old lines must have been dropped by the end.
    const int total = 50000;
    for (int i = 0; i < total; ++i) {
        if (i % 10 == 0) {
            log.Error("line " + std::to_string(i));
        } else {
            log.Info("line " + std::to_string(i));
        }
    }
    const auto& lines = log.Lines();
    EXPECT_LE(lines.size(), 10000u);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "info: line " + std::to_string(total - 1));
    // What is kept is one unbroken, ordered run ending at the newest line.
    const size_t first = total - lines.size();
    for (size_t k = 0; k < lines.size(); ++k) {
        const size_t i = first + k;
        ASSERT_EQ(lines[k], (i % 10 == 0 ? "error: line " : "info: line ") + std::to_string(i)) << k;
    }
    // The count must be 5000. An unbroken run of at most 10000 lines holds no more than 1000
    // errors, so the number cannot be taken from the kept lines.
    EXPECT_EQ(log.ErrorCount(), total / 10) << "dropping old lines does not forget errors";
}

}  // namespace
}  // namespace zentharo::platform
