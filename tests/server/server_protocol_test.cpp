// The game server over real HTTP: every address's reply format and the board rules, on SQLite and,
// when built, on a throwaway PostgreSQL.
#include <algorithm>
#include <fstream>
#include <thread>

#include "ServerHarness.h"

namespace zentharo::server::testing {
namespace {

// Drives the game server through its HTTP addresses and checks reply texts, board order, week
// change, limits and stored rows, once per database backend. SetUp makes a new harness for each
// test; a test then starts one or more servers on it, sends posts and reads the boards back as
// rows of fields. Time comes from the harness clock, which stands still until a test advances it,
// so exact seconds and week numbers can be expected. The query plan test at the end starts no
// server and opens the board store itself.
class ServerProtocolTest : public ::testing::TestWithParam<Backend> {
  protected:
    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running, so nothing touches h, which is
        // still null here.
        if (GetParam() == Backend::kPostgres && !std::getenv("ZENTHARO_TEST_POSTGRES")) {
            GTEST_SKIP() << "PostgreSQL runs under pg_virtualenv (ctest test server.postgres)";
        }
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info->name();
        // gtest joins the test name and the parameter name with a slash; the harness gets a dash
        // there, so that the name stays one flat word.
        for (char& c : name) {
            if (c == '/') c = '-';
        }
        h = std::make_unique<ServerHarness>(GetParam(), name);
    }
    std::unique_ptr<ServerHarness> h;
};

TEST_P(ServerProtocolTest, ScorePostAnswersDoneAndTheBoardsShowTheRowInNineFields) {
    h->Start();
    const Reply post = h->PostScore("device-A", "Tarvo", 5000, 1200, "vn");
    EXPECT_EQ(post.status, 200);
    EXPECT_EQ(post.body, "Done") << "exactly, without a line feed";

    // The clock has not moved since the start, so the week and the seconds left can be worked out
    // from kTestStart and compared exactly.
    const std::int64_t week = WeekOf(kTestStart);
    const std::string secondsLeft = std::to_string(SecondsLeftInWeek(kTestStart));
    const auto world = Rows(h->World().body);
    ASSERT_EQ(world.size(), 1u);
    // The fields are name, avatar, all-time score, week score, week number, seconds left in the
    // week, row id, likes and country. The id is the database's choice, so it is copied from the
    // reply, and the check against -1 below covers it separately.
    const std::vector<std::string> expected = {"Tarvo",     "Null",      "5000", "1200", std::to_string(week),
                                               secondsLeft, world[0][6], "0",    "VN"};
    EXPECT_EQ(world[0], expected);
    EXPECT_NE(world[0][6], "-1");

    const Reply country =
        h->Post("GetScoreCountryKV.php",
                {{"table", "useKestrovan"}, {"limit", "15"}, {"country", "VN"}, {"order", "ScoreWeek"}});
    // With a single player, who is in VN, the country board and the world board must be the same
    // text.
    EXPECT_EQ(country.body, h->World().body);

    const Reply rank = h->Post("GetScoreRankKV.php", {{"table", "useKestrovan"},
                                                      {"limit", "15"},
                                                      {"order", "Score"},
                                                      {"minScore", "1000"},
                                                      {"maxScore", "10000"}});
    const auto rankRows = Rows(rank.body);
    ASSERT_EQ(rankRows.size(), 1u);
    EXPECT_EQ(rankRows[0][2], "5000");
    EXPECT_EQ(rankRows[0][3], "5000") << "the rank tiers are ordered by the all-time score";

    // The same device posts again through another address, now with a picture and a ScoreDoge
    // value; this must update its row, not add a second one.
    EXPECT_EQ(h->Post("PostDCScoreKV.php", {{"table", "useKestrovan"},
                                            {"idUser", "device-A"},
                                            {"name", "Tarvo"},
                                            {"avatar", "https://pics.example/a.jpg"},
                                            {"score", "5000"},
                                            {"scoreDoge", "77"},
                                            {"country", "VN"},
                                            {"win", "0"},
                                            {"lose", "0"},
                                            {"fail", "0"}})
                  .body,
              "Done");
    const auto doge =
        Rows(h->Post("GetDCScoreKV.php", {{"table", "useKestrovan"}, {"limit", "15"}, {"order", "ScoreDoge"}})
                 .body);
    ASSERT_EQ(doge.size(), 1u);
    // The fourth field holds the value the board is ordered by: 1200 on the week board, 5000 on
    // the rank board and 77 here.
    EXPECT_EQ(doge[0][3], "77");
    EXPECT_EQ(doge[0][1], "https://pics.example/a.jpg");
    EXPECT_EQ(doge[0][6], world[0][6]) << "one stable row id per device";
}

TEST_P(ServerProtocolTest, EmptyBoardsAndUnknownDevicesAnswerNull) {
    h->Start();
    EXPECT_EQ(h->World().body, "null");
    EXPECT_EQ(
        h->Post("GetScoreCountryKV.php",
                {{"table", "useKestrovan"}, {"limit", "15"}, {"country", "Null"}, {"order", "ScoreWeek"}})
            .body,
        "null");
    EXPECT_EQ(h->Top("never-posted").body, "null");
    // "Null" is refused as a device id when posting, and asking for it gets the same answer as an
    // id that has not posted.
    EXPECT_EQ(h->Top("Null").body, "null");
    EXPECT_EQ(h->Post("PostLikeKV.php", {{"table", "useKestrovan"}, {"id", "999"}, {"like", "add"}}).body,
              "null");
}

TEST_P(ServerProtocolTest, NamesAreStoredWithoutSeparatorsOrControlCharacters) {
    h->Start();
    // A separator kept in the name would split the row in the wrong places. The semicolon, the
    // comma, the line feed and the 0x01 byte go, and "Tarvo!" is left.
    ASSERT_EQ(h->PostScore("device-A", "Ta;r,vo\n\x01!", 10, 10).body, "Done");
    ASSERT_EQ(h->PostScore("device-B", "Nguyễn Văn", 5, 5).body, "Done");
    const auto rows = Rows(h->World().body);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].size(), 9u);
    EXPECT_EQ(rows[0][0], "Tarvo!");
    EXPECT_EQ(rows[1][0], "Nguyễn Văn");
}

