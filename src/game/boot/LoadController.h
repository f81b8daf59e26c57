#pragma once
// LoadController: the loading scene. It hands the chunk pool to the shared record, runs the
// pool's download and build phases behind the progress bar and its status text ("Downloading (" or
// "Installing (" and the percentage), then plays the closing panel and loads the main scene:
//   start -2 s-> CallStart -1 s-> CallRun -> CheckProgress every 0.02 s ... -> NextScene (1.2 s)
#include <span>
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class CreatePoolTerrains;

class LoadController : public platform::BehaviourT<LoadController> {
  public:
    std::string nameSceneLoad = "MainGame";
    platform::ObjectRef poolTerrains, poolOthers;
    platform::ObjectRef imgProgress;  // a picture with a fill amount
    platform::Vec4 colorStart{0.95f, 0.35f, 0.1f, 1}, colorEnd{0.2f, 0.8f, 0.3f, 1};
    platform::ObjectRef typeStateLoad;  // the status label
    platform::ObjectRef effectPanel;    // its animator's "TriClose" plays the closing fade

    // The waits of the sequence, in seconds.
    float timeCallStart = 2, timeCallRun = 1, timeCheck = 0.02f, timeNextScene = 1.2f;

    ZT_REFLECT(LoadController, ZT_READ(nameSceneLoad), ZT_GETTER(fill, Fill), ZT_GETTER(status, Status),
               ZT_CALL(CallStart), ZT_CALL(CallRun), ZT_CALL(CheckProgress), ZT_CALL(NextScene))

    void Start() override;
    void CallStart();
    void CallRun();
    void CheckProgress();
    void NextScene();

    float Fill() const;
    std::string Status() const;
    std::span<const platform::NamedOp> NamedOps() const override;

    // The status text for a phase and a fill: "Installing (100%)" at 0.996 of the build phase.
    static std::string StatusText(int phase, float fill);

  private:
    CreatePoolTerrains* Pool() const;
};

}  // namespace zentharo
