// The side events' content file: the shipped one loads, and a bad one is refused in one line that
// names the file and the field.
#include <gtest/gtest.h>

#include <string>

#include "game/side/SideEvents.h"
#include "platform/support/TempFolder.h"

namespace zentharo::test {
namespace {

TEST(SideContent, TheShippedFileLoads) {
    const SideEventsLoad load = LoadSideEvents(std::string(ZENTHARO_CONTENT_DIR) + "/world/side_events.json");
    // ASSERT, because the checks below dereference the value, which is empty when loading fails.
    // The loader's error is printed as the reason.
    ASSERT_TRUE(load.value) << load.error;
    EXPECT_EQ(load.value->droneCatchPlayer.size(), 3u);
    EXPECT_GE(load.value->runners.size(), 2u);
    EXPECT_FALSE(load.value->planes.empty());
}

// One broken file: name becomes the test's suffix, so it may hold only letters and digits, text is
// the file's whole content, and says is a piece the error must contain.
struct BadCase {
    const char* name;
    const char* text;
    const char* says;
};

class SideContentBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(SideContentBad, IsRefusedInOneLine) {
    testing_support::TempFolder folder;
    const std::string file = folder.File("side_events.json");
    testing_support::WriteFile(file, GetParam().text);
    const SideEventsLoad load = LoadSideEvents(file);
    // A refused file gives no value at all, so a caller cannot go on with half-read content.
    EXPECT_FALSE(load.value);
    EXPECT_NE(load.error.find(file), std::string::npos) << load.error;
    // Only a fragment is searched for, which leaves the rest of the wording free to change without
    // breaking the cases.
    EXPECT_NE(load.error.find(GetParam().says), std::string::npos) << load.error;
    EXPECT_EQ(load.error.find('\n'), std::string::npos);
}

// Fields are named by their path from the root with list positions counted from zero, so
// /drones/0/catchPlayer is the first drone's flag. The cases break one rule each: a misspelt
// "drone" is refused rather than ignored, a percentage of 101 is over the top, the number 1 does
// not pass for true, a colour part of 2 is too large, and a range from 200 to 100 runs backwards.
INSTANTIATE_TEST_SUITE_P(
    Cases, SideContentBad,
    ::testing::Values(
        BadCase{"NotJson", "{", "not valid JSON"},
        BadCase{"UnknownField", R"({"bag": {"materials": [[1,1,1]], "runners": []}, "drone": []})",
                "/drone: unknown field"},
        BadCase{"NoBag", R"({"drones": []})", "/bag"},
        BadCase{"PercentOutOfRange", R"({"callFlyCam": {"percentCall": 101}, "drones": [], "bag": {}})",
                "/callFlyCam/percentCall"},
        BadCase{"CatchPlayerNotAFlag", R"({"drones": [{"catchPlayer": 1}], "bag": {}})",
                "/drones/0/catchPlayer"},
        BadCase{"ColourOutOfRange", R"({"drones": [], "bag": {"materials": [[2, 0, 0]], "runners": []}})",
                "/bag/materials/0"},
        BadCase{"BackwardsPlayRange",
                R"({"drones": [], "bag": {"timePlay": [200, 100], "materials": [[1,1,1]], "runners": []}})",
                "/bag/timePlay"},
        BadCase{"PathWithoutEnd",
                R"({"drones": [], "planes": {"list": [{"paths": [{"pointStart": [0,0,0]}]}]}, "bag": {}})",
                "/planes/list/0/paths/0"}),
    [](const ::testing::TestParamInfo<BadCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace zentharo::test
