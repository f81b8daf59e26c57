// What the gear shop shows: the chosen entry's 3D preview (the character alone, or the current
// character on the board, with the jetpack, in the boat) in the pose of its kind, turning; a
// turning thumbnail per list entry, grey until owned; the board and jetpack looks that follow the
// effective gear; one picture record per board; and a layout whose parts never overlap.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/shop/GearPreview.h"
#include "game/shop/PageConstructHero.h"
#include "game/state/Modules.h"
#include "platform/render/ModelView.h"
#include "platform/render/Shape.h"
#include "platform/ui/UiFocus.h"
#include "support/ShopFixture.h"

namespace zentharo::test {
namespace {

using platform::GameObject;

// Open has to come first in each test, since Tab and Choose click controls on the page it shows.
class GearPreview : public ShopTest {
  protected:
    const platform::ObjectRef& Root() { return Modules::containHeroConstruct; }
    // ASSERT_TRUE in a void helper leaves just the helper, not the calling test: a failed click is
    // recorded, and the test goes on to checks that may then fail as a consequence. The same holds
    // for Tab and Choose.
    void Open() {
        ASSERT_TRUE(Click("Menu/Buttons/ButtonHero"));
        Tick(30);
    }
    void Tab(const std::string& button) {
        ASSERT_TRUE(ClickIn(Root(), "Tabs/" + button));
        Tick(30);
    }
    // The code is the three-digit suffix of the entry's name, so 004 clicks Entry004. Unlike Tab,
    // this adds no ticks, so checks right after it read the state as the click left it.
    void Choose(const std::string& code) {
        ASSERT_TRUE(ClickIn(Root(), "List/Content/Entry" + code)) << code;
    }
    // Reads the first Shape found on the object or below it. With no object or no Shape the answer
    // is -1 in each channel, outside the colour range, so a missing model fails a comparison with
    // a real colour instead of crashing the test.
    platform::Vec4 ColourOf(GameObject* o) {
        auto* shape = o ? o->GetComponentInChildren<platform::Shape>(true) : nullptr;
        return shape ? shape->colour : platform::Vec4(-1);
    }
    // Gives the colour of an entry's catalogue model, the expected value for previews and
    // thumbnails. The kind picks the catalogue that is searched. The const_cast is there because
    // ColourOf takes a mutable pointer; it does no more than read.
    platform::Vec4 ModelColour(const Modules::RefList& list, const std::string& id, gear::Kind kind) {
        for (const gear::Entry& e : gear::Catalogue(kind))
            if (e.id == id) return ColourOf(const_cast<GameObject*>(e.model));
        (void)list;
        // An unknown id answers -2, not the -1 of ColourOf, so a missing model and a missing entry
        // cannot compare equal.
        return platform::Vec4(-2);
    }
};

TEST_F(GearPreview, ThePreviewShowsTheChosenEntryInThePoseOfItsTab) {
    struct Case {
        const char* tab;
        const char* code;
        gear::Kind kind;
        const char* clip;
    };
    // Two boards and two jetpacks are listed because the clip depends on the entry as well as on
    // the tab: 006 rides with RunSkis but 013 uses Stand, and 002 flies with Fly but 008 with
    // FlyBroom.
    const Case cases[] = {
        {"ButtonHero", "004", gear::Kind::hero, "Idle"},
        {"ButtonSkis", "006", gear::Kind::skis, "RunSkis"},
        {"ButtonSkis", "013", gear::Kind::skis, "Stand"},  // a hover-type board: another pose
        {"ButtonJetpack", "002", gear::Kind::jetpack, "Fly"},
        {"ButtonJetpack", "008", gear::Kind::jetpack, "FlyBroom"},
        {"ButtonBoat", "005", gear::Kind::boat, "Boat"},
    };
    Open();
    // All the cases run on one open page, so each choice also has to replace what the one before
    // it staged.
    for (const Case& c : cases) {
        Tab(c.tab);
        Choose(c.code);
        GameObject* preview = In(Root(), "Preview");
        auto* view = preview->GetComponent<platform::ModelView>();
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->model.Get(), preview->FindPath("Stage")) << c.tab;
        EXPECT_EQ(view->clip, c.clip) << c.tab << " " << c.code;
        GameObject* hero = preview->FindPath("Stage/Turn/Hero");
        ASSERT_NE(hero, nullptr) << c.tab;
        GameObject* gear = preview->FindPath("Stage/Turn/Gear");
        if (c.kind == gear::Kind::hero) {
            EXPECT_EQ(gear, nullptr);
            EXPECT_EQ(ColourOf(hero), ModelColour(Modules::listHeroUse, c.code, c.kind))
                << "the chosen character";
        } else {
            ASSERT_NE(gear, nullptr) << c.tab;
            EXPECT_EQ(ColourOf(gear), ModelColour(Modules::listSkisUse, c.code, c.kind))
                << c.tab << " " << c.code;
            // On the other tabs the character comes from codeHeroUse, read at the time of the
            // check, while the choice made in the list shows in Gear.
            EXPECT_EQ(ColourOf(hero),
                      ModelColour(Modules::listHeroUse, Modules::codeHeroUse, gear::Kind::hero))
                << "the current character wears it";
        }
        EXPECT_GT(glm::length(view->eye - view->target), 0.5f) << "the view looks at the model";
    }
    // It turns, on the unscaled clock (the page may be shown with the game's clock stopped).
    auto* turn = In(Root(), "Preview/Stage/Turn")->GetComponent<GearPreviewTurn>();
    const float before = turn->yaw;
    engine().time().SetTimeScale(0);
    Tick(30);
    EXPECT_NE(turn->yaw, before);
    engine().time().SetTimeScale(1);
    // Only one stage at a time.
    int stages = 0;
    // The children are counted by name because FindPath yields a single object and would not
    // reveal a second Stage left from the six choices.
    for (GameObject* child : In(Root(), "Preview")->children()) stages += child->name() == "Stage" ? 1 : 0;
    EXPECT_EQ(stages, 1);
}

TEST_F(GearPreview, ListEntriesShowTheirModelGreyUntilOwned) {
    // Ownership is set before the page opens, so the list is built from it. The owned codes
    // alternate with locked ones among the four checked below.
    Modules::listHeroUnlock = {"001", "003"};
    Open();
    // Entry002 is locked, so its colour serves as the sample of grey for the other locked entries,
    // and the test needs no colour value of its own.
    const platform::Vec4 grey = ColourOf(In(Root(), "List/Content/Entry002/Thumb/Model"));
    // One entry every 140, in catalogue order, with no gap.
    for (int i = 0; i < 7; ++i) {
        GameObject* row = In(Root(), "List/Content/Entry00" + std::to_string(i + 1));
        ASSERT_NE(row, nullptr) << i;
        // Row 0 stands at x = 10, row 1 at 150 and row 6 at 10 + 140 * 6 = 850.
        EXPECT_FLOAT_EQ(row->GetComponent<platform::UiRect>()->position.x,
                        10.0f + 140.0f * static_cast<float>(i))
            << i;
    }
    for (const char* code : {"001", "002", "003", "004"}) {
        GameObject* model = In(Root(), std::string("List/Content/Entry") + code + "/Thumb/Model");
        ASSERT_NE(model, nullptr) << code;
        auto* view = In(Root(), std::string("List/Content/Entry") + code + "/Thumb")
                         ->GetComponent<platform::ModelView>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->model.Get(), model);
        EXPECT_NE(model->GetComponent<GearPreviewTurn>(), nullptr) << "thumbnails turn";
        const bool owned = std::string(code) == "001" || std::string(code) == "003";
        const platform::Vec4 own = ModelColour(Modules::listHeroUse, code, gear::Kind::hero);
        // One comparison covers both directions: an owned entry must have its catalogue colour and
        // a locked one must not.
        EXPECT_EQ(ColourOf(model) == own, owned) << code;
        if (!owned) {
            EXPECT_EQ(ColourOf(model), grey) << code;
        }
        EXPECT_EQ(TextIn(Root(), std::string("List/Content/Entry") + code + "/Caption").empty(), owned)
            << "a locked entry shows its price";
    }
    // A board bought takes its colours at once.
    Tab("ButtonSkis");
    Modules::totalCoin = 100000;
    Choose("008");
    // This pointer is kept across the purchase, so the thumbnail has to be recoloured in place; a
    // rebuilt row would leave it pointing at the old object. Choosing alone must not colour it,
    // hence the grey check before the buy.
    GameObject* board = In(Root(), "List/Content/Entry008/Thumb/Model");
    EXPECT_EQ(ColourOf(board), grey);
    ASSERT_TRUE(ClickIn(Root(), "ButtonCoin"));
    EXPECT_EQ(ColourOf(board), ModelColour(Modules::listSkisUse, "008", gear::Kind::skis));
}

