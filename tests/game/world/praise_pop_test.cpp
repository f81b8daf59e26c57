// Praise texts pop: a shown praise text grows past its size and settles, holds, and has faded by
// the end of its life; the start-of-run praise shows its text only after its delay.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/flow/FlowWiring.h"
#include "game/run/RunServices.h"
#include "game/services/Service.h"
#include "game/state/Modules.h"
#include "game/world/TextPop.h"
#include "game/world/score/TerrainScore.h"
#include "platform/ui/Label.h"
#include "support/EngineFixture.h"

namespace zentharo::test {
namespace {

using platform::GameObject;

// Works on the global Modules state, so it resets that state before binding the engine. The
// templates stand under an inactive parent, which keeps them inactive in the scene while copies of
// them play under parentTextEffect.
class PraisePop : public EngineTest {
  protected:
    PraisePop() {
        Modules::ResetToInitialValues();
        Modules::BindEngine(&engine);
        Modules::parentTextEffect = scene().CreateObject("ParentTextEffect");
        templates = scene().CreateObject("Templates");
        templates->SetActive(false);
    }
    ~PraisePop() override {
        // This body runs before the base fixture is torn down, so the services are dropped and the
        // engine unbound while the engine still exists.
        ResetServices();
        Modules::BindEngine(nullptr);
    }
    // Size 40 is the resting size that the pop is measured against in the tests.
    GameObject* Template(const char* name) {
        GameObject* t = scene().CreateObject(name, templates);
        auto* label = t->AddComponent<platform::Label>();
        label->text = name;
        label->fontSize = 40;
        t->AddComponent<PraiseText>();
        t->AddComponent<TextPop>();
        return t;
    }
    // Gives null when nothing is shown. The tests call it again after each Tick, because a text
    // may have gone in the meantime.
    static platform::Label* Shown() {
        GameObject* parent = Modules::parentTextEffect.Get();
        return parent && parent->childCount() ? parent->child(0)->GetComponent<platform::Label>() : nullptr;
    }
    GameObject* templates = nullptr;
};

TEST_F(PraisePop, AShownPraiseGrowsPastItsSizeSettlesAndFadesBeforeItGoes) {
    GameObject* good = Template("GOOD!");
    GameObject* copy = scene().Instantiate(*good, Modules::parentTextEffect.Get(), false);
    copy->SetActive(true);
    auto* label = copy->GetComponent<platform::Label>();
    EXPECT_LT(label->fontSize, 40) << "it starts small";
    int largest = 0;
    for (int i = 0; i < 20; ++i) {
        Tick(1);
        largest = std::max(largest, label->fontSize);
    }
    EXPECT_GT(largest, 40) << "and grows past its size";
    EXPECT_EQ(label->fontSize, 40) << "then settles on it";
    EXPECT_FLOAT_EQ(label->color.w, 1);
    // With the 20 frames above this makes 82 frames, 82 / 60 = 1.37 s, late in the life but before
    // its end, so the label can still be read.
    Tick(62);  // 1.37 s
    EXPECT_LT(label->color.w, 0.5f) << "fading before its 1.5 s are up";
    EXPECT_EQ(good->GetComponent<platform::Label>()->fontSize, 40) << "the template is left as it was";
}

TEST_F(PraisePop, TheStartPraiseShowsItsTextAfterItsDelay) {
    Modules::textStartMove = {platform::ObjectRef(Template("GO!"))};
    WireFlowServices();
    Service<RunFlowService>().ShowStartPraise(1);
    Tick(1);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->text, "GO!");
    // The object is there during the delay and only its alpha hides it, so being present doesn't
    // mean being visible.
    EXPECT_FLOAT_EQ(Shown()->color.w, 0) << "not yet";
    Tick(70);
    ASSERT_NE(Shown(), nullptr) << "its life is counted from when it shows";
    EXPECT_FLOAT_EQ(Shown()->color.w, 1);
}

}  // namespace
}  // namespace zentharo::test
