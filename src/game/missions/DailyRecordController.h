#pragma once
// The daily mission and challenge dialogs. Each controller sits on an object of its own that stays
// active (its download, through the game server's client, goes on while the dialog is hidden) and
// drives its dialog's nodes. A dialog
// is empty (nothing to take), offers a fetched record, or shows the record in play; the take/drop
// button moves between them and the close button saves and closes. With nothing in play the first
// record fetched after the game starts is taken at once.
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/UiTypes.h"

namespace zentharo {

class DailyRecordController {
  public:
    enum class State { empty, offer, inPlay };

    // Configured: the dialog and its nodes (the missions' item and reward, the challenge's word).
    platform::ObjectRef messageBox, parentContent, textNoContent, textApplyCancel, imageButApplyCancel;
    platform::ObjectRef iconRequire, numRequire, iconResult, numResult, textValueText;
    platform::Color colorApply{0.15f, 0.7f, 0.3f, 1}, colorCancel{0.7f, 0.25f, 0.2f, 1};

    // The caption shows "drop": a record is in play.
    bool captionCancel = false;
    State state = State::empty;
    int downloads = 0;

    virtual ~DailyRecordController() = default;
    void StartShowMessage(bool updateLanguages);
    void HandleFailLoad();
    void SetValueContent(const std::string& dataString);
    void GetNewRecord();
    void ButtonApplyCancelClick();
    void ButtonCloseClick();
    // The downloaded reply: offered when it passes (and taken at once when the take is automatic).
    void TakeReply(const std::optional<std::string>& reply);
    bool downloading() const { return downloading_; }

  protected:
    virtual bool IsChallenge() const = 0;
    void StartDownload();
    void SetCaption(bool cancel);
    std::string& Use() const;
    std::string& New() const;
    const std::string& Old() const;
    bool& AutoGet() const;
    void SaveUse() const;
    void ResetRecord() const;

    // Ends any download under way: its reply is ignored.
    void DropDownload();

    // The download whose reply counts; a reply for an earlier one, or one arriving after the
    // controller is gone, is dropped.
    std::shared_ptr<int> ticket_ = std::make_shared<int>(0);
    bool downloading_ = false;
};

class MissionsController : public platform::BehaviourT<MissionsController>, public DailyRecordController {
  public:
    ZT_REFLECT(MissionsController, ZT_READ(captionCancel), ZT_READ(downloads), ZT_CALL(StartShowMessage),
               ZT_CALL(ButtonApplyCancelClick), ZT_CALL(ButtonCloseClick))
    void RemapRefs(const platform::RemapTable& remap) override;
    std::span<const platform::NamedOp> NamedOps() const override;
    static MissionsController* Find();
    void Awake() override { instance_ = this; }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

  protected:
    bool IsChallenge() const override { return false; }

  private:
    static inline MissionsController* instance_ = nullptr;
};

class ChallengeController : public platform::BehaviourT<ChallengeController>, public DailyRecordController {
  public:
    ZT_REFLECT(ChallengeController, ZT_READ(captionCancel), ZT_READ(downloads), ZT_CALL(StartShowMessage),
               ZT_CALL(ButtonApplyCancelClick), ZT_CALL(ButtonCloseClick))
    void RemapRefs(const platform::RemapTable& remap) override;
    std::span<const platform::NamedOp> NamedOps() const override;
    static ChallengeController* Find();
    void Awake() override { instance_ = this; }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

  protected:
    bool IsChallenge() const override { return true; }

  private:
    static inline ChallengeController* instance_ = nullptr;
};

// On the dialog itself: the back key closes it while it is shown.
class DailyRecordBackKey : public platform::BehaviourT<DailyRecordBackKey> {
  public:
    bool challenge = false;
    void Update() override;
};

}  // namespace zentharo
