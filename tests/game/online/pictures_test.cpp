// The leaderboard's pictures as the game ships them: seven badges by all-time score, a flag for
// every country code the game stores and the world picture for any other; the badge operation of
// the shared record reached through the driver as `call Modules.SetBadges`.
#include <gtest/gtest.h>

#include <set>

#include "game/online/GetCountryPlayer.h"
#include "game/online/OnlineWiring.h"
#include "game/state/Modules.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Picture.h"
#include "support/SimSession.h"

namespace zentharo::test {
namespace {

using sim::Json;
using sim::Send;

TEST(OnlinePictures, EveryStoredCountryCodeHasAFlagOfItsOwn) {
    // The picture fields are static and shared by the whole test program, so each test that loads
    // them starts from the initial values.
    Modules::ResetToInitialValues();
    // The loader returns one line for each problem, so an empty list means that the file was read
    // without complaint.
    ASSERT_EQ(LoadOnlinePictures(std::string(ZENTHARO_CONTENT_DIR) + "/online/pictures.json"),
              std::vector<std::string>{});
    ASSERT_EQ(Modules::listBadge.size(), 7u);
    // Putting the names in a set removes repeats, so seven entries left means that no two badges
    // share a picture.
    EXPECT_EQ(std::set<std::string>(Modules::listBadge.begin(), Modules::listBadge.end()).size(), 7u);
    // The flag checks below compare against this picture. If it were empty, they could pass
    // without a world picture having been loaded.
    ASSERT_FALSE(Modules::iconWorld.empty());
    const char* languages[] = {
        "Afrikaans",  "Arabic",   "Basque",  "Belarusian",     "Bulgarian",  "Catalan",   "Chinese",
        "Czech",      "Danish",   "Dutch",   "English",        "Estonian",   "Faroese",   "Finnish",
        "French",     "German",   "Greek",   "Hebrew",         "Hungarian",  "Icelandic", "Indonesian",
        "Italian",    "Japanese", "Korean",  "Latvian",        "Lithuanian", "Norwegian", "Polish",
        "Portuguese", "Romanian", "Russian", "Serbo-Croatian", "Slovak",     "Slovenian", "Spanish",
        "Swedish",    "Thai",     "Turkish", "Ukrainian",      "Vietnamese"};
    for (const char* language : languages) {
        const std::string code = ToCountryCode(language);
        ASSERT_NE(code, "Null") << language;
        // The check is that the code has a picture other than the world one; whether two codes
        // share a flag is not compared.
        EXPECT_NE(Modules::GetIconFlag(code), Modules::iconWorld) << language << " " << code;
    }
    for (const char* odd : {"BJ", "JR", "HK", "FU", "SP"})
        EXPECT_NE(Modules::GetIconFlag(odd), Modules::iconWorld) << odd;
    // The lookup respects case: us gets the world picture although US has a flag. Codes have to be
    // in upper case before they are stored.
    for (const char* unknown : {"Null", "", "XX", "us"})
        EXPECT_EQ(Modules::GetIconFlag(unknown), Modules::iconWorld) << unknown;
}

TEST(OnlinePictures, ABadFileIsOneLineAndKeepsTheFields) {
    Modules::ResetToInitialValues();
    const auto errors = LoadOnlinePictures("/no/such/pictures.json");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "/no/such/pictures.json: cannot be read");
    // The list was emptied by the reset, and the failed load adds nothing to it.
    EXPECT_TRUE(Modules::listBadge.empty());
}

TEST(OnlinePictures, TheDriverSetsARowsBadgeByScore) {
    SimDriver driver{SimOptions{}};
    Send(driver, {{"cmd", "boot"}});
    // The driver names the row from the scene root, with Achievement in front, while FindPath on
    // the next line starts inside that object and leaves it out.
    const std::string row = "Achievement/PageAchievement/ListWorld/Board/Content/Item";
    platform::GameObject* badge =
        Modules::containAchievement->FindPath("PageAchievement/ListWorld/Board/Content/Item/Badge");
    ASSERT_NE(badge, nullptr);
    auto* picture = badge->GetComponent<platform::Picture>();
    const struct {
        int score;
        int band;  // -1: none
    } cases[] = {{999, -1}, {1000, 0}, {99999, 3}, {100000, 4}, {10000000, 6}};
    // The cases run on one and the same row, so each call has to replace what the previous one
    // set. 999 shows no badge and 1000 the first; 99999 is still band 3, and 100000 starts band 4.
    for (const auto& c : cases) {
        Send(driver, {{"cmd", "call"}, {"op", "Modules.SetBadges"}, {"args", Json::array({row, c.score})}});
        if (c.band < 0) {
            EXPECT_FALSE(picture->enabled()) << c.score;
        } else {
            EXPECT_TRUE(picture->enabled()) << c.score;
            EXPECT_EQ(picture->sprite, Modules::listBadge[static_cast<size_t>(c.band)]) << c.score;
        }
    }
}

}  // namespace
}  // namespace zentharo::test
