/*
 * Shows and runs the settings, rating, share and invite dialogs, with the text lookup and sharing
 * they rely on. A dialog's StartShowMessage notes the frame and fills in its parts; button methods
 * then act on the shared values in Modules, on the device or on the share sheet, and Close or the
 * Escape key ends it. In the settings, slider moves from drags and from the less and more buttons
 * meet in SliderSensitivity through the listener that Awake adds, so Awake must have run for a
 * move to be stored.
 */
#include "game/ads/SocialDialogs.h"

#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "game/ads/AdScreen.h"
#include "game/ads/AdsSettings.h"
#include "game/flow/PageMainGame.h"
#include "game/flow/PageRefs.h"
#include "game/lang/LangText.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Ui.h"

namespace zentharo {

using platform::GameObject;

namespace {

struct English {
    std::string_view key, text;
};
// SocialText searches this list from the top when the language tables give no text. A key missing
// from both is shown as the key itself, so a new dialog key needs a row here.
constexpr English kEnglish[] = {
    {"menuSetting", "SETTINGS"},
    {"menuBGMusic", "MUSIC"},
    {"menuActionSound", "SOUNDS"},
    {"menuSensitivity", "SENSITIVITY"},
    {"menuLanguage", "LANGUAGE"},
    {"menuPrivacyPolicy", "PRIVACY POLICY"},
    {"menuQuitGame", "QUIT GAME"},
    {"menuOn", "ON"},
    {"menuOff", "OFF"},
    {"menuRate", "REVIEW"},
    {"menuNoteRate", "Enjoying the run? Tell us with a review!"},
    {"menuButtonRate", "RATE"},
    {"menuShare", "SHARE"},
    {"menuNoteShare", "Show your friends how far you ran."},
    {"menuButtonShare", "SHARE NOW"},
    {"menuInforStart", "I scored"},
    {"menuInforEnd", "points in Zentharo! Can you beat me?"},
    {"menuInforDetail", "Run the rails, dodge the chaser"},
    {"menuTitleInvite", "INVITE"},
    {"menuNoteInvite", "Invite your friends to run with you."},
    {"menuButtonInvite", "INVITE"},
    {"menuMessageInvite", "Come and run with me in Zentharo!"},
    {"notifiTitle", "Zentharo"},
    {"notifiContent", "You are the best! Hurry back and set a new record!"},
};

// Both stay empty until the first ClickShareFB, and each later call replaces them.
std::string lastShareMessage, lastShareDescription;

void SetText(const platform::ObjectRef& ref, const std::string& text, platform::FontRole role) {
    if (GameObject* o = ref.Get())
        if (auto* label = o->GetComponent<platform::Label>()) {
            label->text = text;
            label->fontRole = role;
        }
}

platform::Slider* SliderOf(const platform::ObjectRef& ref) {
    GameObject* o = ref.Get();
    return o ? o->GetComponent<platform::Slider>() : nullptr;
}

void OpenLink(const std::string& url) {
    platform::Engine* e = Modules::engine();
    if (!e || url.empty()) return;
    // Said in the log too: without a browser (a test machine) the line is where the link shows.
    e->log().Info("open link: " + url);
    e->device().OpenUrl(url);
}

}  // namespace

std::string SocialText(std::string_view key) {
    std::string text = lang::LangText(key);
    // A result equal to the key is read as "no entry in the tables".
    if (text != key) return text;
    for (const English& e : kEnglish)
        if (e.key == key) return std::string(e.text);
    return text;
}

// ---- the record's share message and the share sheet ------------------------------------------

const platform::reflect::ClassInfo& ModulesAds::Reflection() {
    using Self = ModulesAds;
    static const platform::reflect::ClassInfo info{
        "Modules", {ZT_CALL(ClickShareFB), ZT_CALL(ShareMessage), ZT_CALL(ShareDescription)}};
    return info;
}

void ModulesAds::ClickShareFB() {
    // The score as the boards show it: a whole number.
    lastShareMessage = SocialText("menuInforStart") + " " + fmt::format("{:.0f}", Modules::totalScore) + " " +
                       SocialText("menuInforEnd");
    lastShareDescription = SocialText("menuInforDetail") + ". ";
}

std::string ModulesAds::ShareMessage() {
    return lastShareMessage;
}
std::string ModulesAds::ShareDescription() {
    return lastShareDescription;
}

bool NativeShare::Share() const {
    platform::Engine* e = Modules::engine();
    if (!e) return false;
    if (text.empty() && subject.empty() && file.empty()) {
        e->log().Info("Share Error: attempting to share nothing!");
        return false;
    }
    const bool taken = e->device().ShareText(text.empty() ? subject : text);
    e->log().Info(taken ? "Share: the text is on the clipboard" : "Share: no share sheet took the text");
    if (taken)
        if (AdScreen* screen = AdScreen::Current()) screen->ShowNotice("Copied to the clipboard");
    return taken;
}

std::string StorePageAddress() {
    return Modules::linkStoreNow.empty() ? GameAdsSettings().storePageUrl : Modules::linkStoreNow;
}

std::string MenuShareText() {
    return "I really enjoy this game ! this is best pet runner game , you can download this from below "
           "link \n " +
           StorePageAddress();
}

// ---- the dialogs' common steps ---------------------------------------------------------------

void SocialDialog::MarkOpened() {
    // Update compares this with the current frame, so it must be set in the same frame as the
    // opening for the opening key press to be ignored.
    openedFrame_ = engine().time().frameCount();
}

void SocialDialog::PlayButton() {
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
}

// The trigger leaves the object active while the closing plays; an object without a live animator
// and its table has nothing to play, so it is hidden at once.
void SocialDialog::Close() {
    auto* a = gameObject().GetComponent<platform::Animator>();
    if (a && a->table() && a->IsLive())
        a->SetTrigger("TriClose");
    else
        gameObject().SetActive(false);
}

void SocialDialog::Update() {
    auto* a = gameObject().GetComponent<platform::Animator>();
    // In the "Close" state the dialog is already on its way out, so a further Escape neither plays
    // the sound nor sends the trigger a second time.
    const bool closing = a && a->table() && a->IsInState("Close");
    // The press that opened the dialog (Escape in the menu) does not close it again.
    if (closing || engine().time().frameCount() == openedFrame_) return;
    if (engine().input().KeyDown(platform::Key::Escape)) {
        PlayButton();
        Close();
    }
}

// ---- settings --------------------------------------------------------------------------------

std::span<const platform::NamedOp> MessageSetting::NamedOps() const {
    // Static, because the returned span only points at the array and must not outlive it.
    static const platform::NamedOp ops[] = {
        ZT_OP(MessageSetting, StartShowMessage),    ZT_OP(MessageSetting, ButtonVolumeBGClick),
        ZT_OP(MessageSetting, ButtonVolumeATClick), ZT_OP(MessageSetting, ButtonCloseMessage),
        ZT_OP(MessageSetting, ButtonPrivacyPolicy), ZT_OP(MessageSetting, ButtonQuitGame),
        ZT_OP(MessageSetting, ButtonLanguageClick), ZT_OP(MessageSetting, ButtonSliderLess),
        ZT_OP(MessageSetting, ButtonSliderMore)};
    return ops;
}

void MessageSetting::Awake() {
    if (platform::Slider* slider = SliderOf(sliderSensitivity)) {
        // The listener holds a reference and looks the dialog up at every change, where a captured
        // this could dangle if the slider outlived the dialog. Each run of Awake adds one more
        // listener.
        platform::ObjectRef self(&gameObject());
        slider->onValueChanged.push_back([self](float) {
            if (GameObject* o = self.Get())
                if (auto* dialog = o->GetComponent<MessageSetting>()) dialog->SliderSensitivity();
        });
    }
}

void MessageSetting::ShowToggle(const platform::ObjectRef& icon, bool isOn) {
    GameObject* o = icon.Get();
    if (!o) return;
    if (auto* picture = o->GetComponent<platform::Picture>()) picture->color = isOn ? on : off;
    if (GameObject* state = o->FindPath("State"))
        if (auto* label = state->GetComponent<platform::Label>())
            label->text = SocialText(isOn ? "menuOn" : "menuOff");
}

void MessageSetting::ShowSensitivity() {
    SetLabelText(textSensitivity, std::to_string(Modules::valueSensitivity));
    if (GameObject* fill = sliderFill.Get())
        if (auto* picture = fill->GetComponent<platform::Picture>()) picture->SetFillAmount(SliderValue());
}

void MessageSetting::StartShowMessage() {
    MarkOpened();
    ShowToggle(music, Modules::volumeBackground == 1);
    ShowToggle(sound, Modules::volumeAction == 1);
    // The slider is set quietly, so opening the dialog does not run SliderSensitivity and save
    // again. A stored 93 becomes 0.93. This comes before ShowSensitivity, which takes the fill
    // from the slider.
    if (platform::Slider* slider = SliderOf(sliderSensitivity))
        slider->SetValueWithoutNotify(static_cast<float>(Modules::valueSensitivity) / 100.0f);
    ShowSensitivity();
}

void MessageSetting::ButtonVolumeBGClick() {
    // Only 1 counts as on: any other stored value shows as off and turns to 1 at the first press.
    Modules::volumeBackground = Modules::volumeBackground == 1 ? 0 : 1;
    ShowToggle(music, Modules::volumeBackground == 1);
    // The run music starts again on the main camera at the new volume: off stops it at once
    // (volume 0), on plays it from the beginning.
    GameObject* camera = nullptr;
    if (PageMainGame* page = PageMainGame::Find()) camera = &page->gameObject();
    // The new flag is already set here, as the restart depends on it. Without a main page there is
    // nothing to play on, and the choice is still saved.
    if (camera) ModulesSound::PlayAudioClipLoop(Modules::audioBackgrond, camera, true, true);
    Modules::SaveSettingValue();
    PlayButton();
}

void MessageSetting::ButtonVolumeATClick() {
    Modules::volumeAction = Modules::volumeAction == 1 ? 0 : 1;
    ShowToggle(sound, Modules::volumeAction == 1);
    Modules::SaveSettingValue();
    // After the change: silent when sounds were just switched off.
    PlayButton();
}

float MessageSetting::SliderValue() const {
    const platform::Slider* slider = SliderOf(sliderSensitivity);
    return slider ? slider->value() : 0;
}

void MessageSetting::SliderSensitivity() {
    // The slider's 32-bit value widened before the product: 0.925 gives 92.50000119, so 93.
    const double value = static_cast<double>(SliderValue()) * 100.0;
    // Assigned before the update, the save and the label refresh, so that all three find the new
    // number.
    Modules::valueSensitivity = static_cast<int32_t>(std::lround(value));
    Modules::UpdateValueSensitivity();
    Modules::SaveSettingValue();
    ShowSensitivity();
}

void MessageSetting::SetSlider(float value) {
    if (platform::Slider* slider = SliderOf(sliderSensitivity)) slider->SetValue(value);
}

// From 0.5 the slider goes to 0.45; the listener from Awake then runs SliderSensitivity, which
// stores 45 and redraws the label and fill. Nothing is stored here directly.
void MessageSetting::ButtonSliderLess() {
    PlayButton();
    SetSlider(SliderValue() - 0.05f);
}

void MessageSetting::ButtonSliderMore() {
    PlayButton();
    SetSlider(SliderValue() + 0.05f);
}

void MessageSetting::ButtonCloseMessage() {
    PlayButton();
    Close();
}

void MessageSetting::ButtonPrivacyPolicy() {
    PlayButton();
    OpenLink(GameAdsSettings().privacyPolicyUrl);
}

void MessageSetting::ButtonQuitGame() {
    PlayButton();
    // Every value is saved as it changes; the flush makes the last ones durable before the end.
    engine().store().Flush();
    engine().device().Quit();
}

void MessageSetting::ButtonLanguageClick() {
    PlayButton();
    PageMainGame* page = PageMainGame::Find();
    GameObject* list = page ? page->listLanguageBox.Get() : nullptr;
    if (!list) return;
    list->SetActive(true);
    if (auto* a = list->GetComponent<platform::Animator>(); a && a->table()) a->SetTrigger("TriOpen");
}

// Every ObjectRef member of the class belongs in this list: one left out would go on naming its
// old object after the remap.
void MessageSetting::RemapRefs(const platform::RemapTable& remap) {
    for (platform::ObjectRef* r : {&sliderSensitivity, &sliderFill, &sound, &music, &textSensitivity})
        *r = remap.Remap(*r);
}

// ---- rating, sharing, inviting -----------------------------------------------------------------

namespace {
// The texts are looked up at each call, so a dialog opened after a language change shows the new
// language. The button label uses font role A, the title and note role B.
void ShowTexts(const platform::ObjectRef& title, const platform::ObjectRef& note,
               const platform::ObjectRef& button, std::string_view titleKey, std::string_view noteKey,
               std::string_view buttonKey) {
    SetText(title, SocialText(titleKey), platform::FontRole::B);
    SetText(note, SocialText(noteKey), platform::FontRole::B);
    SetText(button, SocialText(buttonKey), platform::FontRole::A);
}
}  // namespace

std::span<const platform::NamedOp> MessageRate::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(MessageRate, StartShowMessage),
                                            ZT_OP(MessageRate, ButtonRateClick),
                                            ZT_OP(MessageRate, ButtonCloseClick)};
    return ops;
}

