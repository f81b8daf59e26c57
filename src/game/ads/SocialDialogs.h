#pragma once
// The small dialogs around the menu that are not part of a run: settings (music, sounds, swipe
// sensitivity, language, privacy policy, quit), rating, sharing and the invite box; the share
// sheet and the share message of the record. Each dialog opens with "TriOpen" and closes with
// "TriClose"; every button plays the button sound. Settings act and are saved at once. The back
// key closes the dialog it is pressed in (not in the frame that opened it).
//
// The main screen opens them (its setting, rate and invite controls and Escape in the menu);
// the page registry binds their parts (content/ui/dialog_setting.json, dialog_social.json).
#include <span>
#include <string>

#include "platform/Math.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/UiTypes.h"

namespace zentharo {

struct ModulesAds {
    static const platform::reflect::ClassInfo& Reflection();
    // Composes the share message in the current language: `menuInforStart` + " " + the best
    // score + " " + `menuInforEnd`, and the description `menuInforDetail` + ". ". Nothing takes
    // them; the last composition is kept for reading.
    static void ClickShareFB();
    static std::string ShareMessage();
    static std::string ShareDescription();
};

// The menu's share sheet: a native share request; one with no text, subject nor file logs
// "Share Error: attempting to share nothing!" and does nothing. True when the device took it.
struct NativeShare {
    std::string text, subject, file;
    bool Share() const;
};
// The store page's address: the one the server published, else the setting.
std::string StorePageAddress();
// The main screen's share text: the fixed line and the store page's address.
std::string MenuShareText();

// A text of the language tables, or the English text when the tables have none.
std::string SocialText(std::string_view key);

// Shared by the dialogs: the close by "TriClose" (or hiding), the back key, the button sound.
class SocialDialog : public platform::Behaviour {
  public:
    void Close();
    void Update() override;

  protected:
    void MarkOpened();
    void PlayButton();

  private:
    uint64_t openedFrame_ = 0;
};

class MessageSetting final : public platform::ComponentT<MessageSetting, SocialDialog> {
  public:
    ZT_REFLECT(MessageSetting, ZT_GETTER(sliderValue, SliderValue), ZT_CALL(StartShowMessage),
               ZT_CALL(ButtonVolumeBGClick), ZT_CALL(ButtonVolumeATClick), ZT_CALL(SliderSensitivity),
               ZT_CALL(SetSlider), ZT_CALL(ButtonCloseMessage), ZT_CALL(ButtonPrivacyPolicy),
               ZT_CALL(ButtonQuitGame), ZT_CALL(ButtonLanguageClick), ZT_CALL(ButtonSliderLess),
               ZT_CALL(ButtonSliderMore))

    platform::ObjectRef sliderSensitivity, sliderFill, sound, music, textSensitivity;
    // The looks of a toggle's icon when on and when off.
    platform::Color on{0.2f, 0.75f, 0.35f, 1}, off{0.45f, 0.45f, 0.5f, 1};

    void StartShowMessage();
    void ButtonVolumeBGClick();
    void ButtonVolumeATClick();
    // The slider's change: valueSensitivity = round(value x 100), then the record's update and
    // the save.
    void SliderSensitivity();
    // Moves the slider as a drag would (its change runs SliderSensitivity).
    void SetSlider(float value);
    // The keys' way to the slider: one step of 0.05 down or up.
    void ButtonSliderLess();
    void ButtonSliderMore();
    void ButtonCloseMessage();
    void ButtonPrivacyPolicy();
    void ButtonQuitGame();
    // Opens the language list over the dialog when it is there.
    void ButtonLanguageClick();
    float SliderValue() const;

    void Awake() override;
    std::span<const platform::NamedOp> NamedOps() const override;
    void RemapRefs(const platform::RemapTable& remap) override;

  private:
    void ShowToggle(const platform::ObjectRef& icon, bool isOn);
    void ShowSensitivity();
};

// The rating, share and invite dialogs: a title, a note and one main button.
class MessageRate final : public platform::ComponentT<MessageRate, SocialDialog> {
  public:
    ZT_REFLECT(MessageRate, ZT_CALL(StartShowMessage), ZT_CALL(ButtonRateClick), ZT_CALL(ButtonCloseClick))
    platform::ObjectRef textTitle, textNote, textButton;
    void StartShowMessage();
    void ButtonRateClick();
    void ButtonCloseClick();
    void OnEnable() override { StartShowMessage(); }
    std::span<const platform::NamedOp> NamedOps() const override;
    void RemapRefs(const platform::RemapTable& remap) override;
};

class MessageShareFB final : public platform::ComponentT<MessageShareFB, SocialDialog> {
  public:
    ZT_REFLECT(MessageShareFB, ZT_CALL(StartShowMessage), ZT_CALL(ButtonShareClick),
               ZT_CALL(ButtonCloseClick))
    platform::ObjectRef textTitle, textNote, textButton;
    void StartShowMessage();
    void ButtonShareClick();
    void ButtonCloseClick();
    void OnEnable() override { StartShowMessage(); }
    std::span<const platform::NamedOp> NamedOps() const override;
    void RemapRefs(const platform::RemapTable& remap) override;
};

// The invite box: its button hands the invite message to the share sheet.
class MessageInvite final : public platform::ComponentT<MessageInvite, SocialDialog> {
  public:
    ZT_REFLECT(MessageInvite, ZT_CALL(StartShowMessage), ZT_CALL(ButtonInviteClick),
               ZT_CALL(ButtonCloseClick))
    platform::ObjectRef textTitle, textNote, textButton;
    void StartShowMessage();
    void ButtonInviteClick();
    void ButtonCloseClick();
    void OnEnable() override { StartShowMessage(); }
    std::span<const platform::NamedOp> NamedOps() const override;
    void RemapRefs(const platform::RemapTable& remap) override;
};

}  // namespace zentharo
