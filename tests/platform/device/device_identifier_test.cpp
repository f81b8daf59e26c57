// The device identifier is made once, kept in "device-id" and replaced when the file holds no
// usable identifier; links are recorded; notifications replace and cancel by id.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/support/TempFolder.h"

namespace zentharo::platform {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

// Gives true when no character lies outside the ASCII letters and digits. An empty string has none
// outside either and passes, so the tests check the length separately.
bool FromAlphabet(const std::string& id) {
    return id.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") ==
           std::string::npos;
}

// googletest builds a new fixture for each test, so no identifier file or log line carries over
// from one test to the next. Devices in one test that take this log share it, and a single check
// at the end covers them all.
class DeviceIdentifierTest : public ::testing::Test {
  protected:
    TempFolder folder;
    Log log;
};

TEST_F(DeviceIdentifierTest, MadeOnceAndKeptAcrossRuns) {
    const std::string dir = (folder.Path() / "profile-folder").string();  // made when needed
    std::string first;
    {
        // The block destroys this device before nextRun is made. The second device then has to get
        // the identifier from the file, not from anything the first still holds in memory.
        LocalDevice device(dir, log);
        first = device.Identifier();
        EXPECT_EQ(device.Identifier(), first);
    }
    EXPECT_EQ(first.size(), 16u);
    EXPECT_TRUE(FromAlphabet(first)) << first;
    EXPECT_EQ(ReadFile(fs::path(dir) / "device-id"), first);

    LocalDevice nextRun(dir, log);
    EXPECT_EQ(nextRun.Identifier(), first);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DeviceIdentifierTest, SeparateFoldersGetDifferentIdentifiers) {
    LocalDevice a((folder.Path() / "a").string(), log);
    LocalDevice b((folder.Path() / "b").string(), log);
    EXPECT_NE(a.Identifier(), b.Identifier());
}

TEST_F(DeviceIdentifierTest, UnusableFileIsReplacedAndReported) {
    // Each entry breaks a rule in its own way. The one with the null character needs the explicit
    // length of 9 (3 + 1 + 5); built from the plain literal it would stop at the null and become
    // "abc", which is merely another short one. The 200 letters are all in the alphabet, so only
    // their length can rule them out.
    const std::string cases[] = {
        "",
        "abcd",       // too short for the five-character save key
        "abc-defgh",  // outside the alphabet
        "héllo123",  std::string("abc\0defgh", 9),
        "abc def",   std::string(200, 'a'),  // not something we wrote
    };
    for (const auto& content : cases) {
        SCOPED_TRACE("file held \"" + content + "\"");
        // content is a reference into the array, so the pointer difference is its index and the
        // folders are case0 to case6. Taking content by value would break this arithmetic.
        const fs::path dir = folder.Path() / ("case" + std::to_string(&content - cases));
        fs::create_directories(dir);
        WriteFile(dir / "device-id", content);
        // A log for each case lets the count below mean one line for this file; the fixture's log
        // would add up over the loop.
        Log caseLog;

        LocalDevice device(dir.string(), caseLog);
        const std::string id = device.Identifier();

        EXPECT_EQ(id.size(), 16u);
        EXPECT_TRUE(FromAlphabet(id)) << id;
        EXPECT_EQ(ReadFile(dir / "device-id"), id) << "the replacement is kept";
        EXPECT_EQ(caseLog.Lines().size(), 1u);
    }
}

TEST_F(DeviceIdentifierTest, UsableFileIsKeptAsWritten) {
    const std::string cases[][2] = {
        {"Ab3dE", "Ab3dE"},  // five characters are enough
        {"xYz0123456789abc", "xYz0123456789abc"},
        {"keptId42\n", "keptId42"},  // an editor's trailing newline is forgiven
    };
    for (const auto& [content, expected] : cases) {
        // The folder is named after the expected identifier because the third content ends in a
        // newline.
        const fs::path dir = folder.Path() / ("kept" + expected);
        fs::create_directories(dir);
        WriteFile(dir / "device-id", content);
        LocalDevice device(dir.string(), log);
        EXPECT_EQ(device.Identifier(), expected);
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DeviceIdentifierTest, NoFolderKeepsTheIdentifierInMemory) {
    LocalDevice device("", log);
    const std::string id = device.Identifier();
    // Only the five-character minimum is asked for here, not the 16 characters that the file tests
    // expect.
    EXPECT_GE(id.size(), 5u);
    EXPECT_TRUE(FromAlphabet(id));
    EXPECT_EQ(device.Identifier(), id);
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST(DeviceServicesTest, LinksAreRecordedAndOnlyWebLinksGoToTheSystem) {
    Log log;
    LocalDevice device("", log);
    device.OpenUrl("https://example.invalid/privacy");
    EXPECT_TRUE(log.Lines().empty()) << "recording alone says nothing";

    // With the system opener on, a non-web address is refused before anything is started.
    device.SetOpenUrlWithSystem(true);
    device.OpenUrl("file:///etc/passwd");
    device.OpenUrl("--help");
    // All three addresses are recorded, the two refused ones included, in the order of the calls.
    // The two log lines checked below are one for each refusal.
    ASSERT_EQ(device.OpenedUrls().size(), 3u);
    EXPECT_EQ(device.OpenedUrls()[0], "https://example.invalid/privacy");
    EXPECT_EQ(device.OpenedUrls()[2], "--help");
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(DeviceServicesTest, NotificationsReplaceAndCancelById) {
    Log log;
    LocalDevice device("", log);
    auto note = [](int id, double delay, double repeat, const char* title, const char* body) {
        LocalNotification n;
        n.id = id;
        n.delaySeconds = delay;
        n.repeatSeconds = repeat;
        n.title = title;
        n.body = body;
        return n;
    };
    device.ScheduleNotification(note(1, 3600, 86400, "Daily gift", "Come back"));
    device.ScheduleNotification(note(2, 60, 0, "Once", "Now"));
    device.ScheduleNotification(note(1, 7200, 86400, "Daily gift", "Updated"));

    // Three calls leave two entries because the third reuses id 1. It takes the place of the first
    // entry and doesn't move to the end, so index 0 is still id 1, now with the delay of 7200 and
    // the new body.
    ASSERT_EQ(device.Notifications().size(), 2u);
    EXPECT_EQ(device.Notifications()[0].id, 1);
    EXPECT_EQ(device.Notifications()[0].body, "Updated");
    EXPECT_EQ(device.Notifications()[0].delaySeconds, 7200);

    device.CancelNotification(1);
    device.CancelNotification(99);  // unknown: nothing happens
    ASSERT_EQ(device.Notifications().size(), 1u);
    EXPECT_EQ(device.Notifications()[0].id, 2);
}

}  // namespace
}  // namespace zentharo::platform
