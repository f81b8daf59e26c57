// The checks on request text and on the daily lists, and the week arithmetic.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <httplib.h>

#include "DailyRecords.h"
#include "GameServer.h"
#include "Validation.h"
#include "Week.h"

namespace zentharo::server {
namespace {

// Pins down the rules for request text, the week arithmetic, the daily mission and challenge
// lists, and the start and stop of an embedded server. The text checks return the accepted value
// or nullopt; the record checks turn this round and return nullopt when there is no fault. Tests
// that write to disk work in a temp folder named after the process id, cleared before use because
// a run that broke off may have left one behind.
TEST(ServerValidationTest, StrictIntegersTakeDigitsOnlyInRange) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> value;
    } const cases[] = {
        {"0", 0},
        {"15", 15},
        {"007", 7},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"1000", std::nullopt},
        {"9999999999999999999", std::nullopt},
    };
    // The range here is 0 to 999, so "1000" fails by one, while 9999999999999999999 is more than a
    // signed 64-bit integer can hold and must give nullopt, not a wrapped number. The quotes in
    // the message make an empty text or a stray space visible.
    for (const auto& c : cases) EXPECT_EQ(ParseStrictInt(c.text, 0, 999), c.value) << '"' << c.text << '"';
}

TEST(ServerValidationTest, NamesAvatarsAndCountries) {
    EXPECT_EQ(CleanName("a;b,c\td\r\ne\x7f"), "abcde");
    EXPECT_EQ(CleanName("Đức Anh"), "Đức Anh");
    EXPECT_EQ(CleanName(std::string(32, 'x')), std::string(32, 'x'));
    EXPECT_EQ(CleanName(std::string(33, 'x')), std::nullopt);
    // The length is counted after dropping: 34 characters go in, two semicolons go, and the 32
    // left just fit.
    EXPECT_EQ(CleanName(std::string(32, 'x') + ";;"), std::string(32, 'x'))
        << "dropped characters do not count";
    // C0 AF spells a slash in two bytes where one is enough; taking it would give one character
    // two spellings.
    EXPECT_EQ(CleanName("\xC0\xAF"), std::nullopt) << "overlong form";
    EXPECT_EQ(CleanName("\xED\xA0\x80"), std::nullopt) << "surrogate";
    EXPECT_EQ(CleanName("abc\xE2\x82"), std::nullopt) << "cut sequence";

    EXPECT_EQ(CheckAvatar("Null"), "Null");
    EXPECT_EQ(CheckAvatar("https://a.example/p.jpg"), "https://a.example/p.jpg");
    EXPECT_EQ(CheckAvatar("http://a.example/p.jpg"), "http://a.example/p.jpg");
    EXPECT_EQ(CheckAvatar("javascript:alert(1)"), std::nullopt);
    EXPECT_EQ(CheckAvatar("https://a.example/p;q"), std::nullopt);
    EXPECT_EQ(CheckAvatar("https://a.example/ p"), std::nullopt);
    EXPECT_EQ(CheckAvatar("https://" + std::string(249, 'a')), std::nullopt);
    EXPECT_EQ(CheckAvatar("null"), std::nullopt);

    EXPECT_EQ(CheckCountry("vn"), "VN");
    EXPECT_EQ(CheckCountry("Null"), "Null");
    // In UTF-8 é takes two bytes, so a check of the length alone would pass it as a two-letter
    // code.
    for (const char* bad : {"", "V", "VNM", "V1", "null", "é"})
        EXPECT_EQ(CheckCountry(bad), std::nullopt) << bad;
}

TEST(ServerValidationTest, LogsCarryAShortHashAndPrintableText) {
    EXPECT_EQ(ShortHash("device-123").size(), 8u);
    EXPECT_EQ(ShortHash("device-123"), ShortHash("device-123"));
    EXPECT_NE(ShortHash("device-123"), ShortHash("device-124"));
    EXPECT_EQ(SanitiseForLog("a\nb\x1b[31m"), "a?b?[31m");
    EXPECT_EQ(SanitiseForLog(std::string(60, 'x'), 10), std::string(10, 'x') + "...");
}

TEST(ServerWeekTest, WeeksStartOnMondayUtc) {
    EXPECT_EQ(WeekOf(kWeekOrigin), 0);
    // One second before the origin belongs to week -1; plain C++ division rounds toward zero and
    // would put it in week 0.
    EXPECT_EQ(WeekOf(kWeekOrigin - 1), -1);
    EXPECT_EQ(WeekOf(kWeekOrigin + kWeekSeconds - 1), 0);
    EXPECT_EQ(WeekOf(kWeekOrigin + kWeekSeconds), 1);
    EXPECT_EQ(SecondsLeftInWeek(kWeekOrigin), kWeekSeconds);
    EXPECT_EQ(SecondsLeftInWeek(kWeekOrigin + kWeekSeconds - 1), 1);
    // 2026-12-28 00:00 UTC is a Monday.
    EXPECT_EQ(WeekStart(WeekOf(1798416000)), 1798416000);
}