// Runs as a named operation and also from OnEnable, so switching the object on is enough to fill
// the texts and note the frame.
void MessageRate::StartShowMessage() {
    MarkOpened();
    ShowTexts(textTitle, textNote, textButton, "menuRate", "menuNoteRate", "menuButtonRate");
}

void MessageRate::ButtonRateClick() {
    OpenLink(GameAdsSettings().reviewUrl);
    // Set and saved whether or not a link was opened, since OpenLink reports nothing back.
    Modules::clickRate = 1;
    Modules::SaveRateGame();
    Close();
    // PlayButton reaches the sound through ModulesSound, not through this object, so it can follow
    // a Close that has hidden the dialog.
    PlayButton();
}

void MessageRate::ButtonCloseClick() {
    Close();
    PlayButton();
}

void MessageRate::RemapRefs(const platform::RemapTable& remap) {
    for (platform::ObjectRef* r : {&textTitle, &textNote, &textButton}) *r = remap.Remap(*r);
}

std::span<const platform::NamedOp> MessageShareFB::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(MessageShareFB, StartShowMessage),
                                            ZT_OP(MessageShareFB, ButtonShareClick),
                                            ZT_OP(MessageShareFB, ButtonCloseClick)};
    return ops;
}

void MessageShareFB::StartShowMessage() {
    MarkOpened();
    ShowTexts(textTitle, textNote, textButton, "menuShare", "menuNoteShare", "menuButtonShare");
}