TEST_P(ServerProtocolTest, TwentyPlayersGiveFifteenRowsBestFirst) {
    h->Start();
    for (int i = 0; i < 20; ++i) {
        // Player i gets week score 100 * i, so the best fifteen run from P19 with 1900 down to P5
        // with 500. No two scores are equal, which is why the strict comparison below can hold.
        ASSERT_EQ(
            h->PostScore("device-" + std::to_string(i), "P" + std::to_string(i), 1000 + i, 100 * i).body,
            "Done");
    }
    const auto rows = Rows(h->World().body);
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows.front()[0], "P19");
    EXPECT_EQ(rows.back()[0], "P5");
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_GT(std::stoi(rows[i - 1][3]), std::stoi(rows[i][3]));
    EXPECT_EQ(Rows(h->World(3).body).size(), 3u);
}

TEST_P(ServerProtocolTest, WeekBestIsKeptAndANewWeekStartsAfresh) {
    h->Start();
    ASSERT_EQ(h->PostScore("device-A", "A", 9000, 900).body, "Done");
    // Both numbers are lower than the stored ones, 100 against 9000 and 100 against 900, so
    // neither may change.
    ASSERT_EQ(h->PostScore("device-A", "A", 100, 100).body, "Done");
    auto rows = Rows(h->World().body);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][2], "9000") << "a lower post lowers nothing";
    EXPECT_EQ(rows[0][3], "900");

    h->clock->Advance(kWeekSeconds);
    EXPECT_EQ(h->World().body, "null") << "last week's rows are not this week's board";
    // In the new week 50 stands although last week's best was 900, while the all-time score stays
    // at 9000 despite the 100 sent here.
    ASSERT_EQ(h->PostScore("device-A", "A", 100, 50).body, "Done");
    rows = Rows(h->World().body);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][3], "50");
    EXPECT_EQ(rows[0][2], "9000");
    EXPECT_EQ(rows[0][4], std::to_string(WeekOf(kTestStart) + 1));
}

