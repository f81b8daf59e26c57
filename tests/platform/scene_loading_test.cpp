// Scene loading by name: the change happens at the end of the frame that asked for it; every
// root goes but the kept ones, with their scheduled operations; the new scene's builder runs once.
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace zentharo::test {
namespace {

TEST(SceneLoading, OnlyKeptObjectsLiveOnAndTheBuilderRunsAtTheEndOfTheFrame) {
    platform::Engine engine;
    std::vector<std::string> journal;
    int built = 0;
    engine.scenes().Register("Next", [&](platform::Engine& e) {
        ++built;
        e.scene().CreateObject("NextRoot");
    });
    platform::GameObject* kept = engine.scene().CreateObject("Pool");
    platform::ObjectRef keptChild(engine.scene().CreateObject("Instance", kept));
    platform::ObjectRef gone(engine.scene().CreateObject("Page"));
    auto* r = gone->AddComponent<Recorder>(&journal, "page");
    r->Invoke("Ping", 0.5f);
    engine.scenes().Keep(kept);
    EXPECT_FALSE(engine.scenes().Load("Nowhere"));
    ASSERT_TRUE(engine.scenes().Load("Next"));
    EXPECT_EQ(built, 0);
    engine.Frame(1.0 / 60);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(engine.scenes().current(), "Next");
    EXPECT_FALSE(gone);
    EXPECT_TRUE(keptChild);
    EXPECT_NE(engine.scene().FindAny("NextRoot"), nullptr);
    for (int i = 0; i < 60; ++i) engine.Frame(1.0 / 60);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "page:Ping"), 0);
    EXPECT_EQ(built, 1);
    engine.ResetWorld();
}

}  // namespace
}  // namespace zentharo::test
