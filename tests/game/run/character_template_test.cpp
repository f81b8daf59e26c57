// The character template: the first character's file loads with the values the game plays with,
// every clip it names has a length (a roll lasts as long as its clip), and a bad file is refused
// with one line naming the file, the JSON path and what is wrong.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "HeroFixture.h"
#include "game/run/CharacterTemplate.h"

namespace zentharo::test {
namespace {

using Json = nlohmann::json;

// Loads the real hero file and checks it field by field against the numbers below, so a change to
// a listed value in the content file has to be made here as well.
TEST(CharacterTemplate, TheFirstCharacterLoadsWithThePlayedValues) {
    CharacterLoad load = LoadCharacterTemplate(kHeroTemplate);
    // Stops the test here when the load failed, because the next line dereferences the optional.
    ASSERT_TRUE(load.value) << load.error;
    const CharacterTemplate& t = *load.value;
    // One checked field: value is read from the loaded template, expected is the number written in
    // the table, and name only labels a failure.
    struct Row {
        const char* name;
        float value, expected;
    };
    const Row rows[] = {
        {"moveLeftRight", t.settings.moveLeftRight, 5},
        {"speedMoveLeftRight", t.settings.speedMoveLeftRight, 12.5f},
        {"speedMoveBack", t.settings.speedMoveBack, 10},
        {"jumpNormalHeight", t.settings.jumpNormalHeight, 5},
        {"speedJumpNormal", t.settings.speedJumpNormal, 7},
        {"jumpPowerHeight", t.settings.jumpPowerHeight, 8},
        {"speedJumpPower", t.settings.speedJumpPower, 9},
        {"speedJumpRocket", t.settings.speedJumpRocket, 8},
        {"speedJumpJumper", t.settings.speedJumpJumper, 8},
        {"speedJumpCable", t.settings.speedJumpCable, 8},
        {"speedJumpJetBall", t.settings.speedJumpJetBall, 8},
        {"speedJumpBonus", t.settings.speedJumpBonus, 6},
        {"speedBalloonFly", t.settings.speedBalloonFly, 20},
        {"speedFly", t.settings.speedFly, 20},
        {"numSpeedAni", t.settings.numSpeedAni, 3},
        {"numSpeedAct", t.settings.numSpeedAct, 2},
        {"timeFallNormal", t.settings.timeFallNormal, 0.25f},
        {"box height", t.boxSize.y, 3},
        {"box width", t.boxSize.x, 1.6f},
        {"box centre", t.boxCentreY, 1.5f},
        {"ray origin", t.pointCheckRay.y, 0.5f},
    };
    // EXPECT carries on after a mismatch, so one run names each row that is off.
    for (const Row& r : rows) EXPECT_FLOAT_EQ(r.value, r.expected) << r.name;
    EXPECT_EQ(t.look.name, "hero");
    EXPECT_EQ(t.look.colour, platform::Vec4(0.85f, 0.3f, 0.2f, 1));
}

// Walks the clip fields through their member pointers, then turns raw clip lengths into the
// seconds the player sees. The raw lengths in the file are longer than the played ones, because
// playback is sped up.
TEST(CharacterTemplate, EveryClipFieldIsNamedAndClipsLastTheirPlayedTimes) {
    CharacterLoad load = LoadCharacterTemplate(kHeroTemplate);
    ASSERT_TRUE(load.value) << load.error;
    const CharacterTemplate& t = *load.value;
    // f.member is a pointer to a member of the clip set, so a field added to HeroClipFields is
    // checked here with no change to the test.
    for (const HeroClipField& f : HeroClipFields()) EXPECT_FALSE((t.clips.*f.member).empty()) << f.name;
    // Played time = length / (numSpeedAni x the action's factor).
    auto played = [&](const ClipList& clip, float factor) {
        // Takes the first variant of the clip. at() throws when the clip has no entry in the
        // table, which fails the test instead of adding an empty entry.
        return t.clipTable.at(clip.front()).length / (t.settings.numSpeedAni * factor);
    };
    // With numSpeedAni at 3 and a factor of 1, a played time of 0.7 s means a clip length of 2.1
    // s.
    EXPECT_FLOAT_EQ(played(t.clips.aniDownNormal, 1), 0.7f);
    // The jump runs at 1.5 times the usual rate: a length of 2.25 s divided by 3 x 1.5 = 4.5 gives
    // 0.5 s.
    EXPECT_FLOAT_EQ(played(t.clips.aniJumpNormal, 1.5f), 0.5f);
    EXPECT_FLOAT_EQ(played(t.clips.aniLeftNormal, 1), 0.25f);
    EXPECT_FLOAT_EQ(played(t.clips.aniSeeSideLeft, 1), 0.6f);
    EXPECT_FLOAT_EQ(played(t.clips.aniDieFront, 1), 1.0f);
    EXPECT_TRUE(t.clipTable.at(t.clips.aniRunNormal.front()).loop);
    EXPECT_GE(t.clips.aniStumble.size(), 2u) << "the stumble clip is picked from variants";
}

// Each row breaks one thing in a good document and expects the exact error text, so rewording a
// message in the parser means changing its row here.
TEST(CharacterTemplate, BadFilesGiveOneLineNamingFilePathAndField) {
    // A small document that parses: one setting, one clip field, and a length for the one clip it
    // names. Rows that add a clip name without a length rely on "Run" being the single known clip.
    const Json good = {
        {"settings", {{"moveLeftRight", 5}}},
        {"clips", {{"aniRunNormal", "Run"}}},
        {"clipLengths", {{"Run", {{"length", 1.0}, {"loop", true}}}}},
    };
    struct Row {
        const char* name;
        // Edits the row's own copy of the good document in place.
        std::function<void(Json&)> spoil;
        const char* error;
    };
    const Row rows[] = {
        {"a setting of the wrong type", [](Json& j) { j["settings"]["speedJumpNormal"] = "fast"; },
         "hero.json: /settings/speedJumpNormal: expected a number"},
        {"an unknown setting", [](Json& j) { j["settings"]["jumpHeigth"] = 5; },
         "hero.json: /settings/jumpHeigth: unknown setting"},
        {"a speed of zero", [](Json& j) { j["settings"]["speedMoveLeftRight"] = 0; },
         "hero.json: /settings/speedMoveLeftRight: must be above 0"},
        {"a whole number expected", [](Json& j) { j["settings"]["noteHero"] = 1.5; },
         "hero.json: /settings/noteHero: expected a whole number"},
        {"an unknown clip field", [](Json& j) { j["clips"]["aniRunFast"] = "Run"; },
         "hero.json: /clips/aniRunFast: unknown clip field"},
        {"a clip without a length",
         [](Json& j) {
             // "Run" has a length and "Roll" has none, so the reported path must end in /1, the
             // index of the second variant, and not stop at the field.
             j["clips"]["aniDownNormal"] = Json::array({"Run", "Roll"});
         },
         "hero.json: /clips/aniDownNormal/1: clip \"Roll\" has no length in /clipLengths"},
        {"a clip length of zero", [](Json& j) { j["clipLengths"]["Run"]["length"] = 0; },
         "hero.json: /clipLengths/Run: the length must be above 0 and at most 600 seconds"},
        {"a box of two numbers",
         [](Json& j) {
             // The outer braces make an object with the key size and the inner ones an array of
             // two numbers, one short of the three a box needs.
             j["box"] = {{"size", {1.6, 3}}};
         },
         "hero.json: /box/size: expected 3 numbers"},
        {"an unknown top-level field", [](Json& j) { j["sounds"] = 1; }, "hero.json: /sounds: unknown field"},
        {"a look the game has not",
         [](Json& j) {
             j["shape"] = {{"look", "robot"}};
         },
         "hero.json: /shape/look: unknown look \"robot\""},
        {"a colour of two numbers",
         [](Json& j) {
             j["shape"] = {{"colour", {1, 0}}};
         },
         "hero.json: /shape/colour: expected 3 or 4 numbers"},
        {"a static figure",
         [](Json& j) {
             j["shape"] = {{"static", true}};
         },
         "hero.json: /shape/static: unknown field"},
        {"a shape that is not an object", [](Json& j) { j["shape"] = "hero"; },
         "hero.json: /shape: expected an object"},
    };
    // The unspoiled document has to parse first; otherwise a row could be refused for a reason
    // other than its own edit.
    ASSERT_TRUE(ParseCharacterTemplate(good, "hero.json").value);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A fresh copy for each row keeps one row's damage out of the next.
        Json spoiled = good;
        r.spoil(spoiled);
        CharacterLoad load = ParseCharacterTemplate(spoiled, "hero.json");
        EXPECT_FALSE(load.value);
        EXPECT_EQ(load.error, r.error);
        // Checked apart from the text, so that a multi-line message is pointed out as such when
        // the comparison above fails too.
        EXPECT_EQ(load.error.find('\n'), std::string::npos);
    }
}

// Covers the two failures that come before any field is read: no file, and text that is not JSON.
// Both must come back in error; an exception would fail the test.
TEST(CharacterTemplate, AMissingOrBrokenFileIsReportedNotThrown) {
    EXPECT_EQ(LoadCharacterTemplate("/nonexistent/hero.json").error,
              "/nonexistent/hero.json: cannot be read");
    const std::string path = ::testing::TempDir() + "/broken_hero.json";
    {
        // The inner block closes the stream at its end, which flushes the text to disk before the
        // loader opens the file.
        std::ofstream out(path);
        // Two objects are opened and neither is closed, so the parser meets the end of the text in
        // the middle of the document.
        out << "{ \"settings\": { ";
    }
    // A syntax error belongs to no field, so the path given is the root, a single slash.
    EXPECT_EQ(LoadCharacterTemplate(path).error, path + ": /: not valid JSON");
}

// An empty object is a valid template: a missing section is no error and leaves the defaults in
// place.
TEST(CharacterTemplate, UnsetValuesKeepTheClassDefaults) {
    CharacterLoad load = ParseCharacterTemplate(Json::object(), "empty.json");
    ASSERT_TRUE(load.value) << load.error;
    const HeroSettings defaults;
    EXPECT_EQ(load.value->settings.speedMoveLeftRight, defaults.speedMoveLeftRight);
    // The class defaults are not the played values: here 1 against 12.5 in the hero's file, and a
    // power jump of 7 against 8. A hero built without the file therefore moves differently.
    EXPECT_EQ(defaults.speedMoveLeftRight, 1);
    EXPECT_EQ(defaults.jumpPowerHeight, 7);
    EXPECT_EQ(defaults.numSpeedAct, 2);
    EXPECT_EQ(load.value->look.name, kLookHero);
}

}  // namespace
}  // namespace zentharo::test
