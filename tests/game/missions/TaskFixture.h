#pragma once
// The task list over a small real engine: the shared record bound to it, the statics fresh and
// the catalogue of content/ loaded.
#include <gtest/gtest.h>

#include "game/missions/TaskData.h"
#include "game/state/Modules.h"
#include "support/EngineFixture.h"

namespace zentharo::test {

class TaskTest : public EngineTest {
  protected:
    void SetUp() override {
        Modules::ResetToInitialValues();
        Modules::BindEngine(&engine);
        TaskData::ResetStatics();
        TaskData::SetCatalogue(LoadTaskCatalogue(ZENTHARO_CONTENT_DIR));
    }
    void TearDown() override {
        Modules::BindEngine(nullptr);
        EngineTest::TearDown();
    }
    static void DoneExcept(int page, int openSlot) {
        TaskData::pageTask = page;
        TaskData::listTask.assign(TaskData::kSlots, 1);
        if (openSlot >= 0) TaskData::listTask[static_cast<size_t>(openSlot)] = 0;
    }
};

}  // namespace zentharo::test