TEST_P(ServerProtocolTest, CountryFilterTakesTheCodeSentNullIncluded) {
    h->Start();
    ASSERT_EQ(h->PostScore("a", "A", 10, 10, "VN").body, "Done");
    ASSERT_EQ(h->PostScore("b", "B", 20, 20, "Null").body, "Done");
    // Sent in lower case and asked for below as "US": the code is put in upper case before it is
    // stored.
    ASSERT_EQ(h->PostScore("c", "C", 30, 30, "us").body, "Done");
    auto board = [&](const std::string& code) {
        std::vector<std::string> names;
        for (const auto& r : Rows(
                 h->Post(
                      "GetScoreCountryKV.php",
                      {{"table", "useKestrovan"}, {"limit", "15"}, {"country", code}, {"order", "ScoreWeek"}})
                     .body)) {
            names.push_back(r[0]);
        }
        return names;
    };
    EXPECT_EQ(board("VN"), std::vector<std::string>{"A"});
    // "Null" is matched like any other code. It finds the player who sent it and does not stand
    // for all countries.
    EXPECT_EQ(board("Null"), std::vector<std::string>{"B"});
    EXPECT_EQ(board("US"), std::vector<std::string>{"C"});
    EXPECT_TRUE(board("FR").empty());
}

TEST_P(ServerProtocolTest, RankBandsHoldMinUpToButNotMax) {
    h->Start();
    // The scores sit on both sides of the band edges: 99999 is one below a lower edge, 100000 is
    // on it, 499999 is one below an upper edge and 500000 is on it. The week score is 1 for every
    // player, so it cannot produce the expected order.
    const int scores[] = {99999, 100000, 499999, 500000, 10000000};
    for (int s : scores)
        ASSERT_EQ(h->PostScore("d" + std::to_string(s), std::to_string(s), s, 1).body, "Done");
    auto tier = [&](const std::string& min, const std::string& max) {
        httplib::Params p{{"table", "useKestrovan"}, {"limit", "15"}, {"order", "Score"}, {"minScore", min}};
        // An empty max leaves the field out of the request altogether, which is how the top tier
        // is asked for without an upper edge.
        if (!max.empty()) p.emplace("maxScore", max);
        std::vector<std::string> names;
        for (const auto& r : Rows(h->Post("GetScoreRankKV.php", p).body)) names.push_back(r[0]);
        return names;
    };
    EXPECT_EQ(tier("100000", "500000"), (std::vector<std::string>{"499999", "100000"}));
    // 500000 was left out of the band that ends there and shows up here, so a score on an edge
    // falls in one tier, not in two or none.
    EXPECT_EQ(tier("500000", "1000000"), std::vector<std::string>{"500000"});
    EXPECT_EQ(tier("10000000", ""), std::vector<std::string>{"10000000"});
}

TEST_P(ServerProtocolTest, LikesCountUpAndNeverBelowZero) {
    h->Start();
    ASSERT_EQ(h->PostScore("a", "A", 10, 10).body, "Done");
    // Likes are addressed by the row id in the seventh field, not by the device id.
    const std::string id = Rows(h->World().body)[0][6];
    auto like = [&](const char* how) {
        return h->Post("PostLikeKV.php", {{"table", "useKestrovan"}, {"id", id}, {"like", how}}).body;
    };
    EXPECT_EQ(like("add"), "Done");
    EXPECT_EQ(like("add"), "Done");
    EXPECT_EQ(Rows(h->World().body)[0][7], "2");
    // Two likes are there to take away: the count goes 2, 1, 0 and then stays at 0, and the two
    // surplus requests are still answered with Done.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(like("rem"), "Done");
    EXPECT_EQ(Rows(h->World().body)[0][7], "0");
}

