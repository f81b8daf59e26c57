// The game's clip file: it gives every sound field of Modules a clip of the table, music the
// game loops is made to loop and nothing else is, every clip has a length, and every clip name
// the other content files give (horns, character shouts) is in the table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/sound/SoundClips.h"
#include "game/state/ProfileLanguage.h"
#include "game/state/support/ProfileFixture.h"
#include "platform/sound/Sound.h"

namespace zentharo::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The fields the game plays with PlayAudioClipLoop: they must name clips made to repeat.
const std::set<std::string> kLoopedFields = {
    "audioBackgrond",   "audioRoadBonus",     "audioTempleRun",   "audioBGMenu",  "audioBGOpenBox",
    "audioBGWheelSpin", "audioDiamondFrenzy", "audioDeliveryBag", "audioBoatRun",
};

// The per-language voice lines: one entry for every language of the language order.
const std::set<std::string> kPerLanguageFields = {"audioPoStart", "audioPoNear", "audioPoFar"};

class SoundClipsContent : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        load = LoadSoundClipsFrom(engine.sound(), ZENTHARO_CONTENT_DIR);
    }
    SoundClipsLoad load;
};

TEST_F(SoundClipsContent, EverySoundFieldOfModulesNamesALengthyClip) {
    EXPECT_TRUE(load.errors.empty()) << load.errors.front();
    const platform::SoundSystem& sound = engine.sound();
    int checked = 0;
    for (std::string_view name : Modules::FieldNames()) {
        const std::string type = Modules::FieldType(name);
        if (!name.starts_with("audio") || (type != "text" && type != "list<text>")) continue;
        SCOPED_TRACE(std::string(name));
        ++checked;
        const Json value = *Modules::GetField(name);
        std::vector<std::string> clips;
        if (value.is_string())
            clips.push_back(value.get<std::string>());
        else
            clips = value.get<std::vector<std::string>>();
        ASSERT_FALSE(clips.empty()) << "a field left silent";
        if (kPerLanguageFields.count(std::string(name))) {
            EXPECT_EQ(clips.size(), ProfileLanguage::listLangShort.size());
        }
        const bool looped = kLoopedFields.count(std::string(name)) != 0;
        for (const std::string& clip : clips) {
            ASSERT_FALSE(clip.empty());
            ASSERT_TRUE(sound.HasClip(clip)) << clip;
            EXPECT_GT(sound.ClipLength(clip), 0) << clip;
            EXPECT_EQ(sound.Clips().find(clip)->second.loop, looped) << clip;
        }
    }
    EXPECT_EQ(checked, load.fields) << "every sound field is given in the file";
}

TEST_F(SoundClipsContent, EveryClipOfTheTableHasALength) {
    ASSERT_FALSE(engine.sound().Clips().empty());
    EXPECT_EQ(static_cast<size_t>(load.clips), engine.sound().Clips().size());
    for (const auto& [name, info] : engine.sound().Clips()) EXPECT_GT(info.lengthSeconds, 0) << name;
}

// Clip names in the other content files: every field named audio... with a text value.
using Named = std::vector<std::pair<std::string, std::string>>;  // JSON path, clip

void CollectClipNames(const Json& j, const std::string& where, Named& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string at = where + "/" + it.key();
            const bool clip = it.value().is_string() && !it.value().get<std::string>().empty();
            if (it.key().starts_with("audio") && clip)
                out.emplace_back(at, it.value().get<std::string>());
            else
                CollectClipNames(it.value(), at, out);
        }
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i) CollectClipNames(j[i], where + "/" + std::to_string(i), out);
    }
}

TEST_F(SoundClipsContent, ClipsNamedByTheOtherContentFilesAreInTheTable) {
    Named named;
    const fs::path root(ZENTHARO_CONTENT_DIR);
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json" || entry.path().parent_path() == root / "sound") continue;
        std::ifstream in(entry.path());
        const Json doc = Json::parse(in, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << entry.path();
        CollectClipNames(doc, fs::relative(entry.path(), root).string(), named);
    }
    ASSERT_FALSE(named.empty()) << "the chunks' horns at least";
    for (const auto& [where, clip] : named)
        EXPECT_TRUE(engine.sound().HasClip(clip)) << where << ": " << clip;
}

}  // namespace
}  // namespace zentharo::test
