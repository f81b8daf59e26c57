// The clip table can be listed (the desktop makes every clip at start-up): each clip once, by
// name, with its length and whether it repeats; setting a clip again replaces it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sound/Sound.h"
#include "support/EngineFixture.h"

namespace zentharo::test {
namespace {

class SoundClipTable : public EngineTest {};

TEST_F(SoundClipTable, ListsEveryClipByNameWithItsLengthAndLoop) {
    platform::SoundSystem& sound = engine.sound();
    EXPECT_TRUE(sound.Clips().empty());
    sound.SetClip("RunMusic", 16, true);
    sound.SetClip("EatCoin", 0.3);
    sound.SetClip("Boom", 2);
    sound.SetClip("Boom", 0.9);  // replaced, not listed twice

    std::vector<std::string> names;
    for (const auto& [name, info] : sound.Clips()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Boom", "EatCoin", "RunMusic"}));
    EXPECT_DOUBLE_EQ(sound.Clips().at("Boom").lengthSeconds, 0.9);
    EXPECT_FALSE(sound.Clips().at("EatCoin").loop);
    EXPECT_TRUE(sound.Clips().at("RunMusic").loop);
    EXPECT_DOUBLE_EQ(sound.ClipLength("RunMusic"), 16);
    EXPECT_DOUBLE_EQ(sound.ClipLength("Unknown"), 0);
}

}  // namespace
}  // namespace zentharo::test
