/*
 * Drives the mission and challenge dialogs with one set of steps; IsChallenge picks which shared
 * records in Modules they work on. Showing a dialog empties it, then displays the record in use or
 * starts a download. The reply goes through TakeReply, which stores an accepted record as the new
 * one and offers it. Taking it, by button or automatically, copies it to the record in use and
 * saves; dropping it clears that record and downloads again.
 */
#include "game/missions/DailyRecordController.h"

#include "game/missions/MissionRecords.h"
#include "game/missions/MissionServices.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace zentharo {

using platform::GameObject;

namespace {

void Show(const platform::ObjectRef& r, bool on) {
    if (GameObject* o = r.Get()) o->SetActive(on);
}

void SetText(const platform::ObjectRef& r, const std::string& text) {
    if (GameObject* o = r.Get())
        if (auto* l = o->GetComponent<platform::Label>()) l->text = text;
}

void SetSprite(const platform::ObjectRef& r, const std::string& sprite) {
    if (GameObject* o = r.Get())
        if (auto* p = o->GetComponent<platform::Picture>()) p->sprite = sprite;
}

// Text from the server shown in a rich-text label: its tags are not read as tags.
std::string Escaped(const std::string& text) {
    std::string out;
    // Only the opening bracket is replaced. Going byte by byte is fine for UTF-8, where that byte
    // is never part of a longer character.
    for (char c : text) out += c == '<' ? std::string("&lt;") : std::string(1, c);
    return out;
}

// Splits at semicolons and keeps empty fields, so positions stay fixed: "a;;b" gives three fields,
// and an empty record gives one empty field.
std::vector<std::string> Fields(const std::string& record) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t end = record.find(';', start);
        out.push_back(record.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

}  // namespace

// Returns a reference into the shared data, so callers assign to or clear the record itself;
// SaveUse has to follow for the change to be stored.
std::string& DailyRecordController::Use() const {
    return IsChallenge() ? Modules::dataChallengeUse : Modules::dataMissionsUse;
}
std::string& DailyRecordController::New() const {
    return IsChallenge() ? Modules::dataChallengeNew : Modules::dataMissionsNew;
}
const std::string& DailyRecordController::Old() const {
    return IsChallenge() ? Modules::dataChallengeOld : Modules::dataMissionsOld;
}
bool& DailyRecordController::AutoGet() const {
    return IsChallenge() ? Modules::autoGetChallenge : Modules::autoGetMissions;
}
void DailyRecordController::SaveUse() const {
    if (IsChallenge())
        Modules::SaveDataChallenge();
    else
        Modules::SaveDataMissions();
}
void DailyRecordController::ResetRecord() const {
    if (IsChallenge())
        ResetChallenge();
    else
        ResetMissions();
}

void DailyRecordController::SetCaption(bool cancel) {
    // This flag also decides what the next click on the button does, so caption, colour and action
    // change together.
    captionCancel = cancel;
    SetText(textApplyCancel, cancel ? "DROP" : "TAKE");
    if (GameObject* o = imageButApplyCancel.Get())
        if (auto* p = o->GetComponent<platform::Picture>()) p->color = cancel ? colorCancel : colorApply;
}

void DailyRecordController::StartShowMessage(bool) {
    // Starting from the empty look means no earlier content stays visible while a download runs.
    HandleFailLoad();
    // A saved record that no longer passes is dropped here, before it is shown.
    ResetRecord();
    if (!Use().empty()) {
        // A reply still on its way would otherwise put its own record over the one in play.
        DropDownload();
        AutoGet() = false;
        Show(textNoContent, false);
        Show(parentContent, true);
        SetValueContent(Use());
        SetCaption(true);
        state = State::inPlay;
        return;
    }
    StartDownload();
}

void DailyRecordController::HandleFailLoad() {
    SetCaption(false);
    Show(textNoContent, true);
    Show(parentContent, false);
    state = State::empty;
}

void DailyRecordController::SetValueContent(const std::string& dataString) {
    const std::vector<std::string> f = Fields(dataString);
    if (IsChallenge()) {
        // A challenge is shown only with exactly five fields, and its third is the text the player
        // sees.
        if (f.size() == 5) SetText(textValueText, Escaped(f[2]));
        return;
    }
    const auto record = ParseMissionRecord(dataString);
    // A record that does not parse leaves the nodes as they were.
    if (!record) return;
    SetSprite(iconRequire, Modules::listMissions[static_cast<size_t>(record->indexItem)].icon);
    SetText(numRequire, "x" + f[3]);
    // The cast turns a negative index into a huge one, so this one comparison turns away both
    // ends.
    if (static_cast<size_t>(record->indexBonus) < Modules::listIconBonus.size())
        SetSprite(iconResult, Modules::listIconBonus[static_cast<size_t>(record->indexBonus)]);
    SetText(numResult, "x" + f[5]);
}

void DailyRecordController::DropDownload() {
    // Raising the number makes the replies of all earlier requests stale, as each carries the
    // number it started with.
    ++*ticket_;
    downloading_ = false;
}

void DailyRecordController::StartDownload() {
    DropDownload();
    ++downloads;
    // Set before the request is made, so a reply that arrives within the call can still clear it.
    downloading_ = true;
    // The callback holds the counter weakly: it goes away with the controller, and the failed lock
    // then returns before any member is used.
    std::weak_ptr<int> ticket = ticket_;
    const int id = *ticket_;
    auto done = [this, ticket, id](std::optional<std::string> reply) {
        const std::shared_ptr<int> live = ticket.lock();
        // With the counter at 4 for this request, a second start makes it 5; the reply carrying 4
        // stops here and leaves the newer download's flag alone.
        if (!live || *live != id) return;
        downloading_ = false;
        TakeReply(reply);
    };
    if (IsChallenge())
        Service<DailyRecordService>().GetValueChallenge(std::move(done));
    else
        Service<DailyRecordService>().GetValueMissions(std::move(done));
}

void DailyRecordController::TakeReply(const std::optional<std::string>& reply) {
    const bool isNew = IsChallenge() ? Modules::newChallenge : Modules::newMissions;
    // A missing reply becomes empty text and goes through the same acceptance check as a real one.
    const std::string text = reply.value_or("");
    const auto record =
        IsChallenge() ? AcceptChallengeReply(text, isNew, Old()) : AcceptMissionReply(text, isNew, Old());
    if (!record) {
        HandleFailLoad();
        return;
    }
    New() = *record;
    Show(textNoContent, false);
    Show(parentContent, true);
    SetValueContent(*record);
    SetCaption(false);
    state = State::offer;
    // The offer is fully set up first; an automatic take then turns it into the record in play.
    if (AutoGet()) GetNewRecord();
}

void DailyRecordController::GetNewRecord() {
    SetCaption(true);
    // The copy comes before the save, so that what is stored is the record just taken.
    Use() = New();
    SaveUse();
    ResetRecord();
    // One automatic take is enough: with the flag off, a later reply waits for the button.
    AutoGet() = false;
    state = State::inPlay;
}

void DailyRecordController::ButtonApplyCancelClick() {
    if (!Modules::audioButton.empty()) ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
    // Tested before the empty state, because the same button drops a record in play and takes an
    // offered one.
    if (captionCancel) {
        SetCaption(false);
        Use().clear();
        SaveUse();
        StartDownload();
        return;
    }
    GameObject* none = textNoContent.Get();
    // With nothing to take, the button works as the close button.
    if (state == State::empty || (none && none->activeSelf())) {
        ButtonCloseClick();
        return;
    }
    GetNewRecord();
}

void DailyRecordController::ButtonCloseClick() {
    // Saving comes before the dialog is looked up, so it happens even when that node is gone.
    SaveUse();
    if (!Modules::audioButton.empty()) ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
    GameObject* box = messageBox.Get();
    if (!box) return;
    // With an animation table the trigger starts the closing; without one the box is hidden at
    // once.
    if (auto* a = box->GetComponent<platform::Animator>(); a && a->table())
        a->SetTrigger("TriClose");
    else
        box->SetActive(false);
}

namespace {
// Rewrites the references in place for either controller. A node reference added to the base class
// has to join this list, or it keeps its old target.
template <class C>
void RemapAll(C& c, const platform::RemapTable& remap) {
    for (platform::ObjectRef* r :
         {&c.messageBox, &c.parentContent, &c.textNoContent, &c.textApplyCancel, &c.imageButApplyCancel,
          &c.iconRequire, &c.numRequire, &c.iconResult, &c.numResult, &c.textValueText})
        *r = remap.Remap(*r);
}
}  // namespace

void MissionsController::RemapRefs(const platform::RemapTable& remap) {
    RemapAll(*this, remap);
}
// Null before a controller wakes and after the current one is destroyed; if several wake, the
// latest is returned.
MissionsController* MissionsController::Find() {
    return instance_;
}
std::span<const platform::NamedOp> MissionsController::NamedOps() const {
    // Static, so the returned span stays valid after the call.
    static const platform::NamedOp ops[] = {ZT_OP(MissionsController, ButtonApplyCancelClick),
                                            ZT_OP(MissionsController, ButtonCloseClick)};
    return ops;
}

void ChallengeController::RemapRefs(const platform::RemapTable& remap) {
    RemapAll(*this, remap);
}
ChallengeController* ChallengeController::Find() {
    return instance_;
}
std::span<const platform::NamedOp> ChallengeController::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(ChallengeController, ButtonApplyCancelClick),
                                            ZT_OP(ChallengeController, ButtonCloseClick)};
    return ops;
}

void DailyRecordBackKey::Update() {
    if (!engine().input().KeyDown(platform::Key::Escape)) return;
    // The casts give both branches the common base type that the conditional needs.
    DailyRecordController* c = challenge ? static_cast<DailyRecordController*>(ChallengeController::Find())
                                         : static_cast<DailyRecordController*>(MissionsController::Find());
    // Uses the close button's own path, so the back key saves as well.
    if (c) c->ButtonCloseClick();
}

}  // namespace zentharo