TEST_P(ServerProtocolTest, WeekRolloverStoresTheTopThreeAndRacingClaimsMerge) {
    const int a = h->Start();
    const int b = h->Start();  // a second server on the same database
    // The all-time scores are equal, so the week scores 300 and 200 alone decide the places. The
    // last argument picks the server, so the two rows arrive through different ones.
    ASSERT_EQ(h->PostScore("first", "F", 10, 300, "VN", a).body, "Done");
    ASSERT_EQ(h->PostScore("second", "S", 10, 200, "VN", b).body, "Done");
    const auto rows = Rows(h->World().body);
    ASSERT_EQ(rows.size(), 2u);
    // The ids are read before the clock moves, because last week's rows are gone from the board
    // afterwards.
    const std::string first = rows[0][6], second = rows[1][6];
    const std::string week = std::to_string(WeekOf(kTestStart));

    h->clock->Advance(kWeekSeconds);
    // Both servers see the week's end at once.
    Reply fromA, fromB;
    // Whichever request comes first has to settle last week's winners, and the other must see the
    // same result. Each thread writes its own Reply, and both are read after the joins, so no lock
    // is needed.
    std::thread ta([&] { fromA = h->Top("first", a); });
    std::thread tb([&] { fromB = h->Top("second", b); });
    ta.join();
    tb.join();
    // The reply is the finished week, the ids of the three winners, their claim flags and the
    // asking device's own id. Two players posted, so the third place is -1.
    EXPECT_EQ(fromA.body, week + ";" + first + "," + second + ",-1;0,0,0;" + first);
    EXPECT_EQ(fromB.body, week + ";" + first + "," + second + ",-1;0,0,0;" + second);

    // The two winners claim at the same moment, each through another server.
    std::thread ca([&] {
        // Each winner sends a flag for its own place, 1,0,0 and 0,1,0. The server has to merge
        // them into 1,1,0; if it stored the list as sent, the later claim would wipe out the
        // earlier one.
        fromA =
            h->Post("PostToperKV.php", {{"table", "WeeklyReward"}, {"week", week}, {"sttoper", "1,0,0"}}, a);
    });
    std::thread cb([&] {
        fromB =
            h->Post("PostToperKV.php", {{"table", "WeeklyReward"}, {"week", week}, {"sttoper", "0,1,0"}}, b);
    });
    ca.join();
    cb.join();
    EXPECT_EQ(fromA.body, "Done");
    EXPECT_EQ(fromB.body, "Done");
    EXPECT_EQ(h->Top("first", b).body, week + ";" + first + "," + second + ",-1;1,1,0;" + first);

    // A claim for another week counts for nothing; a report of winners is answered and ignored.
    EXPECT_NE(h->Post("PostToperKV.php", {{"table", "WeeklyReward"},
                                          {"week", std::to_string(WeekOf(kTestStart) - 1)},
                                          {"sttoper", "0,0,1"}})
                  .body,
              "Done");
    EXPECT_EQ(h->Post("PostToperKV.php", {{"table", "WeeklyReward"}, {"idtoper", "7,8,9"}}).body, "Done");
    // The flags and winners are as before: neither the claim for the week before nor the ids 7,8,9
    // left a trace.
    EXPECT_EQ(h->Top("first").body, week + ";" + first + "," + second + ",-1;1,1,0;" + first);
}

TEST_P(ServerProtocolTest, AnEmptyWeekStoresNoWinners) {
    h->Start();
    ASSERT_EQ(h->PostScore("a", "A", 10, 10).body, "Done");
    const std::string id = Rows(h->World().body)[0][6];
    // The post falls in week W and the clock moves to W + 2, so the week that has just ended is W
    // + 1, in which nobody posted. All three places are -1, yet the device still gets its own id,
    // because its row outlives the week.
    h->clock->Advance(2 * kWeekSeconds);
    EXPECT_EQ(h->Top("a").body, std::to_string(WeekOf(kTestStart) + 1) + ";-1,-1,-1;0,0,0;" + id);
}

