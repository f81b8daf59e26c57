// The game runs a copy of each character's template; the copy's references must lead into the
// copy, so a roll shrinks the running hero's own box and the ground ray starts on the hero.
#include <gtest/gtest.h>

#include "HeroFixture.h"

namespace zentharo::test {
namespace {

class HeroCopy : public HeroTest {};

TEST_F(HeroCopy, ACopysReferencesLeadIntoTheCopy) {
    MakeGround();
    HeroController& original = MakeHero();
    platform::GameObject* copyRoot = scene().Instantiate(original.gameObject());
    auto* copy = copyRoot->GetComponent<HeroController>();
    ASSERT_NE(copy, nullptr);
    for (const platform::ObjectRef* ref : {&copy->myCollider, &copy->pointCheckRay}) {
        ASSERT_TRUE(ref->Get());
        EXPECT_TRUE(ref->Get()->IsChildOf(copyRoot)) << ref->Get()->Path();
    }
}

TEST_F(HeroCopy, ARollOfTheCopyShrinksItsOwnBox) {
    MakeGround();
    HeroController& original = MakeHero();
    original.gameObject().SetActive(false);  // the template waits inactive, as in the game
    platform::GameObject* copyRoot = scene().Instantiate(original.gameObject());
    copyRoot->SetActive(true);
    hero = copyRoot->GetComponent<HeroController>();
    Modules::mainCharacter = copyRoot;
    Tick(1);
    Modules::statusGame = StatusGame::play;
    hero->ReStart(0);
    Tick(30);
    const float templateHeight = original.myCollider.Get()->localScale().y;
    hero->MoveDown(false);
    Tick(3);
    EXPECT_LT(hero->myCollider.Get()->localScale().y, hero->originScaleY) << "the running hero ducks";
    EXPECT_FLOAT_EQ(original.myCollider.Get()->localScale().y, templateHeight)
        << "the template stays as it was";
}

}  // namespace
}  // namespace zentharo::test
