#pragma once
// The task pages: 160 tasks in 16 pages of 10, one page open at a time. The parts of the game where
// the counted events happen report them through the four counting operations; a page whose ten
// slots are done opens the next one and grants a scratch card. Everything here is static: the
// game resets it when it launches (ResetStatics) and loads the saved page at the end of the
// profile load (LoadDataTask).
#include <string>
#include <vector>

#include "game/missions/TaskCatalogue.h"
#include "platform/reflect/Reflect.h"

namespace zentharo {

class TaskData {
  public:
    static constexpr int kSlots = 10;
    static constexpr int kTaskCount = TaskCatalogue::kTaskCount;
    // The tasks the skip's coins count for as coins spent.
    static constexpr int kSpendTasks[] = {53, 64, 94, 124, 135, 156};

    static inline int pageTask = 0;
    static inline int pageTaskShow = 0;
    static inline std::vector<int> listTask = std::vector<int>(kSlots, 0);
    static inline int maxPage = 15;
    static inline std::vector<float> countVar = std::vector<float>(kTaskCount, 0.0f);
    static inline float countTimeStay = 0;
    static inline float countTimeRun = 0;
    static inline int diamondSkip = 5000;
    // The latest task finished while the main screen was not shown; -1 none. Every such task
    // waits in waitingTasks, every such page in newTaskPage (a count: two pages give two cards).
    static inline int newTaskDone = -1;
    static inline std::vector<int> waitingTasks;
    static inline int newTaskPage = 0;

    static void ResetStatics();
    // The catalogue the counting rules and the texts read; its errors go to the log.
    static void SetCatalogue(TaskCatalogue catalogue);
    static const TaskCatalogue& Catalogue();

    static bool CheckTaskDone(int index);
    static void HandleTask(int indexTask, float numX, float maxValue, float minValue);
    static void HandleTaskStay(int indexTask, float numX, float maxValue);
    static void HandleTaskLess(int indexTask, float numX, float minValue);
    static void HandleTaskSave(int indexTask, float numX, float maxValue, float minValue);
    static void UpdateTaskDone(int indexTask);
    static void ResetOneRun();

    static void SaveTaskData();
    static void SaveTaskValue(int indexTask);
    static void LoadDataTask();

    // The task's English text, or "Task N" when the catalogue lacks it.
    static std::string TaskText(int indexTask);
    // The skip of the task in slot indexBut of the current page: false (and nothing changes)
    // when the coins are short or the slot cannot be skipped.
    static bool CanSkip(int indexBut);
    static bool SkipTask(int indexBut);

    // The waiting banners and page rewards, handed over once the main screen shows again.
    static int TakeNewTaskDone();
    static bool TakeNewTaskPage();

    // The main screen's state as the completion reads it: shown, and its in-run interface shown.
    static bool MainScreenActive();
    static bool MainScreenRunShown();

    ZT_REFLECT(TaskData, ZT_FIELD(pageTask), ZT_FIELD(pageTaskShow), ZT_READ(listTask), ZT_READ(maxPage),
               ZT_READ(countVar), ZT_FIELD(countTimeStay), ZT_FIELD(countTimeRun), ZT_FIELD(diamondSkip),
               ZT_READ(newTaskDone), ZT_READ(newTaskPage), ZT_CALL(CheckTaskDone), ZT_CALL(HandleTask),
               ZT_CALL(HandleTaskStay), ZT_CALL(HandleTaskLess), ZT_CALL(HandleTaskSave),
               ZT_CALL(UpdateTaskDone), ZT_CALL(ResetOneRun), ZT_CALL(LoadDataTask), ZT_CALL(SaveTaskData),
               ZT_CALL(SkipTask))

  private:
    // A report whose target is not the catalogue's is logged once per task.
    static void CheckTarget(int indexTask, float target);
    static void Complete(int indexTask);
};

}  // namespace zentharo
