// A faulty clip file: each fault is one line naming the file and the JSON path, costs only the
// clip or field it touches (a bad field keeps its default, no sound), and the rest still loads.
// A file that cannot be read at all is one line and a silent game, never a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/sound/SoundClips.h"
#include "game/state/support/ProfileFixture.h"
#include "platform/sound/Sound.h"
#include "platform/support/TempFolder.h"

namespace zentharo::test {
namespace {

// Writes broken clip files into a temporary folder, has LoadSoundClips read them into the
// fixture's engine, and compares the returned error lines with the exact text wanted. After each
// load the tests look at both places the loader fills: the clips known to the engine's sound and
// the static Modules fields that name them. Because those fields are static, a value set by one
// load is still there for the next unless something resets it.
class SoundClipsFaults : public ProfileTest {
  protected:
    // A folder of this test's own: tests run in parallel processes.
    testing_support::TempFolder folder;
    std::string Write(const std::string& text) {
        // The file name is the same on each call, so a new text replaces the previous one. The
        // temporary stream closes at the end of its statement, so the text is written out before
        // the path is returned.
        const std::string path = folder.File("clips.json");
        std::ofstream(path) << text;
        return path;
    }
};

struct FaultCase {
    const char* what;
    const char* clips;   // inside "clips": {...}, beside the good "Click"
    const char* fields;  // inside "fields": {...}, beside the good "audioButton"
    const char* line;    // the one line, after "<path>: "
};

TEST_F(SoundClipsFaults, EachFaultIsOneLineAndTheRestLoads) {
    const FaultCase cases[] = {
        {"length not a number", R"("Boom": {"length": "long"})", R"("audioCollider": "Boom")",
         "/clips/Boom/length: expected a number from 0.05 to 120"},
        {"length of zero", R"("Boom": {"length": 0})", R"("audioCollider": "Boom")",
         "/clips/Boom/length: expected a number from 0.05 to 120"},
        {"length missing", R"("Boom": {"loop": false})", R"("audioCollider": "Boom")",
         "/clips/Boom/length: missing (seconds)"},
        {"misspelt clip key", R"("Boom": {"lenght": 1})", R"("audioCollider": "Boom")",
         "/clips/Boom/lenght: unknown field"},
        {"loop not a flag", R"("Boom": {"length": 1, "loop": "yes"})", R"("audioCollider": "Boom")",
         "/clips/Boom/loop: expected true or false"},
        {"clip not an object", R"("Boom": 1)", R"("audioCollider": "Boom")",
         R"(/clips/Boom: expected {"length": seconds})"},
        {"field names no clip", R"("Boom": {"length": 1})", R"("audioCollider": "Bom")",
         R"(/fields/audioCollider: no clip named "Bom" in /clips)"},
        {"misspelt field", R"("Boom": {"length": 1})", R"("audioColider": "Boom")",
         "/fields/audioColider: not a sound field of Modules"},
        {"the voice pool is not a clip", R"("Boom": {"length": 1})", R"("audioSource": "Boom")",
         "/fields/audioSource: not a sound field of Modules"},
        {"list for a single clip", R"("Boom": {"length": 1})", R"("audioCollider": ["Boom"])",
         "/fields/audioCollider: expected a clip name"},
        {"single clip for a list", R"("Boom": {"length": 1})", R"("audioMissCatchMale": "Boom")",
         "/fields/audioMissCatchMale: expected a list of clip names"},
        {"one bad variant", R"("Boom": {"length": 1})", R"("audioMissCatchMale": ["Boom", 7])",
         "/fields/audioMissCatchMale/1: expected a clip name"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the reset, the "Click" that an earlier row put into audioButton would still be
        // there and the check of the good field would prove nothing.
        Modules::ResetToInitialValues();
        // A comma already stands before each piece, so a row must supply both. The first row's
        // clip table becomes {"Click": {"length": 0.1}, "Boom": {"length": "long"}}.
        const std::string path = Write(std::string(R"({"clips": {"Click": {"length": 0.1}, )") + c.clips +
                                       R"(}, "fields": {"audioButton": "Click", )" + c.fields + "}}");
        const SoundClipsLoad load = LoadSoundClips(engine.sound(), path);
        // Exactly one error also rules out follow-on errors. Where Boom is refused, audioCollider
        // still names it, yet only the clip is reported; with "lenght" the missing length is not
        // reported as well.
        ASSERT_EQ(load.errors.size(), 1u) << load.errors.front();
        EXPECT_EQ(load.errors[0], path + ": " + c.line);
        EXPECT_EQ(Modules::audioButton, "Click") << "the good field still loads";
        EXPECT_DOUBLE_EQ(engine.sound().ClipLength("Click"), 0.1);
        EXPECT_EQ(Modules::audioCollider, "") << "a bad field keeps its default";
        // For ["Boom", 7] the whole list stays empty: the good name before the bad entry is not
        // kept.
        EXPECT_TRUE(Modules::audioMissCatchMale.empty());
    }
}

TEST_F(SoundClipsFaults, AnUnreadableFileIsOneLineAndSilence) {
    const struct {
        const char* what;
        const char* text;  // nullptr: no file
        const char* line;
    } cases[] = {
        {"no file", nullptr, ": cannot be read; the game has no sound"},
        {"not JSON", R"({"clips": )", ": not valid JSON; the game has no sound"},
        {"not an object", "[1, 2]", ": expected an object; the game has no sound"},
        {"no clip table", R"({"fields": {"audioButton": "Click"}})",
         ": /clips: expected an object of clips by name; the game has no sound"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = c.text ? Write(c.text) : folder.File("none.json");
        const SoundClipsLoad load = LoadSoundClips(engine.sound(), path);
        ASSERT_EQ(load.errors.size(), 1u);
        EXPECT_EQ(load.errors[0], path + c.line);
        // The last row does name a clip for audioButton, and without a clip table even that must
        // stay unset.
        EXPECT_EQ(Modules::audioButton, "");
        EXPECT_TRUE(engine.sound().Clips().empty());
    }
}

TEST_F(SoundClipsFaults, AnEmptyNameIsAFieldMadeSilentOnPurpose) {
    const std::string path = Write(R"({"note": "quiet", "clips": {"Click": {"length": 0.1, "loop": false}},
        "fields": {"audioButton": "", "audioMissCatchMale": ["Click", ""]}, "volume": 3})");
    const SoundClipsLoad load = LoadSoundClips(engine.sound(), path);
    // The top-level "note" passes without an error, and neither empty name is reported as an
    // unknown clip.
    ASSERT_EQ(load.errors.size(), 1u);
    EXPECT_EQ(load.errors[0], path + ": /volume: unknown field");
    // Both fields count as loaded, including audioButton, whose name is empty.
    EXPECT_EQ(load.fields, 2);
    // The empty entry keeps its place as a second variant instead of being dropped.
    EXPECT_EQ(Modules::audioMissCatchMale, (Modules::StrList{"Click", ""}));
}

}  // namespace
}  // namespace zentharo::test
