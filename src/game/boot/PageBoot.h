#pragma once
// PageBoot: the boot scene's page. At its start it applies the resolution rule, shows the splash
// (a drawn picture here) for timeSplash seconds, then the texts in the language the profile load
// chose, and either goes straight on to the loading scene ("SaveBootGame" 1) or shows the one-time
// notice whose Next button asks for the three permissions. Every answer is counted; the next
// scene is loaded once, after the last answer, whatever the answers were; "SaveBootGame" becomes 1
// only when every permission was granted. Permissions go through a PermissionService (the
// device's by default: on desktop every one is granted and nothing is asked).
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

// The platform's runtime permissions: a check of one name, and one request for a list, answered
// later once per name (granted or denied), through `answer`.
class PermissionService {
  public:
    using Answer = std::function<void(const std::string& name, bool granted)>;
    virtual ~PermissionService() = default;
    virtual bool IsGranted(const std::string& name) = 0;
    virtual void Request(const std::vector<std::string>& names, Answer answer) = 0;
};

class PageBoot : public platform::BehaviourT<PageBoot> {
  public:
    static constexpr std::string_view STORAGE_PERMISSION = "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr std::string_view LOCATION_PERMISSION = "android.permission.ACCESS_FINE_LOCATION";
    static constexpr std::string_view STATE_PERMISSION = "android.permission.READ_PHONE_STATE";
    static constexpr std::string_view kBootGameKey = "SaveBootGame";

    std::string nameSceneLoad = "LoadData";
    platform::ObjectRef contentSplash;
    platform::ObjectRef mySplashImage;
    float timeSplash = 2;
    bool showVideo = false;
    platform::ObjectRef contentShow;
    platform::ObjectRef contentLoad;
    platform::ObjectRef textContent, textButNext, textLoading;
    std::vector<std::string> listPermission;
    int totalPermission = 0;
    int timePermission = 0;
    int countPermission = 0;
    // The splash plays silent (music off in the plain copy of "SaveSetVolumeBG").
    bool videoMuted = false;

    ZT_REFLECT(PageBoot, ZT_READ(nameSceneLoad), ZT_FIELD(timeSplash), ZT_FIELD(showVideo),
               ZT_READ(listPermission), ZT_READ(totalPermission), ZT_READ(timePermission),
               ZT_READ(countPermission), ZT_READ(videoMuted), ZT_CALL(RunExtraContent),
               ZT_CALL(NextButtonClick), ZT_CALL(RequestPermissions), ZT_CALL(NextPageClick))

    void Start() override;
    void RunExtraContent();
    void NextButtonClick();
    void RequestPermissions();
    void CheckPermissionDone();
    void NextPageClick();
    // One answer of the permission service.
    void OnPermissionAnswer(const std::string& name, bool granted);

    std::span<const platform::NamedOp> NamedOps() const override;

    // The service the pages use (null: the device's).
    static void SetPermissionService(PermissionService* service);
    static PermissionService& Permissions();

  private:
    void LoadNext();
    bool sceneAsked_ = false;
    bool requesting_ = false;  // a request is out: a second Next asks nothing more
};

}  // namespace zentharo
