#pragma once
// The real game with its reward pages: helpers reach the wheel, the scratch card and the mystery
// box controllers, and play each page the way a player does (a tap on the wheel and the wait for
// its stop, the quick scratch, a tap on the box and the wait for its prize).
#include <string>
#include <vector>

#include "../../flow/support/MainSceneFixture.h"
#include "game/rewards/FreeRewards.h"
#include "game/rewards/PageOpenMysteryBox.h"
#include "game/rewards/PageScratchCard.h"
#include "game/rewards/PageSpinWheel.h"
#include "game/rewards/ScratchCover.h"
#include "platform/time/Clock.h"

namespace zentharo::test {

class RewardPagesTest : public MainSceneTest {
  protected:
    static bool Shown(const platform::ObjectRef& ref) { return ref && ref->activeInHierarchy(); }
    template <class Page>
    static Page& Controller(const platform::ObjectRef& root) {
        Page* page = root ? root->FindPath("MainCamera")->GetComponent<Page>() : nullptr;
        EXPECT_NE(page, nullptr);
        return *page;
    }
    PageSpinWheel& Wheel() { return Controller<PageSpinWheel>(Modules::containWheelSpin); }
    PageScratchCard& Card() { return Controller<PageScratchCard>(Modules::containScratchCard); }
    PageOpenMysteryBox& Box() { return Controller<PageOpenMysteryBox>(Modules::containOpenBox); }
    platform::FakeClock& Clock() { return static_cast<platform::FakeClock&>(engine().clock()); }

    // Opens a page as the chain opens it.
    void Open(const platform::ObjectRef& root) {
        root->SetActive(true);
        root->FindPath("MainCamera")->SendMessage("CallStart");
        Tick(1);
    }
    // A press held for `hold` seconds, then released; frames until the wheel stops and its prize
    // is granted. Returns the seconds the wheel turned.
    double SpinOnce(double hold = 0) {
        PageSpinWheel& w = Wheel();
        w.ButtonDown();
        for (int i = 0; i < static_cast<int>(hold * 60 + 0.5); ++i) Tick(1);
        w.ButtonUp();
        const double start = engine().time().time();
        for (int i = 0; i < 60 * 40 && w.spinning; ++i) Tick(1);
        const double turned = engine().time().time() - start;
        Tick(1);  // the prize on the frame after the stop
        return turned;
    }
    // Every sector of the wheel gives this prize.
    void WheelGives(int32_t code) { Wheel().prize.assign(12, code); }
    // The card's prize is this row and amount.
    void CardIs(int32_t row, int32_t amount) {
        Card().indexBonus = row;
        Card().valueBonus = amount;
    }
    // A tap on the box, then its prize.
    void OpenBoxOnce() {
        Box().TapScene();
        TickSeconds(1.1);
    }
};

}  // namespace zentharo::test
