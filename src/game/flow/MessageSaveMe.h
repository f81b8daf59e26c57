#pragma once
// MessageSaveMe: the save-me dialog that a fatal crash opens (on Modules.mesSaveMeBox). Its ring
// empties over about 5.6 s of game time, whatever the frame rate; when it is empty the run is lost
// and the game goes back to the menu (the run settled once). The video button asks for a rewarded
// video and starts a 5 s wait for it instead of the ring; the keys button opens the key dialog.
// While the video is on screen the count holds; the video's reward revives the hero only if its
// run is still the one that is over. Nothing here acts unless the run is over: a revival by any
// means hides the dialog and its count with it.
//
// Driven by: HeroController::ShowBoxSaveMe ("StartShowMessage"), its buttons, and the ad layer
// (VideoStarted, VideoFinished).
#include <span>

#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class MessageSaveMe : public platform::BehaviourT<MessageSaveMe> {
  public:
    ZT_REFLECT(MessageSaveMe, ZT_READ(waitingtime), ZT_FIELD(ringPerSecond), ZT_GETTER(fill, Fill),
               ZT_GETTER(videoShowing, VideoShowing), ZT_CALL(StartShowMessage), ZT_CALL(savemebutton),
               ZT_CALL(close), ZT_CALL(ButtonKeysClick), ZT_CALL(VideoStarted), ZT_CALL(VideoFinished))

    // Bound by the scene: the ring (a picture with a fill), the video button, the wait text, the
    // keys button and the dialog the keys button opens.
    platform::ObjectRef fillcircle;
    platform::ObjectRef saveme;
    platform::ObjectRef waitme;
    platform::ObjectRef buttonKeys;
    platform::ObjectRef textKeys;
    platform::ObjectRef keyDialog;
    int waitingtime = 5;
    // The ring's loss per second: 0.003 a frame at 60 frames a second.
    float ringPerSecond = 0.18f;

    void StartShowMessage();
    void savemebutton();
    void close();
    void timecounter();
    // The keys control: the key dialog takes over from this one.
    void ButtonKeysClick();
    // The ad layer: the rewarded video is on screen; it has closed (earned: its reward is due).
    void VideoStarted();
    void VideoFinished(bool earned);

    float Fill() const;
    bool VideoShowing() const { return videoShowing_; }
    // The dialog is open for the run that is over and waits for the video it asked for: only
    // then may a video be shown for it or its reward revive.
    bool WaitingForVideo() const;
    // The dialog of the main scene (on Modules.mesSaveMeBox), or null.
    static MessageSaveMe* Find();

    void Update() override;
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    bool RunIsOver() const;
    bool Waiting() const;

    bool videoShowing_ = false;
    int videoRun_ = 0;  // the run the requested video revives
};

}  // namespace zentharo