TEST_F(GearPreview, BoardAndJetpackLooksFollowTheEffectiveGear) {
    GameObject* board = engine().scene().CreateObject("Board");
    board->AddComponent<platform::Shape>()->colour = platform::Vec4(1);
    auto* change = board->AddComponent<ChangeMeshHoverboard>();
    change->listMesh = {{"003", "box", {0.9f, 0.7f, 0.2f, 1}}, {"007", "ramp", {0.2f, 0.8f, 0.4f, 1}}};
    GameObject* pack = engine().scene().CreateObject("Pack");
    pack->AddComponent<platform::Shape>()->colour = platform::Vec4(1);
    auto* changePack = pack->AddComponent<ChangeMeshJetpack>();
    changePack->listMesh = {{"001", "box", {0.3f, 0.3f, 0.9f, 1}}};
    struct Case {
        const char* name;
        std::string use, trying;
        const char* look;
        platform::Vec4 colour;
    };
    // The order matters: the third case expects the look and colour left by the second. 007 on
    // trial makes the shape a ramp, and 011, which has no record in listMesh, leaves it a ramp.
    const Case cases[] = {
        {"the selected board", "003", "", "box", {0.9f, 0.7f, 0.2f, 1}},
        {"the trial wins", "003", "007", "ramp", {0.2f, 0.8f, 0.4f, 1}},
        {"no record: unchanged", "011", "", "ramp", {0.2f, 0.8f, 0.4f, 1}},
    };
    for (const Case& c : cases) {
        Modules::codeSkisUse = c.use;
        Modules::codeSkisTrying = c.trying;
        Tick(1);
        const auto* shape = board->GetComponent<platform::Shape>();
        EXPECT_EQ(shape->look, c.look) << c.name;
        EXPECT_EQ(shape->colour, c.colour) << c.name;
    }
    Modules::codeJetpackUse = "001";
    Modules::codeJetpackTrying = "";
    Tick(1);
    EXPECT_EQ(pack->GetComponent<platform::Shape>()->colour, platform::Vec4(0.3f, 0.3f, 0.9f, 1));
    EXPECT_EQ(changePack->codeApplied, "001");
    // The records of the catalogue: one per board, as the models are drawn.
    const auto records = gear::MeshRecords(gear::Kind::skis);
    // Codes count from 001 in catalogue order, so index 7 is board 008. The size is asserted first
    // because indexing past the end would be undefined.
    ASSERT_EQ(records.size(), 20u);
    EXPECT_EQ(records[7].id, "008");
    EXPECT_EQ(records[7].material, ModelColour(Modules::listSkisUse, "008", gear::Kind::skis));
}