// Composes the message and keeps it for ShareMessage and ShareDescription; the dialog closes
// without waiting for anything.
void MessageShareFB::ButtonShareClick() {
    ModulesAds::ClickShareFB();
    Close();
    PlayButton();
}

void MessageShareFB::ButtonCloseClick() {
    Close();
    PlayButton();
}

void MessageShareFB::RemapRefs(const platform::RemapTable& remap) {
    for (platform::ObjectRef* r : {&textTitle, &textNote, &textButton}) *r = remap.Remap(*r);
}

std::span<const platform::NamedOp> MessageInvite::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(MessageInvite, StartShowMessage),
                                            ZT_OP(MessageInvite, ButtonInviteClick),
                                            ZT_OP(MessageInvite, ButtonCloseClick)};
    return ops;
}

void MessageInvite::StartShowMessage() {
    MarkOpened();
    ShowTexts(textTitle, textNote, textButton, "menuTitleInvite", "menuNoteInvite", "menuButtonInvite");
}

void MessageInvite::ButtonInviteClick() {
    // The address is put together at the press, so a link published since the dialog opened is
    // used. The result is dropped: the dialog closes even when no share sheet took the text.
    NativeShare{SocialText("menuMessageInvite") + " " + StorePageAddress(), "", ""}.Share();
    Close();
    PlayButton();
}

void MessageInvite::ButtonCloseClick() {
    Close();
    PlayButton();
}

void MessageInvite::RemapRefs(const platform::RemapTable& remap) {
    for (platform::ObjectRef* r : {&textTitle, &textNote, &textButton}) *r = remap.Remap(*r);
}

}  // namespace zentharo
