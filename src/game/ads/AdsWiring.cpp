/*
 * Joins the ad layer and the social dialogs to the rest of the game. Service objects pass the
 * game's requests to the current AdsManager or to dialogs held by the main page, and the attach
 * functions add components to a layout, bind its parts and wire its buttons. WireAdsServices has
 * to run before AttachAdScreen, since the components added there read the settings as they wake
 * and start. A dialog is entered in the main page's slot only if that page exists when the dialog
 * is attached.
 */
#include "game/ads/AdsWiring.h"

#include "game/ads/AdScreen.h"
#include "game/ads/AdsManager.h"
#include "game/ads/CallNotifications.h"
#include "game/ads/SocialDialogs.h"
#include "game/flow/FlowServices.h"
#include "game/flow/PageMainGame.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/ui/UiBinder.h"

namespace zentharo {

using platform::GameObject;

namespace {

// No ad screen (its layout was refused): the requests go nowhere, and say so once each.
AdsManager* Manager(std::string_view call) {
    if (!AdsManager::instance) Unbuilt(call);
    return AdsManager::instance;
}

class GameAdsService final : public AdsService {
  public:
    void ShowRewardedRevive() override {
        if (AdsManager* m = Manager("AdsManager.ShowRewardedRevive")) m->ShowRewardedRevive();
    }
    void RequestInterstitial() override {
        if (AdsManager* m = Manager("AdsManager.RequestInterstitial")) m->RequestInterstitial();
    }
    void RequestRewardedKeys() override {
        // The main page is the asker, so its object receives CallReward. Without a page no video
        // is requested, as nobody could take the reward; a missing manager is still reported.
        PageMainGame* page = PageMainGame::Find();
        if (AdsManager* m = Manager("AdsManager.RequestRewardedVideo"); m && page)
            m->RequestRewardedVideo(&page->gameObject());
    }
    void RequestRewardedVideo(GameObject* asker) override {
        if (AdsManager* m = Manager("AdsManager.RequestRewardedVideo")) m->RequestRewardedVideo(asker);
    }
};

void Open(GameObject& box) {
    box.SetActive(true);
    // An animator without a table is left alone; the box is then active but gets no opening
    // trigger.
    if (auto* a = box.GetComponent<platform::Animator>(); a && a->table()) a->SetTrigger("TriOpen");
}

class GameSettingsService final : public SettingsService {
  public:
    void PrepareSettings() override {
        PageMainGame* page = PageMainGame::Find();
        GameObject* box = page ? page->mesSetting.Get() : nullptr;
        // Page, box or component may be missing, and then nothing happens. The box is not
        // activated here, unlike in InviteFriends.
        if (auto* dialog = box ? box->GetComponent<MessageSetting>() : nullptr) dialog->StartShowMessage();
    }
    void ShareText() override { NativeShare{MenuShareText(), "", ""}.Share(); }
    void InviteFriends() override {
        // With a limit of 0 the box stays closed; from 1 up it opens.
        if (Modules::coinMaxInvite < 1) return;
        PageMainGame* page = PageMainGame::Find();
        if (GameObject* box = page ? page->inviteFBBox.Get() : nullptr) Open(*box);
    }
};

// The social dialogs share one set of part paths, so only the component type, the object's name,
// the main button's operation and the page's slot vary. A Dialog type needs textTitle, textNote
// and textButton.
template <class Dialog>
Dialog& AttachSocial(GameObject& ui, platform::UiBinder& bind, const char* name, const char* mainOperation,
                     platform::ObjectRef PageMainGame::*slot) {
    ui.SetName(name);
    auto* dialog = ui.AddComponent<Dialog>();
    bind.Bind("Box/TextTitle", dialog->textTitle);
    bind.Bind("Box/TextNote", dialog->textNote);
    bind.Bind("Box/ButtonMain/TextButton", dialog->textButton);
    // Operations are wired by name, so the compiler does not notice when a method is renamed and
    // its string here is not.
    bind.Wire("Box/ButtonMain", mainOperation, &ui);
    bind.Wire("Box/ButtonClose", "ButtonCloseClick", &ui);
    if (PageMainGame* page = PageMainGame::Find()) page->*slot = &ui;
    return *dialog;
}

}  // namespace

void WireAdsServices(platform::Engine&, AdsSettings settings) {
    // Static because WireService is given their addresses, which have to stay valid after this
    // function returns; a second call wires the same two objects again.
    static GameAdsService ads;
    static GameSettingsService menuSettings;
    // The settings go in before the services are wired, so a request through them cannot meet the
    // old values.
    SetGameAdsSettings(std::move(settings));
    ResetGameFakeAds();
    WireService<AdsService>(&ads);
    WireService<SettingsService>(&menuSettings);
}

void AttachAdScreen(GameObject* holder, GameObject& ui, platform::UiBinder& bind) {
    // Added ahead of the AdsManager, whose first banner request at Start takes its unit id from
    // this controller.
    ui.AddComponent<ADSController>();
    auto* screen = ui.AddComponent<AdScreen>();
    bind.Bind("Video", screen->video);
    bind.Bind("Video/TextKind", screen->textKind);
    bind.Bind("Video/TextCount", screen->textCount);
    bind.Bind("Video/ButtonSkip", screen->buttonSkip);
    bind.Bind("Video/ButtonClose", screen->buttonClose);
    bind.Bind("Banner", screen->banner);
    bind.Bind("Notice", screen->notice);
    // The operation names are the ones AdScreen registers with ZT_CALL, and the target is the
    // object that carries it.
    bind.Wire("Video/ButtonSkip", "ButtonSkipClick", &ui);
    bind.Wire("Video/ButtonClose", "ButtonCloseClick", &ui);
    ui.AddComponent<AdsManager>();
    ui.AddComponent<CallNotifications>();
    ui.AddComponent<FacebookManager>();
    // Shown from the start: its parts show themselves when an ad or a notice needs them.
    if (holder) holder->SetActive(true);
}

void AttachSettingDialog(GameObject& ui, platform::UiBinder& bind) {
    auto* dialog = ui.AddComponent<MessageSetting>();
    bind.Bind("Box/SliderSensitivity", dialog->sliderSensitivity);
    bind.Bind("Box/SliderSensitivity/Fill", dialog->sliderFill);
    bind.Bind("Box/TextSensitivity", dialog->textSensitivity);
    bind.Bind("Box/ButtonMusic/Icon", dialog->music);
    bind.Bind("Box/ButtonSound/Icon", dialog->sound);
    const std::pair<const char*, const char*> controls[] = {
        {"Box/ButtonMusic", "ButtonVolumeBGClick"},    {"Box/ButtonSound", "ButtonVolumeATClick"},
        {"Box/ButtonLess", "ButtonSliderLess"},        {"Box/ButtonMore", "ButtonSliderMore"},
        {"Box/ButtonLanguage", "ButtonLanguageClick"}, {"Box/ButtonPrivacy", "ButtonPrivacyPolicy"},
        {"Box/ButtonQuit", "ButtonQuitGame"},          {"Box/ButtonClose", "ButtonCloseMessage"}};
    // Each control calls its operation on the dialog's own object, so a new button needs only a
    // row in the table.
    for (const auto& [path, operation] : controls) bind.Wire(path, operation, &ui);
    // PrepareSettings finds the dialog through this slot; while it is empty, that call does
    // nothing.
    if (PageMainGame* page = PageMainGame::Find()) page->mesSetting = &ui;
}

void AttachRateDialog(GameObject& ui, platform::UiBinder& bind) {
    AttachSocial<MessageRate>(ui, bind, "Rate", "ButtonRateClick", &PageMainGame::rateBox);
}

void AttachShareDialog(GameObject& ui, platform::UiBinder& bind) {
    AttachSocial<MessageShareFB>(ui, bind, "ShareFB", "ButtonShareClick", &PageMainGame::shareFBBox);
}

void AttachInviteDialog(GameObject& ui, platform::UiBinder& bind) {
    // This slot is the one InviteFriends opens.
    AttachSocial<MessageInvite>(ui, bind, "InviteFB", "ButtonInviteClick", &PageMainGame::inviteFBBox);
}

}  // namespace zentharo
