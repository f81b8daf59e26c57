// The seams between the game's parts: a call nobody answers is one warning naming it, once; a wired
// owner gets the calls; a launch starts from "nobody answers" again and the game wires its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/app/Game.h"
#include "game/run/RunServices.h"
#include "game/services/Service.h"
#include "game/state/Modules.h"
#include "game/world/WorldServices.h"
#include "platform/Engine.h"

namespace zentharo {
namespace {

// The base class is itself the answer of an unwired seam: it reports the call by name and returns
// a neutral value. An owner derives from it and overrides the call.
class ProbeService {
  public:
    virtual ~ProbeService() = default;
    virtual int Answer(int) {
        Unbuilt("ProbeService.Answer");
        return -1;
    }
};

// Doubles the question, so its answers cannot be mistaken for the neutral -1, and counts calls to
// show whether it was reached.
class ProbeOwner final : public ProbeService {
  public:
    int calls = 0;
    int Answer(int question) override {
        ++calls;
        return question * 2;
    }
};

// Counts the log lines that contain the text anywhere, so whatever else a line holds does not
// matter.
int CountLines(const platform::Log& log, const std::string& text) {
    const auto& lines = log.Lines();
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

class ServiceSeams : public ::testing::Test {
  protected:
    platform::Engine engine;
    // Wired services are global and outlive a test, so both ends of each test clear them. The
    // engine is bound so that warnings reach the log the tests read, and unbound before this
    // member is destroyed.
    void SetUp() override {
        ResetServices();
        Modules::BindEngine(&engine);
    }
    void TearDown() override {
        ResetServices();
        Modules::BindEngine(nullptr);
    }
};

TEST_F(ServiceSeams, ACallNobodyAnswersIsOneWarningNamingItAndTheNeutralValue) {
    EXPECT_FALSE(ServiceSlot<ProbeService>::Wired());
    EXPECT_EQ(Service<ProbeService>().Answer(3), -1);
    // A different argument still adds no second warning: the count below stays at 1 for the two
    // calls.
    EXPECT_EQ(Service<ProbeService>().Answer(4), -1);
    EXPECT_EQ(CountLines(engine.log(), "ProbeService.Answer: not built, the call does nothing"), 1);
}

TEST_F(ServiceSeams, TheWiredOwnerAnswersUntilTheServicesAreReset) {
    ProbeOwner owner;
    WireService<ProbeService>(&owner);
    EXPECT_EQ(Service<ProbeService>().Answer(21), 42);
    EXPECT_EQ(owner.calls, 1);
    EXPECT_EQ(CountLines(engine.log(), "ProbeService.Answer"), 0);

    ResetServices();
    // The owner still exists here but must no longer be reached: the answer falls back to -1 and
    // its count stays at 1.
    EXPECT_EQ(Service<ProbeService>().Answer(21), -1);
    EXPECT_EQ(owner.calls, 1);
}

TEST_F(ServiceSeams, TheGameWiresTheMainScreensSideWhenItLaunches) {
    ProbeOwner stale;
    // Wired on purpose before the launch, so that the check fails if Launch only adds its own
    // services without clearing the old ones.
    WireService<ProbeService>(&stale);
    Game game(GameOptions{});
    game.Launch();
    EXPECT_FALSE(ServiceSlot<ProbeService>::Wired()) << "a launch starts from nobody answering";
    EXPECT_TRUE(ServiceSlot<RunFlowService>::Wired());
    EXPECT_TRUE(ServiceSlot<RewardService>::Wired());
}

}  // namespace
}  // namespace zentharo