TEST_P(ServerProtocolTest, DailyRecordsBundleVersionAvatarsAndStoreLink) {
    ServerSettings s = h->Settings();
    s.storeLinks = {"https://store.example/zentharo"};
    h->Start(s);
    const Reply missions = h->Post("GetMissions.php", {{"table", "MissionsTarvo"}});
    EXPECT_EQ(SplitFields(missions.body, ';').size(), 6u);
    const Reply challenge = h->Post("GetChallenge.php", {{"table", "ChallengeTarvo"}});
    EXPECT_EQ(SplitFields(challenge.body, ';').size(), 5u);
    // One day later the next record of the list is due. The comparison needs neighbouring missions
    // in the list to differ.
    h->clock->Advance(24 * 3600);
    EXPECT_NE(h->Post("GetMissions.php", {{"table", "MissionsTarvo"}}).body, missions.body) << "a new day";

    EXPECT_EQ(h->Get("AssetBundles/GetVersion.php").body, "version: 0");
    EXPECT_EQ(h->Get("AssetBundles/Android/terrainsdata").status, 404) << "no bundle in the data folder";
    std::filesystem::create_directories(h->Folder() / "AssetBundles" / "Android");
    // The version file and the bundle are put in place while the server runs, and the next
    // requests must find them, so neither may be settled at the start. The line feed after 12 does
    // not reach the reply.
    std::ofstream(h->Folder() / "AssetBundles" / "version.txt") << "12\n";
    std::ofstream(h->Folder() / "AssetBundles" / "Android" / "terrainsdata", std::ios::binary) << "BUNDLE";
    EXPECT_EQ(h->Get("AssetBundles/GetVersion.php").body, "version: 12");
    const Reply bundle = h->Get("AssetBundles/Android/terrainsdata");
    EXPECT_EQ(bundle.status, 200);
    EXPECT_EQ(bundle.body, "BUNDLE");

    const Reply avatar = h->Get("Avatars/001.jpg");
    EXPECT_EQ(avatar.status, 200);
    ASSERT_GT(avatar.body.size(), 100u);
    // FF D8 are the first two bytes of a JPEG file.
    EXPECT_EQ(avatar.body.substr(0, 2), "\xFF\xD8") << "a JPEG";
    EXPECT_NE(h->Get("Avatars/002.jpg").body, avatar.body) << "a picture per character";
    // %2F is an encoded slash, so the name decodes to ../x.jpg. The check has to hold after
    // decoding, or the path would leave the picture folder.
    EXPECT_EQ(h->Get("Avatars/..%2Fx.jpg").status, 404);

    EXPECT_EQ(h->Post("GetLinkStore.php", {{"index", "0"}}).body, "https://store.example/zentharo");
    // The index counts from 0 and the settings hold one link, so 1 is already past the end.
    EXPECT_EQ(h->Post("GetLinkStore.php", {{"index", "1"}}).status, 404);
}

TEST_P(ServerProtocolTest, UnknownPathsAre404AndWrongMethods405) {
    h->Start();
    EXPECT_EQ(h->Get("Nothing.php").status, 404);
    EXPECT_EQ(h->Post("PostFBScoreKV.php", {{"table", "useKestrovan"}}).status, 404)
        << "never requested, not built";
    // The path exists but takes posts, so the answer is 405; 404 is kept for paths the server does
    // not know.
    EXPECT_EQ(h->Get("PostScoreKV.php").status, 405);
    EXPECT_EQ(h->Post("AssetBundles/GetVersion.php", {}).status, 405);
}

// One request that must be refused. The body is already URL-encoded, so a case can hold what a
// list of fields would tidy away, such as a broken byte sequence; the label names the case when a
// check fails.
struct BadRequest {
    const char* label;
    const char* path;
    std::string body;
};

