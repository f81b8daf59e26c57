/*
 * Counts task reports for the open page of ten and carries a met target through to its
 * consequences. The handlers add to a count or compare a value, and a met target goes to
 * UpdateTaskDone, which marks the slot, announces it and opens the next page once no slot is left
 * at 0. A task number is page * 10 + slot, and tasks of other pages read as done. The state is
 * static and shared, so ResetStatics comes first, and SetCatalogue must precede LoadDataTask,
 * which takes the kept tasks from the catalogue. Results that cannot be shown yet wait for the
 * Take calls.
 */
#include "game/missions/TaskData.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/flow/ModulesFlow.h"
#include "game/flow/PageMainGame.h"
#include "game/lang/AllLanguages.h"
#include "game/lang/LangText.h"
#include "game/missions/MessageTaskController.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "platform/Engine.h"

namespace zentharo {

namespace {

TaskCatalogue& CatalogueStore() {
    static TaskCatalogue catalogue;
    return catalogue;
}

// Cleared by ResetStatics and not by SetCatalogue, so a mismatch already logged stays quiet even
// after the catalogue is replaced.
std::array<bool, TaskData::kTaskCount>& TargetLogged() {
    static std::array<bool, TaskData::kTaskCount> logged{};
    return logged;
}

bool Valid(int task) {
    return task >= 0 && task < TaskData::kTaskCount;
}

// Without an engine there is no log, and the line is dropped.
void LogError(const std::string& line) {
    if (platform::Engine* e = Modules::engine()) e->log().Error(line);
}

// A stored whole number: digits only (an optional leading "-"), else the fallback.
int StoredInt(const std::string& text, int fallback) {
    const size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    // Nine digits at most, so that the value fits a 32-bit int: "999999999" is read, "1234567890"
    // gives the fallback. An empty text or a lone "-" gives it too.
    if (text.size() == start || text.size() - start > 9) return fallback;
    if (text.find_first_not_of("0123456789", start) != std::string::npos) return fallback;
    return Modules::IntParseFast(text);
}

std::string SaveKeyOf(int task) {
    return fmt::format("SaveTask{}", task);
}

}  // namespace

void TaskData::ResetStatics() {
    pageTask = 0;
    pageTaskShow = 0;
    listTask.assign(kSlots, 0);
    // The index of the last page, counted from 0: pages 0 to 15 of ten slots hold tasks 0 to 159.
    maxPage = 15;
    countVar.assign(kTaskCount, 0.0f);
    countTimeStay = 0;
    countTimeRun = 0;
    diamondSkip = 5000;
    newTaskDone = -1;
    waitingTasks.clear();
    newTaskPage = 0;
    TargetLogged().fill(false);
}

void TaskData::SetCatalogue(TaskCatalogue catalogue) {
    // The errors are logged before the move, which takes them out of the parameter.
    for (const std::string& line : catalogue.errors) LogError(line);
    CatalogueStore() = std::move(catalogue);
}

const TaskCatalogue& TaskData::Catalogue() {
    return CatalogueStore();
}

// Only logs: the handlers go on with the target they were given, whatever the catalogue says.
// Tasks the catalogue lacks are not checked.
void TaskData::CheckTarget(int indexTask, float target) {
    const TaskEntry* entry = Catalogue().Find(indexTask);
    if (!entry || entry->target == target || TargetLogged()[static_cast<size_t>(indexTask)]) return;
    TargetLogged()[static_cast<size_t>(indexTask)] = true;
    LogError(fmt::format("task {}: reported with target {}, the catalogue says {}", indexTask, target,
                         entry->target));
}

bool TaskData::CheckTaskDone(int index) {
    // An out-of-range task or one of another page answers true, which makes the handlers leave it
    // alone. With pageTask 2, task 23 reads slot 3, while task 35 belongs to page 3 and counts as
    // done.
    if (!Valid(index) || index / kSlots != pageTask) return true;
    return listTask[static_cast<size_t>(index % kSlots)] != 0;
}

void TaskData::HandleTask(int indexTask, float numX, float maxValue, float minValue) {
    if (!Valid(indexTask)) return;
    CheckTarget(indexTask, maxValue);
    if (CheckTaskDone(indexTask)) return;
    float& v = countVar[static_cast<size_t>(indexTask)];
    // The count carries over between reports: with target 3, three reports of 1 complete the task
    // on the third. A negative amount lowers the count, but not below minValue.
    v += numX;
    if (v < minValue) v = minValue;
    if (v < maxValue) return;
    UpdateTaskDone(indexTask);
}

void TaskData::HandleTaskStay(int indexTask, float numX, float maxValue) {
    if (!Valid(indexTask)) return;
    CheckTarget(indexTask, maxValue);
    // Compares the reported value itself and leaves countVar untouched; a value equal to the
    // target completes the task.
    if (numX < maxValue || CheckTaskDone(indexTask)) return;
    UpdateTaskDone(indexTask);
}

void TaskData::HandleTaskLess(int indexTask, float numX, float minValue) {
    if (!Valid(indexTask)) return;
    CheckTarget(indexTask, minValue);
    // The reverse of HandleTaskStay: a value at or below the target completes the task, so with
    // target 5 a report of 5 does and 6 does not.
    if (numX > minValue || CheckTaskDone(indexTask)) return;
    UpdateTaskDone(indexTask);
}

void TaskData::HandleTaskSave(int indexTask, float numX, float maxValue, float minValue) {
    if (!Valid(indexTask)) return;
    HandleTask(indexTask, numX, maxValue, minValue);
    // Saved after counting, so the stored number includes this report.
    SaveTaskValue(indexTask);
}

void TaskData::UpdateTaskDone(int indexTask) {
    // A done task (or one of another page) stays as it is: a late completion must never mark the
    // same slot of the page that opened meanwhile.
    if (CheckTaskDone(indexTask)) return;
    listTask[static_cast<size_t>(indexTask % kSlots)] = 1;
    if (!Modules::audioTaskDone.empty()) ModulesSound::PlayAudioClipFree(Modules::audioTaskDone, false);
    // The banner needs the in-run interface; otherwise the task queues until TakeNewTaskDone
    // fetches it.
    if (MainScreenRunShown()) {
        MessageTaskController::ShowFor(indexTask);
    } else {
        newTaskDone = indexTask;
        waitingTasks.push_back(indexTask);
    }
    if (std::find(listTask.begin(), listTask.end(), 0) != listTask.end()) {
        SaveTaskData();
        return;
    }
    // On the last page min keeps pageTask at 15, and its slots start again at 0.
    pageTask = std::min(pageTask + 1, maxPage);
    listTask.assign(kSlots, 0);
    // Saved after both page and list have changed, so the stored pair belongs together.
    SaveTaskData();
    // This asks only for the main screen, not for its in-run interface, so the card can be granted
    // at once while the banner above still waits.
    if (MainScreenActive())
        ModulesFlow::BonusMissionsChallenge(6, lang::LangText("taskTitleBonus"), 1, platform::Vec3(0), true);
    else
        ++newTaskPage;
}

// Clears the run time and the counts of the open page's run tasks. Other kinds keep their counts,
// and countTimeStay is left to its own reset.
void TaskData::ResetOneRun() {
    countTimeRun = 0;
    const TaskCatalogue& c = Catalogue();
    for (int slot = 0; slot < kSlots; ++slot) {
        const int task = pageTask * kSlots + slot;
        const TaskEntry* entry = c.Find(task);
        if (entry && entry->kind == TaskKind::run) countVar[static_cast<size_t>(task)] = 0;
    }
}

void TaskData::SaveTaskData() {
    SaveLoadData::SaveData("SaveTaskPage", std::to_string(pageTask), true);
    std::string list;
    for (int i = 0; i < kSlots; ++i)
        list += (i ? ";" : "") + std::to_string(listTask[static_cast<size_t>(i)]);
    SaveLoadData::SaveData("SaveTaskList", list, true);
}

void TaskData::SaveTaskValue(int indexTask) {
    if (!Valid(indexTask)) return;
    // Counts are whole numbers; written like "3".
    const long long v = std::llround(countVar[static_cast<size_t>(indexTask)]);
    SaveLoadData::SaveData(SaveKeyOf(indexTask), std::to_string(v), true);
}

void TaskData::LoadDataTask() {
    const std::string page = SaveLoadData::LoadData("SaveTaskPage", true);
    // Clamped so that the page always has tasks: a stored 20 becomes 15, and unreadable text
    // becomes 0.
    pageTask = std::clamp(StoredInt(page.empty() ? "0" : page, 0), 0, maxPage);
    std::string list = SaveLoadData::LoadData("SaveTaskList", true);
    if (list.empty()) list = "0;0;0;0;0;0;0;0;0;0";
    size_t slot = 0, start = 0;
    // Reads at most ten parts. A shorter list such as "1;0;1" sets slots 0 to 2 and leaves the
    // rest as they were.
    while (slot < static_cast<size_t>(kSlots)) {
        const size_t end = list.find(';', start);
        const std::string part =
            list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        listTask[slot] = StoredInt(part, 0) != 0 ? 1 : 0;
        ++slot;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    for (const TaskEntry& e : Catalogue().entries) {
        // Entries that were never filled have task -1 and would index outside countVar. Only kept
        // tasks have their counts restored.
        if (e.task < 0 || e.kind != TaskKind::kept) continue;
        const std::string saved = SaveLoadData::LoadData(SaveKeyOf(e.task), true);
        countVar[static_cast<size_t>(e.task)] =
            static_cast<float>(std::max(StoredInt(saved.empty() ? "0" : saved, 0), 0));
    }
}

std::string TaskData::TaskText(int indexTask) {
    // The language's text; the catalogue's English where the tables have none.
    if (indexTask >= 0)
        if (const std::string& text =
                lang::LanguageTask::Content(static_cast<size_t>(indexTask), lang::CurrentLanguage());
            !text.empty())
            return text;
    if (const TaskEntry* e = Catalogue().Find(indexTask)) return e->text;
    return fmt::format("Task {}", indexTask);
}

// The button gives only a slot, so the shown page must be the open one, or the skip would hit
// another task. Pages from maxPage on cannot be skipped.
bool TaskData::CanSkip(int indexBut) {
    if (indexBut < 0 || indexBut >= kSlots || pageTaskShow >= maxPage || pageTaskShow != pageTask)
        return false;
    return listTask[static_cast<size_t>(indexBut)] == 0;
}

bool TaskData::SkipTask(int indexBut) {
    if (!CanSkip(indexBut) || Modules::totalCoin < diamondSkip) return false;
    // Worked out before UpdateTaskDone, which may advance pageTask.
    const int task = pageTask * kSlots + indexBut;
    // The task is done before the spend is counted, so the spend can finish tasks of this page
    // only; on the page the skip opens it counts as any other spend.
    UpdateTaskDone(task);
    // Paired by position with kSpendTasks, so task 94 gets 2000000. Both arrays must keep the same
    // length and order.
    static constexpr float kSpendTargets[] = {50000, 80000, 2000000, 400000, 800000, 900000};
    for (size_t i = 0; i < std::size(kSpendTasks); ++i)
        HandleTask(kSpendTasks[i], static_cast<float>(diamondSkip), kSpendTargets[i], 0);
    Modules::totalCoin -= diamondSkip;
    Modules::SaveCoin();
    return true;
}

// Hands over the oldest task first. With 12 and 15 waiting, the first call returns 12 and leaves
// newTaskDone at 15; the second returns 15 and sets it to -1.
int TaskData::TakeNewTaskDone() {
    if (waitingTasks.empty()) return -1;
    const int t = waitingTasks.front();
    waitingTasks.erase(waitingTasks.begin());
    newTaskDone = waitingTasks.empty() ? -1 : waitingTasks.back();
    return t;
}

bool TaskData::TakeNewTaskPage() {
    if (newTaskPage <= 0) return false;
    --newTaskPage;
    return true;
}

bool TaskData::MainScreenActive() {
    platform::GameObject* main = Modules::containMainGame.Get();
    return main && main->activeInHierarchy();
}

bool TaskData::MainScreenRunShown() {
    if (!MainScreenActive()) return false;
    PageMainGame* page = PageMainGame::Find();
    platform::GameObject* play = page ? page->containUIPlay.Get() : nullptr;
    return play && play->activeInHierarchy();
}

}  // namespace zentharo