TEST_F(GearPreview, EveryBoardHasItsPictureRecord) {
    ASSERT_EQ(Modules::listIcon.size(), Modules::listSkisUse.size());
    for (const IconHoverBuy& record : Modules::listIcon) EXPECT_EQ(record.icon, "IconSkis" + record.code);
    Modules::codeSkisUse = "003";
    Modules::codeSkisTrying = "";
    // An empty argument asks for the effective board: the trial if there is one, else the one in
    // use. An explicit code is looked up as given, so 999 finds nothing even while 011 is on
    // trial.
    EXPECT_EQ(Modules::ChangeIconHoverboard(""), "IconSkis003");
    Modules::codeSkisTrying = "011";
    EXPECT_EQ(Modules::ChangeIconHoverboard(""), "IconSkis011") << "a board on trial wins";
    EXPECT_EQ(Modules::ChangeIconHoverboard("999"), "") << "no record, no picture";
}

TEST_F(GearPreview, TheLayoutNeverOverlaps) {
    const char* parts[] = {"Wallet",      "Tabs", "Preview",    "TextName",   "TextDescription", "ButtonCoin",
                           "ButtonTrial", "List", "ButtonHome", "ButtonRank", "ButtonRun"};
    Open();
    Choose("002");  // listed for trial: both the price and the trial buttons show
    ASSERT_TRUE(In(Root(), "ButtonTrial")->activeSelf());
    for (auto [w, h] :
         {std::pair{480, 800}, std::pair{540, 960}, std::pair{720, 1280}, std::pair{600, 800}}) {
        engine().input().SetScreenSize(w, h);
        // Layout is run by hand because no tick comes between the new screen size and reading the
        // boxes.
        engine().ui().Layout();
        std::vector<platform::UiBox> boxes;
        for (const char* name : parts) {
            GameObject* o = In(Root(), name);
            ASSERT_NE(o, nullptr) << name;
            // The box starts at zero size, so a part absent from the draw list is caught by the
            // width check below rather than passing as a part that overlaps nothing.
            platform::UiBox box{};
            for (const platform::UiNode& node : engine().ui().DrawList())
                if (node.object == o) box = node.screen;
            EXPECT_GT(box.size.x, 0) << name;
            EXPECT_GE(box.min.y, 0) << name << " at " << w << "x" << h;
            EXPECT_LE(box.min.y + box.size.y, static_cast<float>(h)) << name;
            boxes.push_back(box);
        }
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const platform::UiBox& a = boxes[i];
                const platform::UiBox& b = boxes[j];
                // Two boxes are apart when one ends before the other begins on at least one axis.
                // The comparison is <=, so touching edges pass: a box from y 0 to 100 and another
                // starting at 100 are apart.
                const bool apart = a.min.x + a.size.x <= b.min.x || b.min.x + b.size.x <= a.min.x ||
                                   a.min.y + a.size.y <= b.min.y || b.min.y + b.size.y <= a.min.y;
                EXPECT_TRUE(apart) << parts[i] << " and " << parts[j] << " overlap at " << w << "x" << h;
            }
    }
}

