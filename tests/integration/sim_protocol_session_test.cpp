// The real game driven only through the protocol, in process, through the same HandleLine the
// program uses: boot, time, the settings store across a relaunch, and bad lines that get one
// clear error each while the session goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "game/app/SimDriver.h"
#include "platform/support/TempFolder.h"

namespace zentharo::test {
namespace {

using Json = nlohmann::json;

// Every reply is one line of JSON.
Json SendTo(SimDriver& driver, const std::string& line) {
    // Parsing runs with exceptions off, so a reply that is not JSON becomes a discarded value and
    // a failed check that prints the raw text, instead of a throw from the parser.
    const std::string reply = driver.HandleLine(line);
    Json parsed = Json::parse(reply, nullptr, false);
    EXPECT_FALSE(parsed.is_discarded()) << reply;
    EXPECT_EQ(reply.find('\n'), std::string::npos);
    return parsed;
}

// GoogleTest builds a new fixture for each test, so no test sees another's driver, store or frame
// count. The game is not booted here: tests that need it call Boot() first, and the others rely on
// it not running yet.
class SimProtocolSession : public ::testing::Test {
  protected:
    Json Send(const std::string& line) { return SendTo(driver, line); }
    Json Boot() { return Send(R"({"cmd":"boot"})"); }
    SimDriver driver{SimOptions{}};
};

TEST_F(SimProtocolSession, BootLaunchesTheGameAndWaitsForTheMenu) {
    const Json r = Boot();
    ASSERT_EQ(r["ok"], true) << r;
    // Stops the test here if the field is absent, because r is const and operator[] on a const
    // JSON object is undefined for a missing key.
    ASSERT_TRUE(r.contains("frame")) << r;
    EXPECT_GE(r["frame"], 1);  // the main page starts in the first frame
    // The menu is what boot waited for: the main page is live and the shared state says so.
    EXPECT_EQ(driver.MenuCheck(), "");
    EXPECT_EQ(Send(R"({"cmd":"get","names":["Modules.statusGame"]})")["values"]["Modules.statusGame"],
              "menu");
    EXPECT_EQ(Send(R"({"cmd":"get","names":["PageMainGame.runIdNow"]})")["values"]["PageMainGame.runIdNow"],
              0);
    // The reply's "under" describes the named object itself; its children come separately in
    // "objects".
    EXPECT_EQ(Send(R"({"cmd":"objects","under":"MainGame/PageMain/Menu/ButtonPlay"})")["under"]["active"],
              true);
    // Time runs and a second boot is refused.
    EXPECT_EQ(Send(R"({"cmd":"step","frames":5})")["ok"], true);
    // The whole text is compared, since the message also has to tell the client which command to
    // send instead.
    EXPECT_EQ(Send(R"({"cmd":"boot"})")["error"],
              "boot: the game is already running; send {\"cmd\":\"relaunch\"} to start it again");
}

TEST_F(SimProtocolSession, BadLinesGetOneErrorEachAndTheSessionGoesOn) {
    struct Case {
        const char* line;
        const char* error;  // the start of the reply's error
    };
    // These must be sent ahead of Boot(), as the same lines are accepted or refused for other
    // reasons once the game runs.
    const Case beforeBoot[] = {
        {R"({"cmd":"step","frames":1})", "step: the game is not running; send {\"cmd\":\"boot\"} first"},
        {R"({"cmd":"get","names":["store.x"]})", "get: the game is not running"},
    };
    // rfind(text, 0) looks for a match at position 0 only, so a result of 0 means the reply's
    // error starts with the expected text.
    for (const Case& c : beforeBoot)
        EXPECT_EQ(Send(c.line)["error"].get<std::string>().rfind(c.error, 0), 0u) << c.line;
    Boot();
    // Only the start of each error is fixed here, which leaves room for longer endings such as the
    // rest of the known command list. In the first case the line is 23 characters long, so the
    // parser meets the end of input at column 24.
    const Case cases[] = {
        {R"({"cmd":"step","frames":)",
         "malformed JSON: parse error at line 1, column 24: syntax error while parsing value - unexpected "
         "end of input"},
        {"not json", "malformed JSON: parse error at line 1, column 2"},
        {R"([1,2])", "a command is a JSON object"},
        {R"({"frames":1})", "missing \"cmd\""},
        {R"({"cmd":5})", "\"cmd\" must be text, got the number 5"},
        {R"({"cmd":"jump"})", "unknown command \"jump\" (known: boot, step, until, key"},
        {R"({"cmd":"step","frame":1})", "step: unknown field \"frame\" (takes: frames, seconds)"},
        {R"({"cmd":"step"})", "step: give either frames or seconds"},
        {R"({"cmd":"step","frames":"ten"})",
         "step: frames must be a whole number of at least 0: expected a whole number, got text \"ten\""},
        {R"({"cmd":"step","frames":-3})",
         "step: frames must be a whole number of at least 0: whole number -3 is out of range"},
        {R"({"cmd":"step","seconds":-1})", "step: seconds must be a number of at least 0, got -1"},
        {R"({"cmd":"step","frames":99999999999})", "step: at most 10000000 frames in one command"},
        {R"({"cmd":"key","key":"jump"})",
         "key: unknown key \"jump\" (left, right, up, down, space, escape, back)"},
        {R"({"cmd":"key"})", "key: missing \"key\""},
        {R"({"cmd":"key","key":"left","hold_frames":0})",
         "key: hold_frames must be a whole number from 1 to 600, got 0"},
        {R"({"cmd":"swipe","dir":3})", "swipe: dir must be text, got the number 3"},
        {R"({"cmd":"pointer","phase":"tap","x":1,"y":1})", "pointer: unknown phase \"tap\" (down, move, up)"},
        {R"({"cmd":"pointer","phase":"down","x":"1","y":1})", "pointer: x must be a number, got text \"1\""},
        {R"({"cmd":"get","names":"store.x"})", "get: names must be a non-empty list"},
        {R"({"cmd":"get","names":["NoSuchClass.field"]})",
         "get: unknown class \"NoSuchClass\" in \"NoSuchClass.field\""},
        {R"({"cmd":"get","names":["speedGame"]})", "get: bad name \"speedGame\": expected Modules.<field>"},
        {R"({"cmd":"set","name":"store.SaveCoin"})", "set: missing \"value\""},
        {R"({"cmd":"set","name":"store.SaveCoin","value":[1]})",
         "set: store.SaveCoin: a key holds a text, a whole number or null"},
        {R"({"cmd":"set","name":"store.SaveCoin","value":2.5})",
         "set: store.SaveCoin: a key holds a text, a whole number or null (to delete): expected a whole "
         "number"},
        {R"({"cmd":"call","op":"Nope.Op"})", "call: unknown class \"Nope\""},
        {R"({"cmd":"until","name":"store.x","eq":1,"gt":2})", "until: give exactly one of eq, gt, lt"},
        {R"({"cmd":"until","name":"store.x","gt":"a"})", "until: gt compares numbers, got text \"a\""},
        {R"({"cmd":"click","name":"ButtonNowhere"})", "click: no active button \"ButtonNowhere\""},
        {R"({"cmd":"objects","under":"Nowhere"})", "objects: no object named \"Nowhere\""},
    };
    // A step of 0 frames is valid and advances nothing, so it reads the current frame number as
    // the base for the count below.
    int frame = Send(R"({"cmd":"step","frames":0})")["frame"];
    for (const Case& c : cases) {
        const Json r = Send(c.line);
        EXPECT_EQ(r["ok"], false) << c.line;
        // value() falls back to an empty text when the reply has no error, so a line that was
        // wrongly accepted shows up as a failed comparison with its input printed, not as an
        // exception.
        const std::string error = r.value("error", "");
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.line << "\n  got: " << error;
        // Refused lines run no frames, and the next good line still works.
        const Json step = Send(R"({"cmd":"step","frames":1})");
        // The expected number grows by one per case. If a refused line ran a frame of its own, the
        // step after it would report one more than expected, and so would every later case; the
        // first failure therefore names the line at fault.
        EXPECT_EQ(step["frame"], ++frame) << c.line;
    }
}

TEST_F(SimProtocolSession, RepliesCarryTheCommandsId) {
    // No boot is needed for the id to come back. It keeps its JSON type, text here and a number
    // below, and a refused command carries it too, so a client can match errors to requests.
    EXPECT_EQ(Send(R"({"cmd":"log","id":"a1"})")["id"], "a1");
    EXPECT_EQ(Send(R"({"cmd":"nope","id":7})")["id"], 7);
}

TEST_F(SimProtocolSession, StoreValuesRoundTripWithTheirTypes) {
    Boot();
    EXPECT_EQ(Send(R"({"cmd":"set","name":"store.SaveCoin","value":5000})")["ok"], true);
    EXPECT_EQ(Send(R"({"cmd":"set","name":"store.SaveName","value":"Ann"})")["ok"], true);
    // Text made only of digits is the hard case for a store with typed values: it must come back
    // as "0042", not as the number 42.
    EXPECT_EQ(Send(R"({"cmd":"set","name":"store.SaveDigits","value":"0042"})")["ok"], true);
    const Json r =
        Send(R"({"cmd":"get","names":["store.SaveCoin","store.SaveName","store.SaveDigits","store.Unset"]})");
    // Comparing the whole object checks types and keys together: 5000 is not equal to "5000" in
    // JSON, and a key that was never set must be listed with null rather than left out.
    EXPECT_EQ(
        r["values"],
        Json::parse(
            R"({"store.SaveCoin":5000,"store.SaveName":"Ann","store.SaveDigits":"0042","store.Unset":null})"));
    // Setting null deletes the key, so the read that follows gives the same null as a key that was
    // never set.
    EXPECT_EQ(Send(R"({"cmd":"set","name":"store.SaveName","value":null})")["ok"], true);
    EXPECT_EQ(Send(R"({"cmd":"get","names":["store.SaveName"]})")["values"]["store.SaveName"], nullptr);
}

TEST_F(SimProtocolSession, SharedStateFieldsRoundTripByName) {
    Boot();
    struct Case {
        const char* name;
        // JSON text, pasted unquoted into the set command and parsed again as the expected value.
        // That is why the text value play carries its own quotes.
        const char* value;
    };
    const Case cases[] = {
        {"Modules.totalCoin", "5000"},
        {"Modules.speedGame", "0.925"},
        {"Modules.statusGame", "\"play\""},
        {"Modules.valueSensitivity", "50"},
    };
    for (const Case& c : cases) {
        const Json set =
            Send(std::string(R"({"cmd":"set","name":")") + c.name + R"(","value":)" + c.value + "}");
        EXPECT_EQ(set["ok"], true) << c.name << ": " << set;
        const Json got = Send(std::string(R"({"cmd":"get","names":[")") + c.name + R"("]})");
        // The comparison is exact. For 0.925 that means a field held as a 32-bit float must not
        // come back simply widened to double, because the widened number differs from 0.925.
        EXPECT_EQ(got["values"][c.name], Json::parse(c.value)) << c.name;
    }
    // Bad values are refused and the field keeps its value.
    Json r = Send(R"({"cmd":"set","name":"Modules.totalCoin","value":"lots"})");
    EXPECT_EQ(r["ok"], false);
    EXPECT_NE(r["error"].get<std::string>().find("Modules.totalCoin"), std::string::npos) << r;
    r = Send(R"({"cmd":"set","name":"Modules.statusGame","value":"dancing"})");
    EXPECT_NE(r["error"].get<std::string>().find("unknown StatusGame \"dancing\""), std::string::npos) << r;
    // 5000 and "play" were left by the loop above, so this shows that neither refused set changed
    // its field.
    EXPECT_EQ(Send(R"({"cmd":"get","names":["Modules.totalCoin","Modules.statusGame"]})")["values"],
              Json::parse(R"({"Modules.totalCoin":5000,"Modules.statusGame":"play"})"));
    EXPECT_EQ(Send(R"({"cmd":"get","names":["Modules.noSuchField"]})")["error"],
              "get: Modules has no field \"noSuchField\"");
    // A relaunch starts the record again from its initial values.
    Send(R"({"cmd":"relaunch"})");
    // The field still held "play" just before the relaunch, so reading "menu" cannot be a
    // leftover.
    EXPECT_EQ(Send(R"({"cmd":"get","names":["Modules.statusGame"]})")["values"]["Modules.statusGame"],
              "menu");
}

TEST_F(SimProtocolSession, SharedStateOperationsTakePlainArguments) {
    Boot();
    Json r = Send(R"({"cmd":"call","op":"Modules.GetTimeItemUse","args":["jetpack"]})");
    ASSERT_EQ(r["ok"], true) << r;
    // The operation returns a vec2, which the protocol writes as a list of two numbers.
    EXPECT_EQ(r["result"], Json::parse("[5, 10]"));
    EXPECT_EQ(Send(R"({"cmd":"call","op":"Modules.SecondsToTimePerFrame","args":[10]})")["result"], 500);
    // The name is misspelt on purpose. Arguments are counted from 1 in the error, and only its
    // start is compared, so further text may follow the bad name.
    r = Send(R"({"cmd":"call","op":"Modules.GetTimeItemUse","args":["jetpak"]})");
    EXPECT_EQ(r["ok"], false);
    EXPECT_EQ(r["error"].get<std::string>().rfind(
                  "call: Modules.GetTimeItemUse: argument 1: unknown TypeItems \"jetpak\"", 0),
              0u)
        << r;
    r = Send(R"({"cmd":"call","op":"Modules.GetTimeItemUse","args":[]})");
    // A wrong argument count is reported with the operation's full signature, so the client can
    // correct the call from the reply alone.
    EXPECT_EQ(r["error"],
              "call: Modules.GetTimeItemUse: takes 1 argument, got 0 (signature GetTimeItemUse(TypeItems) -> "
              "vec2)");
    EXPECT_EQ(Send(R"({"cmd":"call","op":"Modules.Fly"})")["error"],
              "call: Modules has no operation \"Fly\"");
}

TEST_F(SimProtocolSession, TheGamesClassesAreReachableByName) {
    Boot();
    const Json classes = Send(R"({"cmd":"describe"})")["classes"];
    struct Case {
        const char* cls;
        const char* field;
    };
    // At the menu the track, its score and the page are live; the running hero is not (the menu
    // shows a copy of the character).
    for (const Case c : {Case{"Modules", "statusGame"}, Case{"HeroController", "numberLaneNew"},
                         Case{"TerrainController", "numEditSpeed"}, Case{"TerrainScore", "indexMarkPoint"},
                         Case{"PageMainGame", "minSwipeDistX"}}) {
        // Has to stop the test on a missing class: classes is const, and the lookup of its fields
        // below would be undefined without the key.
        ASSERT_TRUE(classes.contains(c.cls)) << c.cls;
        bool listed = false;
        for (const Json& f : classes[c.cls]["fields"]) listed = listed || f["name"] == c.field;
        EXPECT_TRUE(listed) << c.cls << "." << c.field;
        // Declared: it reads, or says only that the scene holds no live instance of it yet.
        const std::string name = std::string(c.cls) + "." + c.field;
        // The inner braces around name make a one-element list, the form that get requires even
        // for a single name.
        const Json r = Send(Json{{"cmd", "get"}, {"names", {name}}}.dump());
        // Both sides would be plain character pointers without the string_view, and == would then
        // compare addresses instead of text.
        if (std::string_view(c.cls) == "HeroController") {
            EXPECT_EQ(r["error"], "get: HeroController: no live instance") << name;
        } else {
            EXPECT_EQ(r["ok"], true) << name << ": " << r;
        }
    }
}

TEST_F(SimProtocolSession, UntilTimesOutWithTheValueItSaw) {
    // The frame number at the end of boot is the base for the timeout check below.
    const int booted = Boot()["frame"];
    Send(R"({"cmd":"set","name":"store.Flag","value":1})");
    // Nothing changes the flag from 1 to 2 while frames run, so the wait can end only by its time
    // limit.
    const Json r = Send(R"({"cmd":"until","name":"store.Flag","eq":2,"max_seconds":0.25})");
    EXPECT_EQ(r["ok"], false);
    EXPECT_EQ(r["value"], 1);
    // The limit is counted in game time: 0.25 seconds at 60 frames a second is 15 frames.
    EXPECT_EQ(r["frame"], booted + 15);
    EXPECT_EQ(Send(R"({"cmd":"until","name":"store.Flag","lt":2,"max_seconds":1})")["ok"], true);
}

TEST_F(SimProtocolSession, QuitEndsTheSession) {
    Boot();
    EXPECT_EQ(Send(R"({"cmd":"quit"})")["ok"], true);
    EXPECT_TRUE(driver.quitRequested());
    // After quit the driver object still answers, but it refuses the step with a message about the
    // session itself, without the usual command name in front.
    EXPECT_EQ(Send(R"({"cmd":"step","frames":1})")["error"], "the session has ended (quit)");
}

// A named profile: relaunch closes the game and the store, then starts both again from the file.
TEST(SimProtocolProfile, RelaunchKeepsTheSettingsStore) {
    // Declared before the driver, so it is destroyed after it, and the profile is no longer in use
    // when the folder goes.
    testing_support::TempFolder folder;
    SimOptions options;
    options.profilePath = folder.File("profile.db");
    SimDriver driver(options);
    const Json booted = SendTo(driver, R"({"cmd":"boot"})");
    SendTo(driver, R"({"cmd":"set","name":"store.SaveCoin","value":321})");
    SendTo(driver, R"({"cmd":"set","name":"store.SaveName","value":"Bo"})");
    // Moves the frame count 30 past the one boot reported. The equality checked after the relaunch
    // can then hold only if counting started again.
    SendTo(driver, R"({"cmd":"step","frames":30})");
    const Json relaunched = SendTo(driver, R"({"cmd":"relaunch"})");
    // A fresh game, at its menu after as many frames as the first one took.
    EXPECT_EQ(relaunched["ok"], true) << relaunched;
    EXPECT_EQ(relaunched["frame"], booted["frame"]) << relaunched;
    EXPECT_EQ(driver.MenuCheck(), "");
    const Json r = SendTo(driver, R"({"cmd":"get","names":["store.SaveCoin","store.SaveName"]})");
    // One whole number and one text, so the types have to survive the trip through the file as
    // well as the values.
    EXPECT_EQ(r["values"], Json::parse(R"({"store.SaveCoin":321,"store.SaveName":"Bo"})"));
    EXPECT_EQ(driver.profilePath(), options.profilePath);
    EXPECT_TRUE(std::filesystem::exists(options.profilePath));
}

TEST(SimProtocolTemporaryProfile, AFreshProfileIsMadeAndRemoved) {
    // Lives outside the block so that the path can still be checked after the driver that made it
    // is gone.
    std::string path;
    {
        SimDriver driver{SimOptions{}};
        driver.HandleLine(R"({"cmd":"boot"})");
        driver.HandleLine(R"({"cmd":"set","name":"store.SaveCoin","value":1})");
        path = driver.profilePath();
        EXPECT_TRUE(std::filesystem::exists(path));
    }
    // The parent folder must be gone too, not just the database file: the driver made both and
    // removes both when it is destroyed.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(path).parent_path()));
    SimDriver fresh{SimOptions{}};
    EXPECT_NE(fresh.profilePath(), path);
    fresh.HandleLine(R"({"cmd":"boot"})");
    // The raw line is compared here, which also fixes the order of the keys and the absence of
    // spaces. The null shows that the coin value stored by the first driver did not reach the
    // second.
    EXPECT_EQ(fresh.HandleLine(R"({"cmd":"get","names":["store.SaveCoin"]})"),
              R"({"ok":true,"values":{"store.SaveCoin":null}})");
}

}  // namespace
}  // namespace zentharo::test