TEST(ServerDailyRecordsTest, RecordsAreCheckedAsTheGameChecksThem) {
    EXPECT_EQ(CheckMissionRecord("M1;Daily;0;20;0;500"), std::nullopt);
    EXPECT_NE(CheckMissionRecord("M1;Daily;0;20;0;500;7"), std::nullopt) << "7 fields";
    EXPECT_NE(CheckMissionRecord("M1;Daily;x;20;0;500"), std::nullopt);
    EXPECT_NE(CheckMissionRecord("M 1;Daily;0;20;0;500"), std::nullopt) << "a space cannot be saved";
    EXPECT_NE(CheckMissionRecord("null"), std::nullopt);
    EXPECT_EQ(CheckChallengeRecord("C1;Daily;RUN;0;200,600"), std::nullopt);
    EXPECT_NE(CheckChallengeRecord("C1;Daily;RUN;0;200,600;x"), std::nullopt) << "6 fields";
    EXPECT_NE(CheckChallengeRecord("C1;Daily;R2N;0;200,600"), std::nullopt);
    // The two numbers of the last field must rise, so 600,200 fails where 200,600 passed; a single
    // number fails too.
    EXPECT_NE(CheckChallengeRecord("C1;Daily;RUN;0;600,200"), std::nullopt);
    EXPECT_NE(CheckChallengeRecord("C1;Daily;RUN;0;600"), std::nullopt);
}

TEST(ServerDailyRecordsTest, MissingListsAreWrittenAndABadLineStopsTheStart) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("zentharo-daily-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::string error;
    const auto records = LoadDailyRecords(folder, error);
    ASSERT_TRUE(records) << error;
    EXPECT_TRUE(std::filesystem::exists(folder / "missions.txt"));
    EXPECT_EQ(records->MissionOf(0), records->missions[0]);
    // 86400 seconds is day 1, so the second record is due. The modulo wraps the day round the list
    // and also holds for a list of one, where 1 % 1 gives record 0.
    EXPECT_EQ(records->MissionOf(86400), records->missions[1 % records->missions.size()]);

    std::ofstream(folder / "challenges.txt") << "# words\nC1;Daily;RUN;0;1,2\nC2;Daily;R N;0;1,2\n";
    EXPECT_FALSE(LoadDailyRecords(folder, error));
    EXPECT_NE(error.find("challenges.txt:3:"), std::string::npos) << error;
    std::filesystem::remove_all(folder);
}

TEST(ServerEmbeddedTest, StartsOnLoopbackWithAnSqliteFileInItsFolder) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("zentharo-embedded-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    // The folder does not exist at this point, so the start has to create it.
    auto started = StartEmbedded(folder);
    ASSERT_TRUE(started.server) << started.error;
    EXPECT_EQ(started.server->Host(), "127.0.0.1");
    ASSERT_GT(started.server->Port(), 0);
    httplib::Client client("127.0.0.1", started.server->Port());
    const auto reply =
        client.Post("/Pellantine/Morquill/GetScoreKV.php", "table=useKestrovan&limit=15&order=ScoreWeek",
                    "application/x-www-form-urlencoded");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "null");
    started.server->Stop();
    started.server->Stop();  // twice is harmless
    EXPECT_TRUE(std::filesystem::exists(folder / "zentharo-server.db"));
    EXPECT_TRUE(std::filesystem::exists(folder / "missions.txt"));

    // A second server cannot take a port already in use, and says so in one line.
    auto first = StartEmbedded(folder);
    ASSERT_TRUE(first.server) << first.error;
    auto second = StartEmbedded(folder, first.server->Port());
    EXPECT_FALSE(second.server);
    EXPECT_NE(second.error.find("cannot listen"), std::string::npos) << second.error;
    first.server->Stop();
    std::filesystem::remove_all(folder);
}

TEST(ServerEmbeddedTest, ABadDatabaseOrListIsAOneLineError) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("zentharo-bad-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ServerSettings s;
    s.port = 0;
    s.dataFolder = folder;
    // SQLite creates a missing file but not a missing folder, so this path cannot be opened.
    s.database = (folder / "no-such-folder" / "x.db").string();
    auto started = GameServer::Start(s);
    EXPECT_FALSE(started.server);
    EXPECT_NE(started.error.find("cannot open SQLite file"), std::string::npos) << started.error;
    EXPECT_EQ(started.error.find('\n'), std::string::npos);

    // Five fields where six are due. The temporary stream closes at the end of the statement, so
    // the text is written out before the start reads it.
    std::ofstream(folder / "missions.txt") << "M1;Daily;0;20;0\n";
    s.database = "";
    started = GameServer::Start(s);
    EXPECT_FALSE(started.server);
    EXPECT_NE(started.error.find("missions.txt:1: a mission has 6 fields"), std::string::npos)
        << started.error;
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace zentharo::server