TEST_F(GearPreview, KeysReachTheTabsEveryEntryAndTheButtons) {
    Modules::codeSkisUse = "001";
    Modules::listSkisTrial = {"xxx", "007"};
    Open();
    Tab("ButtonSkis");
    engine().input().SetScreenSize(540, 960);
    platform::UiFocus focus(engine().ui());
    std::set<std::string> reached;
    for (int i = 0; i < 30; ++i)
        if (platform::Button* b = focus.Move(platform::FocusMove::Next))
            reached.insert(b->gameObject().name());
    for (const char* name : {"ButtonHero", "ButtonSkis", "ButtonJetpack", "ButtonBoat", "ButtonCoin",
                             "Entry001", "ButtonHome", "ButtonRank", "ButtonRun"})
        EXPECT_EQ(reached.count(name), 1u) << name;
    // Along the list: from the first entry, each move right reaches the next, to the last and back.
    focus.Clear();
    // The limit of 40 moves ends the search if Entry001 is not reached; the two assertions after
    // it decide whether it was.
    for (int i = 0; i < 40; ++i) {
        platform::Button* b = focus.Move(platform::FocusMove::Next);
        if (b && b->gameObject().name() == "Entry001") break;
    }
    ASSERT_NE(focus.Focused(), nullptr);
    ASSERT_EQ(focus.Focused()->gameObject().name(), "Entry001");
    for (int i = 2; i <= 20; ++i) {
        platform::Button* b = focus.Move(platform::FocusMove::Right);
        Tick(1);
        ASSERT_NE(b, nullptr) << i;
        // The padding keeps three digits: 9 gives Entry009 and 10 gives Entry010.
        const std::string want = (i < 10 ? "Entry00" : "Entry0") + std::to_string(i);
        ASSERT_EQ(b->gameObject().name(), want);
    }
    // Starts at 19 because the focus is already on Entry020.
    for (int i = 19; i >= 1; --i) {
        platform::Button* b = focus.Move(platform::FocusMove::Left);
        Tick(1);
        ASSERT_NE(b, nullptr) << i;
        ASSERT_EQ(b->gameObject().name(), (i < 10 ? "Entry00" : "Entry0") + std::to_string(i));
    }
    // Pressing chooses the focused entry.
    ASSERT_TRUE(focus.Press());
    Tick(1);
    EXPECT_EQ(Modules::containHeroConstruct.Get()
                  ->FindPath("MainCamera")
                  ->GetComponent<PageConstructHero>()
                  ->codeSkisChoose,
              "001");
}

}  // namespace
}  // namespace zentharo::test