TEST_P(ServerProtocolTest, BadTablesOrdersNumbersAndSizesAreRefused) {
    h->Start();
    // A valid start of a score post without the two scores. The cases add those, so the score is
    // the one thing wrong with them.
    const std::string post =
        "table=useKestrovan&idUser=dev&name=N&avatar=Null&country=VN&win=0&lose=0&fail=0";
    // Several cases sit just past a limit: 0 and 16 for a limit of 1 to 15, 33 characters for a
    // name of 32, three letters for a country of two. In the sign case %2B stands for the plus,
    // since a bare plus in a form body means a space.
    const BadRequest cases[] = {
        {"unknown table", "GetScoreKV.php", "table=users&limit=15&order=ScoreWeek"},
        {"injected table", "GetScoreKV.php",
         "table=useKestrovan%3B%20DROP%20TABLE%20players&limit=15&order=ScoreWeek"},
        {"another endpoint's table", "GetToperKV.php", "table=useKestrovan&myID=dev"},
        {"unknown order", "GetScoreKV.php", "table=useKestrovan&limit=15&order=id"},
        {"order of another board", "GetDCScoreKV.php", "table=useKestrovan&limit=15&order=ScoreWeek"},
        {"limit 0", "GetScoreKV.php", "table=useKestrovan&limit=0&order=ScoreWeek"},
        {"limit 16", "GetScoreKV.php", "table=useKestrovan&limit=16&order=ScoreWeek"},
        {"limit with a sign", "GetScoreKV.php", "table=useKestrovan&limit=%2B5&order=ScoreWeek"},
        {"limit with a space", "GetScoreKV.php", "table=useKestrovan&limit=5%20&order=ScoreWeek"},
        {"missing limit", "GetScoreKV.php", "table=useKestrovan&order=ScoreWeek"},
        {"field twice", "GetScoreKV.php", "table=useKestrovan&limit=5&limit=6&order=ScoreWeek"},
        {"negative score", "PostScoreKV.php", post + "&score=-5&scoreWeek=1"},
        {"fractional score", "PostScoreKV.php", post + "&score=5.5&scoreWeek=1"},
        {"implausible score", "PostScoreKV.php", post + "&score=1000000000&scoreWeek=1"},
        {"huge number", "PostScoreKV.php", post + "&score=99999999999999999999999&scoreWeek=1"},
        {"name of 33 code points", "PostScoreKV.php",
         "table=useKestrovan&idUser=dev&name=" + std::string(33, 'x') +
             "&avatar=Null&country=VN&score=1&scoreWeek=1"},
        {"invalid UTF-8 name", "PostScoreKV.php",
         "table=useKestrovan&idUser=dev&name=%C3%28&avatar=Null&country=VN&score=1&scoreWeek=1"},
        {"avatar not an address", "PostScoreKV.php",
         "table=useKestrovan&idUser=dev&name=N&avatar=ftp%3A%2F%2Fx&country=VN&score=1&scoreWeek=1"},
        {"avatar too long", "PostScoreKV.php",
         "table=useKestrovan&idUser=dev&name=N&avatar=https%3A%2F%2F" + std::string(250, 'a') +
             "&country=VN&score=1&scoreWeek=1"},
        {"country of three letters", "PostScoreKV.php",
         "table=useKestrovan&idUser=dev&name=N&avatar=Null&country=VNM&score=1&scoreWeek=1"},
        {"device id Null", "PostScoreKV.php",
         "table=useKestrovan&idUser=Null&name=N&avatar=Null&country=VN&score=1&scoreWeek=1"},
        {"like neither add nor rem", "PostLikeKV.php", "table=useKestrovan&id=1&like=more"},
        {"rank band upside down", "GetScoreRankKV.php",
         "table=useKestrovan&limit=15&order=Score&minScore=500&maxScore=100"},
        {"claim flags malformed", "PostToperKV.php", "table=WeeklyReward&week=1&sttoper=1,1"},
        {"body over 4 KiB", "GetScoreKV.php",
         "table=useKestrovan&limit=15&order=ScoreWeek&pad=" + std::string(5000, 'x')},
    };
    for (const auto& c : cases) {
        const Reply r = h->PostRaw(c.path, c.body);
        EXPECT_GE(r.status, 400) << c.label;
        EXPECT_NE(r.body, "Done") << c.label;
    }
    // Many of the refused posts had an otherwise usable device and name, so an empty board shows
    // that they were turned away before anything was written.
    EXPECT_EQ(h->World().body, "null") << "nothing was stored";
}

