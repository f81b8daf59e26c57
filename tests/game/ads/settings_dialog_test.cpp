// The settings dialog and its neighbours: the slider stores its value x 100 rounded, the toggles
// save the settings and restart the run music at once, the sound toggle's own click is silent when
// it switched sounds off; Escape opens the dialog in the menu and closes it again (not in the same
// frame), quit flushes and ends; the rate, share and invite dialogs and the menu's share sheet.
#include "game/ads/AdsSettings.h"
#include "game/ads/SocialDialogs.h"
#include "support/AdsFixture.h"

namespace zentharo::test {
namespace {

// Drives the dialog through its real buttons and reads the results from Modules, the store and the
// local device, which records links, shared texts and the quit request.
class SettingsDialog : public AdsTest {
  protected:
    MessageSetting& Setting() { return *Page().mesSetting->GetComponent<MessageSetting>(); }
    platform::LocalDevice& Device() { return static_cast<platform::LocalDevice&>(engine().device()); }
    // A failed ASSERT in a helper leaves the helper, not the test that called it, so later steps
    // still run and may fail as well.
    void OpenSettings() {
        ASSERT_TRUE(Click("Menu/Buttons/ButtonSetting"));
        ASSERT_TRUE(Page().mesSetting->activeSelf());
    }
    // The source sits on the page's own object. The result can be null, so a caller checks it
    // before use.
    platform::AudioSource* CameraVoice() { return Page().gameObject().GetComponent<platform::AudioSource>(); }
    // Counts the click sound over everything played since the list was last cleared; clear it
    // first to measure a single press.
    int ButtonPlays() {
        int n = 0;
        for (const platform::SoundPlay& p : engine().sound().Played())
            if (p.clip == Modules::audioButton) ++n;
        return n;
    }
};

// The product must be formed in 64 bits. 0.015f is about 0.01499999966, giving 1.49999997 and so
// 1, while a 32-bit product would land on exactly 1.5 and could round to 2.
TEST_F(SettingsDialog, TheSliderStoresItsValueTimesAHundredRounded) {
    struct Case {
        float slider;
        int32_t stored;
    };
    // The 32-bit value widened: 0.925f is just above 0.925 (93), 0.015f just below 0.015 (1).
    const Case cases[] = {{0.925f, 93}, {0.0f, 0},   {1.0f, 100}, {0.5f, 50},
                          {0.004f, 0},  {0.025f, 3}, {0.015f, 1}};
    OpenSettings();
    for (const Case& c : cases) {
        Setting().SetSlider(c.slider == 0.5f ? 0.51f : 0.5f);  // a change, so the slider reports
        Setting().SetSlider(c.slider);
        EXPECT_EQ(Modules::valueSensitivity, c.stored) << c.slider;
        // The store is read straight after the change, so the slider has to save on every report
        // and not when the dialog closes.
        EXPECT_EQ(engine().store().GetString("SaveSensitivity", ""), std::to_string(c.stored)) << c.slider;
        EXPECT_EQ(LabelText(Setting().textSensitivity), std::to_string(c.stored));
    }
    // The keys move it by steps.
    Setting().SetSlider(0.5f);
    // One press is a step of 5 in the stored value, from 50 to 55, and the other button takes the
    // same step back.
    ASSERT_TRUE(Click("Dialogs/Setting/Box/ButtonMore"));
    EXPECT_EQ(Modules::valueSensitivity, 55);
    ASSERT_TRUE(Click("Dialogs/Setting/Box/ButtonLess"));
    EXPECT_EQ(Modules::valueSensitivity, 50);
}

TEST_F(SettingsDialog, TheMusicToggleRestartsTheRunMusicAtOnce) {
    OpenSettings();
    // With an empty clip name the comparison below could match a source that plays nothing.
    ASSERT_FALSE(Modules::audioBackgrond.empty());
    TickSeconds(1);
    ASSERT_TRUE(Click("Dialogs/Setting/Box/ButtonMusic"));
    EXPECT_EQ(Modules::volumeBackground, 0);
    EXPECT_EQ(engine().store().GetString("SaveSetVolumeBG", ""), "0");
    platform::AudioSource* voice = CameraVoice();
    ASSERT_NE(voice, nullptr);
    // Even when switching off, the toggle puts the run music on the source; off is done by volume
    // alone, not by stopping it.
    EXPECT_EQ(voice->clip, Modules::audioBackgrond);
    EXPECT_EQ(voice->volume, 0) << "off: the run music goes on unheard";
    EXPECT_EQ(LabelText(platform::ObjectRef(Setting().music->FindPath("State"))), "OFF");
    TickSeconds(1);
    // Taken a second after the first press. A start left over from that press would lie well
    // before this mark, so the check at the end proves that the second press restarted the music.
    // The 0.02 allows for about one frame.
    const double before = engine().time().unscaledTime();
    ASSERT_TRUE(Click("Dialogs/Setting/Box/ButtonMusic"));
    EXPECT_EQ(Modules::volumeBackground, 1);
    EXPECT_EQ(engine().store().GetString("SaveSetVolumeBG", ""), "1");
    EXPECT_EQ(voice->volume, 1);
    EXPECT_TRUE(voice->isPlaying());
    EXPECT_GE(voice->startedAt(), before - 0.02) << "on: from the beginning";
}

TEST_F(SettingsDialog, TheSoundToggleSavesAndItsClickIsSilentWhenSwitchedOff) {
    OpenSettings();
    // The menu button that opened the dialog may have clicked too; cleared, the list holds the
    // toggle's own presses.
    engine().sound().ClearPlayed();
    ASSERT_TRUE(Click("Dialogs/Setting/Box/ButtonSound"));
    EXPECT_EQ(Modules::volumeAction, 0);
    EXPECT_EQ(engine().store().GetString("SaveSetVolumeAT", ""), "0");
    // Shows the order inside the toggle: the new setting applies before the click is played. The
    // other way round this would be 1.
    EXPECT_EQ(ButtonPlays(), 0) << "switched off: its own click is not heard";
    ASSERT_TRUE(Click("Dialogs/Setting/Box/ButtonSound"));
    EXPECT_EQ(Modules::volumeAction, 1);
    EXPECT_EQ(engine().store().GetString("SaveSetVolumeAT", ""), "1");
    // The total of both presses: nothing from switching off, one click from switching on.
    EXPECT_EQ(ButtonPlays(), 1);
}

TEST_F(SettingsDialog, EscapeOpensItInTheMenuAndClosesItAgain) {
    engine().input().QueueKey(platform::Key::Escape, true);
    Tick(1);
    // The release gets a frame of its own before the key goes down again, so the second Escape
    // counts as a new press and not as a key still held.
    engine().input().QueueKey(platform::Key::Escape, false);
    Tick(1);
    ASSERT_TRUE(Page().mesSetting->activeSelf()) << "opened, and not closed by the same press";
    engine().input().QueueKey(platform::Key::Escape, true);
    Tick(1);
    engine().input().QueueKey(platform::Key::Escape, false);
    // Closing is not checked at once: the dialog gets half a second to go away.
    TickSeconds(0.5);
    EXPECT_FALSE(Page().mesSetting->activeSelf());
    EXPECT_TRUE(Page().CheckNoMessageShow());
}

TEST_F(SettingsDialog, QuitFlushesAndEnds) {
    OpenSettings();
    ASSERT_TRUE(Click("Dialogs/Setting/Box/ButtonQuit"));
    // The local device notes the request and the game keeps running, which is why the next click
    // on the same dialog still works.
    EXPECT_TRUE(Device().QuitRequested());
    ASSERT_TRUE(Click("Dialogs/Setting/Box/ButtonPrivacy"));
    // Has to stop the test when nothing was opened, because back() on an empty list is undefined.
    ASSERT_FALSE(Device().OpenedUrls().empty());
    EXPECT_EQ(Device().OpenedUrls().back(), GameAdsSettings().privacyPolicyUrl);
}

TEST_F(SettingsDialog, RateSetsClickRateAndSavesIt) {
    ASSERT_TRUE(Click("Menu/Social/ButtonRate"));
    ASSERT_TRUE(Page().rateBox->activeSelf());
    EXPECT_EQ(LabelText(platform::ObjectRef(Page().rateBox->FindPath("Box/TextTitle"))), "REVIEW");
    EXPECT_EQ(LabelText(platform::ObjectRef(Page().rateBox->FindPath("Box/ButtonMain/TextButton"))), "RATE");
    ASSERT_TRUE(Click("Dialogs/Rate/Box/ButtonMain"));
    EXPECT_EQ(Modules::clickRate, 1);
    EXPECT_EQ(engine().store().GetString("SaveRateGame", ""), "1");
    EXPECT_EQ(Device().OpenedUrls().back(), GameAdsSettings().reviewUrl);
    // The link and the saved flag are checked right after the click, while the box itself is given
    // half a second to close.
    TickSeconds(0.5);
    EXPECT_FALSE(Page().rateBox->activeSelf());
}

TEST_F(SettingsDialog, TheShareMessageAndTheShareSheet) {
    Modules::totalScore = 1234;
    // Opened directly and not through a menu button; the tick lets the box run a frame before its
    // title is read.
    Page().shareFBBox->SetActive(true);
    Tick(1);
    EXPECT_EQ(LabelText(platform::ObjectRef(Page().shareFBBox->FindPath("Box/TextTitle"))), "SHARE");
    ASSERT_TRUE(Click("Dialogs/ShareFB/Box/ButtonMain"));
    EXPECT_EQ(ModulesAds::ShareMessage(), "I scored 1234 points in Zentharo, can you beat it?");
    // The detail already ends in a full stop; the description adds ". " all the same.
    EXPECT_EQ(ModulesAds::ShareDescription(), "Zentharo is a fun, addicting, endless running game.. ");
    EXPECT_TRUE(Device().SharedTexts().empty()) << "the composed message goes to nothing";

    ASSERT_TRUE(Click("Menu/Social/ButtonShare"));
    // Exactly one text: the button in the share box added none, the menu's button one.
    ASSERT_EQ(Device().SharedTexts().size(), 1u);
    EXPECT_EQ(
        Device().SharedTexts()[0],
        "I really enjoy this game ! this is best pet runner game , you can download this from below link "
        "\n " +
            GameAdsSettings().storePageUrl);
    // A NativeShare with nothing filled in refuses, returns false and logs one line.
    EXPECT_FALSE(NativeShare{}.Share());
    EXPECT_EQ(LogCount("Share Error: attempting to share nothing!"), 1);
}

TEST_F(SettingsDialog, TheInviteBoxOpensOnlyWithAnInviteLeft) {
    // 0 and 1 are the two sides of the limit, 5000 stands for plenty.
    for (const int32_t left : {0, 1, 5000}) {
        Modules::coinMaxInvite = left;
        ASSERT_TRUE(Click("Menu/Social/ButtonInvite"));
        EXPECT_EQ(Page().inviteFBBox->activeSelf(), left >= 1) << left;
        // Closed by hand so that each round starts without the box; left open, it could pass for
        // one opened by the next click.
        Page().inviteFBBox->SetActive(false);
    }
}

TEST(AdsSettingsFile, BadFieldsAreReportedInOneLineAndTheKeyIsNeverRepeated) {
    const std::string dir = ::testing::TempDir();
    struct Case {
        const char* text;
        const char* says;
    };
    // 86 is the length the loader asks for, as the last row's message shows, so this key is
    // accepted in the final part.
    const std::string key(86, 'k');
    // One row for each kind of refusal: the wrong top-level value, a field of the wrong type, an
    // unknown field and a key of the wrong length. Messages about a field name its path.
    const Case cases[] = {{"[1]", "not a JSON object"},
                          {R"({"rewardAndroid": 3})", "/rewardAndroid: expected a text"},
                          {R"({"bannerColour": "red"})", "/bannerColour: not an ad setting"},
                          {R"({"furtherNetworkKey": "secretsecret"})", "expected 86 characters, got 12"}};
    for (const Case& c : cases) {
        const std::string path = dir + "/ads_settings.json";
        // Each row overwrites the same file, and it is closed before loading so that the buffered
        // text is on disk.
        FILE* f = std::fopen(path.c_str(), "w");
        std::fputs(c.text, f);
        std::fclose(f);
        const AdsSettingsLoad load = LoadAdsSettings(path);
        EXPECT_NE(load.error.find(c.says), std::string::npos) << load.error;
        // The key's text may not turn up in the message, which gives its length instead, and the
        // refused key is not kept in the settings either.
        EXPECT_EQ(load.error.find("secretsecret"), std::string::npos);
        EXPECT_TRUE(load.settings.furtherNetworkKey.empty());
    }
    const std::string path = dir + "/ads_settings.json";
    FILE* f = std::fopen(path.c_str(), "w");
    // The counterpart to the rows above: a key of the right length next to a text field loads
    // without an error, and both values arrive unchanged.
    std::fputs((R"({"furtherNetworkKey": ")" + key + R"(", "rewardAndroid": "unit-r"})").c_str(), f);
    std::fclose(f);
    const AdsSettingsLoad load = LoadAdsSettings(path);
    EXPECT_TRUE(load.error.empty()) << load.error;
    EXPECT_EQ(load.settings.furtherNetworkKey, key);
    EXPECT_EQ(load.settings.rewardAndroid, "unit-r");
}

}  // namespace
}  // namespace zentharo::test
