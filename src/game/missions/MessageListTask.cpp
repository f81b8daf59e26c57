/*
 * Drives the task dialog through two panels, an overview of page icons and a list of one page's
 * tasks. Opening fills the overview, a page icon hands its index to the dialog, and the dialog
 * fills the rows before it swaps the panels. A skip button works on its own slot of the current
 * page. Progress lives in TaskData and is read again at these steps, while listShown records which
 * panel is up so that closing knows how far to go back. Objects or labels that are not there are
 * passed over.
 */
#include "game/missions/MessageListTask.h"

#include <fmt/format.h>

#include "game/lang/LangText.h"
#include "game/missions/TaskData.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace zentharo {

using platform::GameObject;

namespace {

void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

platform::Label* LabelOf(GameObject* o) {
    return o ? o->GetComponent<platform::Label>() : nullptr;
}

void SetText(GameObject* o, const std::string& text) {
    if (platform::Label* l = LabelOf(o)) l->text = text;
}

void PlayButtonSound() {
    if (!Modules::audioButton.empty()) ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
}

}  // namespace

void MessageListTask::StartShowMessage() {
    SetText(textTitle.Get(), lang::LangText("taskTitle"));
    SetText(textNote.Get(), lang::LangText("taskNote"));
    Show(overview.Get(), true);
    Show(list.Get(), false);
    listShown = false;
    for (size_t page = 0; page < pageIcons.size(); ++page) {
        GameObject* icon = pageIcons[page].Get();
        if (!icon) continue;
        const int p = static_cast<int>(page);
        // With pageTask 3, icons 0 to 2 get the tick and icons from 4 on get the lock; icon 3
        // shows neither, which marks the page in progress.
        Show(icon->FindPath("Tick"), p < TaskData::pageTask);
        Show(icon->FindPath("Lock"), p > TaskData::pageTask);
    }
}

void MessageListTask::ClickShowList(int page) {
    // Locked pages do not open: with pageTask 3, pages 0 to 3 pass, and 4 leaves the panels as
    // they are.
    if (page < 0 || page > TaskData::pageTask) return;
    const std::string suffix = page >= TaskData::maxPage
                                   ? std::string(" (<color=red>Can't skip</color>)")
                                   : fmt::format(" ({} diamonds to skip)", TaskData::diamondSkip);
    TaskData::pageTaskShow = page;
    for (size_t slot = 0; slot < rows.size(); ++slot) {
        GameObject* row = rows[slot].Get();
        if (!row) continue;
        // Task numbers run on across pages: with ten slots, page 2 and slot 4 give task 24, shown
        // to the player as number 5.
        const int task = page * TaskData::kSlots + static_cast<int>(slot);
        // listTask is indexed by slot alone and describes the current page, so an earlier page
        // counts as done without reading it.
        const bool done = page < TaskData::pageTask || TaskData::listTask[slot] != 0;
        Show(row->FindPath("Tick"), done);
        Show(row->FindPath("Number"), !done);
        SetText(row->FindPath("Number"), std::to_string(slot + 1));
        SetText(row->FindPath("Text"), done ? TaskData::TaskText(task) : TaskData::TaskText(task) + suffix);
    }
    Show(overview.Get(), false);
    Show(list.Get(), true);
    listShown = true;
}

void MessageListTask::ButtonCloseMessage() {
    PlayButtonSound();
    if (listShown) {
        Show(list.Get(), false);
        Show(overview.Get(), true);
        listShown = false;
        return;
    }
    // With an animator and its table only the trigger is set here and the object stays active;
    // otherwise the dialog is switched off at once.
    if (auto* a = gameObject().GetComponent<platform::Animator>(); a && a->table())
        a->SetTrigger("TriClose");
    else
        gameObject().SetActive(false);
}

void MessageListTask::Update() {
    // Escape takes the same path as the close button, so from the list it takes two presses to
    // leave the dialog.
    if (engine().input().KeyDown(platform::Key::Escape)) ButtonCloseMessage();
}

void MessageListTask::RemapRefs(const platform::RemapTable& remap) {
    for (platform::ObjectRef* r : {&textTitle, &textNote, &overview, &list}) *r = remap.Remap(*r);
    for (auto& r : pageIcons) r = remap.Remap(r);
    for (auto& r : rows) r = remap.Remap(r);
}

std::span<const platform::NamedOp> MessageListTask::NamedOps() const {
    // Static because the returned span only points at the array, which must outlive the call.
    static const platform::NamedOp ops[] = {ZT_OP(MessageListTask, ButtonCloseMessage)};
    return ops;
}

void ButtonPageTask::ClickPage() {
    if (GameObject* d = dialog.Get())
        if (auto* m = d->GetComponent<MessageListTask>()) m->ClickShowList(indexPage);
}

std::span<const platform::NamedOp> ButtonPageTask::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(ButtonPageTask, ClickPage)};
    return ops;
}

void ButtonSkipTask::SetEnabled(bool on) {
    if (auto* b = gameObject().GetComponent<platform::Button>()) b->interactable = on;
    if (auto* p = gameObject().GetComponent<platform::Picture>())
        p->color = on ? colorButEnable : colorButDisable;
}

void ButtonSkipTask::OnEnable() {
    // A restore still pending from an earlier "Not enough DIAMOND" would otherwise overwrite the
    // text that ClickShowList has since put in the row.
    CancelInvoke("SetNormalText");
    if (platform::Label* l = LabelOf(textDetail.Get())) l->color = colorTextOrigin;
    SetText(gameObject().FindPath("Text"), lang::LangText("taskButSkip"));
    indexTask = TaskData::pageTask * TaskData::kSlots + indexBut;
    SetEnabled(TaskData::CanSkip(indexBut));
}

void ButtonSkipTask::ClickSkipTask() {
    if (!TaskData::CanSkip(indexBut)) return;
    if (Modules::totalCoin < TaskData::diamondSkip) {
        if (platform::Label* l = LabelOf(textDetail.Get())) {
            l->text = "Not enough DIAMOND";
            l->color = colorNotEnough;
        }
        CancelInvoke("SetNormalText");
        // Cancelling first makes repeated clicks restart the two seconds instead of queueing
        // several restores.
        Invoke("SetNormalText", 2);
        return;
    }
    indexTask = TaskData::pageTask * TaskData::kSlots + indexBut;
    // The number is fixed before SkipTask changes the progress, so the text written below is that
    // of the task clicked.
    const int task = indexTask;
    if (!TaskData::SkipTask(indexBut)) return;
    SetText(textDetail.Get(), TaskData::TaskText(task));
    Show(number.Get(), false);
    Show(tick.Get(), true);
    SetEnabled(false);
}

void ButtonSkipTask::SetNormalText() {
    if (platform::Label* l = LabelOf(textDetail.Get())) {
        l->text =
            fmt::format("{} ({} diamonds to skip)", TaskData::TaskText(indexTask), TaskData::diamondSkip);
        l->color = colorTextOrigin;
    }
}

void ButtonSkipTask::RemapRefs(const platform::RemapTable& remap) {
    for (platform::ObjectRef* r : {&textDetail, &number, &tick}) *r = remap.Remap(*r);
}

std::span<const platform::NamedOp> ButtonSkipTask::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(ButtonSkipTask, ClickSkipTask),
                                            ZT_OP(ButtonSkipTask, SetNormalText)};
    return ops;
}

}  // namespace zentharo