TEST_P(ServerProtocolTest, RateLimitsAnswerSomethingOtherThanDone) {
    ServerSettings s = h->Settings();
    s.postsPerDevicePerMinute = 3;
    s.likesPerAddressPerMinute = 2;
    h->Start(s);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(h->PostScore("busy", "B", i, i).body, "Done");
    // The fourth post within one minute, with three allowed. The clock stands still, so the count
    // does not depend on how fast the test runs.
    const Reply over = h->PostScore("busy", "B", 9, 9);
    EXPECT_EQ(over.status, 429);
    EXPECT_NE(over.body, "Done");
    EXPECT_EQ(h->PostScore("calm", "C", 1, 1).body, "Done") << "the limit is per device";
    const std::string id = Rows(h->World().body)[0][6];
    const httplib::Params like{{"table", "useKestrovan"}, {"id", id}, {"like", "add"}};
    EXPECT_EQ(h->Post("PostLikeKV.php", like).body, "Done");
    EXPECT_EQ(h->Post("PostLikeKV.php", like).body, "Done");
    // Two likes are allowed per address, and the two before this one used them up.
    EXPECT_EQ(h->Post("PostLikeKV.php", like).status, 429);
    h->clock->Advance(60);
    EXPECT_EQ(h->PostScore("busy", "B", 9, 9).body, "Done") << "a new minute";

    // A device id must not appear in the log in plain text, not even when its posts were refused.
    for (const auto& line : h->Log()) EXPECT_EQ(line.find("busy"), std::string::npos) << line;
}

TEST_P(ServerProtocolTest, AllRequestsOfOneAddressAreLimited) {
    ServerSettings s = h->Settings();
    s.requestsPerAddressPerMinute = 5;
    h->Start(s);
    // Reading a board counts towards this limit too: five reads pass and the sixth gets 429.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(h->World().status, 200);
    EXPECT_EQ(h->World().status, 429);
}

TEST_P(ServerProtocolTest, MigrationsAreRecordedAndRowsSurviveARestart) {
    h->Start();
    ASSERT_EQ(h->PostScore("a", "A", 10, 10).body, "Done");
    const std::string before = h->World().body;
    h->Server(0).Stop();
    // This start adds a second server on the same database, so the read below asks server 1. The
    // clock has not moved, so even the seconds left agree and the two replies can be compared as
    // whole texts.
    h->Start();
    EXPECT_EQ(h->World(15, 1).body, before);
    const auto started = h->Log();
    EXPECT_NE(std::find_if(started.begin(), started.end(),
                           [](const std::string& l) {
                               return l.find("schema " + std::to_string(LatestSchemaVersion())) !=
                                      std::string::npos;
                           }),
              started.end());
}

TEST_P(ServerProtocolTest, EveryBoardReadIsOneIndexRangeInOrder) {
    const ServerSettings s = h->Settings();
    // The store keeps a function that opens connections, and the lambda refers to s, so s has to
    // be declared first and outlive the store.
    BoardStore store(
        [&]() -> std::unique_ptr<SqlConnection> {
#ifdef ZENTHARO_SERVER_POSTGRES
            if (GetParam() == Backend::kPostgres) return OpenPostgres(s.database);
#endif
            return OpenSqlite(s.database);
        },
        1);
    // Rows go in before the plans are asked for, because PostgreSQL may prefer to read a nearly
    // empty table from end to end even when a fitting index exists.
    store.Seed("seed-", 20000, 1);
    const auto plans = store.BoardQueryPlans();
    // The names must stand in the same order as the plans, since the loop pairs them by position.
    const char* const indexes[] = {"players_week_board", "players_country_board", "players_doge_board",
                                   "players_rank_board"};
    ASSERT_EQ(plans.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NE(plans[i].find(indexes[i]), std::string::npos) << plans[i];
        // SQLite reports a separate sorting step as TEMP B-TREE and PostgreSQL reports it as Sort.
        // Either one would mean that the index does not deliver the rows in board order and that a
        // read gets slower as the table grows.
        EXPECT_EQ(plans[i].find("TEMP B-TREE"), std::string::npos) << "no sort: " << plans[i];
        EXPECT_EQ(plans[i].find("Sort"), std::string::npos) << "no sort: " << plans[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Sqlite, ServerProtocolTest, ::testing::Values(Backend::kSqlite), BackendName);
#ifdef ZENTHARO_SERVER_POSTGRES
// Built in with the PostgreSQL option, but these tests still skip at run time unless
// ZENTHARO_TEST_POSTGRES is set.
INSTANTIATE_TEST_SUITE_P(Postgres, ServerProtocolTest, ::testing::Values(Backend::kPostgres), BackendName);
#endif

}  // namespace
}  // namespace zentharo::server::testing
