/*
 * Drives the boot page from its first frame to the one request for the next scene. Start reaches
 * RunExtraContent directly or through a timed Invoke, and from there control goes straight to
 * LoadNext, to RequestPermissions, or waits on the notice for a click. Answers come back through
 * OnPermissionAnswer, which counts them until CheckPermissionDone lets the page move on. Two flags
 * hold the order together: requesting_ allows one request per page, and sceneAsked_ allows one
 * scene load whichever route gets there first.
 */
#include "game/boot/PageBoot.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/lang/LangText.h"
#include "game/state/Modules.h"
#include "game/state/SaveKeys.h"
#include "platform/Engine.h"
#include "platform/ui/Ui.h"

namespace zentharo {

using platform::GameObject;

namespace {

// The device's permissions, asked one by one and answered at once.
class DevicePermissions final : public PermissionService {
  public:
    // Without an engine every name counts as granted, so the page is not held up by a notice
    // nobody can answer.
    bool IsGranted(const std::string& name) override {
        platform::Engine* e = Modules::engine();
        return !e || e->device().IsPermissionGranted(name);
    }
    // The answers run inside this call, before it returns, so a caller must have its counters
    // ready first. Each one reads the state again after asking instead of assuming the request
    // succeeded.
    void Request(const std::vector<std::string>& names, Answer answer) override {
        platform::Engine* e = Modules::engine();
        for (const std::string& name : names) {
            if (e) e->device().RequestPermission(name);
            if (answer) answer(name, IsGranted(name));
        }
    }
};

// Not owned: whoever sets a service keeps it alive while pages may use it. Null selects the
// device's.
PermissionService* gPermissions = nullptr;

void SetText(const platform::ObjectRef& ref, const std::string& text, platform::FontRole role) {
    if (GameObject* o = ref.Get())
        if (auto* label = o->GetComponent<platform::Label>()) {
            label->text = text;
            label->fontRole = role;
        }
}

void Show(const platform::ObjectRef& ref, bool on) {
    if (GameObject* o = ref.Get()) o->SetActive(on);
}

}  // namespace

void PageBoot::SetPermissionService(PermissionService* service) {
    gPermissions = service;
}

PermissionService& PageBoot::Permissions() {
    static DevicePermissions device;
    return gPermissions ? *gPermissions : device;
}

void PageBoot::Start() {
    platform::Engine& e = engine();
    const int width = e.input().screenWidth(), height = e.input().screenHeight();
    // Both sides must exceed 720: 1920x1080 becomes 960x540, while 1280x720 stays as it is.
    if (width > 720 && height > 720)
        e.device().SetResolution(static_cast<int>(std::nearbyint(width / 2.0)),
                                 static_cast<int>(std::nearbyint(height / 2.0)), true);
    if (showVideo) {
        videoMuted = e.store().GetString(savekey::kSetVolumeBG) == "0";
        Show(contentSplash, true);
        if (GameObject* o = mySplashImage.Get())
            if (auto* picture = o->GetComponent<platform::Picture>())
                picture->color = platform::Color(1, 1, 1, 1);
        // Invoke finds the method by this string, so it must match the entry in NamedOps.
        Invoke("RunExtraContent", timeSplash);
        return;
    }
    RunExtraContent();
}

void PageBoot::RunExtraContent() {
    Show(contentSplash, false);
    // The language is the one the profile load chose (system language, else the saved choice).
    SetText(textContent, lang::LangText("notifiPermission"), platform::FontRole::B);
    SetText(textButNext, lang::LangText("notifiButNext"), platform::FontRole::A);
    SetText(textLoading, lang::LangText("menuWaitMoment"), platform::FontRole::B);
    // A stored 1 means an earlier start found or got every permission, so the notice is skipped.
    if (engine().store().GetInt(kBootGameKey, 0) != 0) {
        Show(contentShow, false);
        Show(contentLoad, true);
        LoadNext();
        return;
    }
    // Nothing to ask (the desktop grants every permission): the notice has no purpose.
    PermissionService& service = Permissions();
    const bool allGranted = service.IsGranted(std::string(STORAGE_PERMISSION)) &&
                            service.IsGranted(std::string(LOCATION_PERMISSION)) &&
                            service.IsGranted(std::string(STATE_PERMISSION));
    // RequestPermissions still runs here: its list comes out empty, and that branch stores the key
    // and loads the scene.
    if (allGranted) {
        Show(contentShow, false);
        RequestPermissions();
        return;
    }
    Show(contentShow, true);
    Show(contentLoad, false);
}

void PageBoot::NextButtonClick() {
    Show(contentShow, false);
    RequestPermissions();
}

void PageBoot::RequestPermissions() {
    // Stops a second click from resetting the counters while answers are still arriving.
    if (sceneAsked_ || requesting_) return;
    PermissionService& service = Permissions();
    listPermission.clear();
    for (std::string_view name : {STORAGE_PERMISSION, LOCATION_PERMISSION, STATE_PERMISSION})
        if (!service.IsGranted(std::string(name))) listPermission.emplace_back(name);
    // The total and the zeroed counters must be in place before Request, because a service may
    // answer at once, from within the call.
    totalPermission = static_cast<int>(listPermission.size());
    timePermission = 0;
    countPermission = 0;
    if (totalPermission == 0) {
        engine().store().SetInt(kBootGameKey, 1);
        engine().store().Flush();
        Show(contentLoad, true);
        LoadNext();
        return;
    }
    requesting_ = true;
    // Answers may come after this page is gone: they find it through its object.
    const platform::ObjectRef self(&gameObject());
    // The lambda holds a reference to the object, not this, and looks the page up again for each
    // answer; if the object or the component is gone, the answer is dropped.
    service.Request(listPermission, [self](const std::string& name, bool granted) {
        if (GameObject* o = self.Get())
            if (auto* page = o->GetComponent<PageBoot>()) page->OnPermissionAnswer(name, granted);
    });
}

void PageBoot::OnPermissionAnswer(const std::string& name, bool granted) {
    // One answer per requested permission counts; later or unknown ones are ignored.
    if (sceneAsked_ || timePermission >= totalPermission ||
        std::find(listPermission.begin(), listPermission.end(), name) == listPermission.end())
        return;
    timePermission += 1;
    if (granted) countPermission += 1;
    CheckPermissionDone();
}

void PageBoot::CheckPermissionDone() {
    if (timePermission < totalPermission) return;
    // With three asked and two granted, 3 <= 2 fails: the key stays unset, so a later start checks
    // the permissions again, but the scene loads all the same.
    if (timePermission <= countPermission) {
        engine().store().SetInt(kBootGameKey, 1);
        engine().store().Flush();
    }
    Show(contentLoad, true);
    LoadNext();
}

void PageBoot::NextPageClick() {
    Show(contentShow, false);
    Show(contentLoad, true);
    LoadNext();
}

void PageBoot::LoadNext() {
    if (sceneAsked_) return;
    // Set before the load, so a click or answer arriving later cannot ask for the scene twice.
    sceneAsked_ = true;
    if (!engine().scenes().Load(nameSceneLoad))
        engine().log().Error(fmt::format("PageBoot: no scene \"{}\" to load", nameSceneLoad));
}

std::span<const platform::NamedOp> PageBoot::NamedOps() const {
    // Static because the returned span only points at the array, which must outlive the call.
    static const platform::NamedOp ops[] = {ZT_OP(PageBoot, RunExtraContent),
                                            ZT_OP(PageBoot, NextButtonClick)};
    return ops;
}

}  // namespace zentharo
