// The boot page's edge cases as one table, with a scripted permission service: what was asked,
// when the loading scene is asked for (once, after the last answer), and "SaveBootGame"; then
// the resolution rule, the silent splash, the loading bar's text and the two loading labels.
#include <gtest/gtest.h>

#include <map>

#include "game/boot/LoadController.h"
#include "game/boot/PageBoot.h"
#include "game/boot/TextLoading.h"
#include "game/state/Modules.h"
#include "game/state/SaveKeys.h"
#include "game/world/CreatePoolTerrains.h"
#include "game/world/TerrainInformation.h"
#include "platform/ui/Ui.h"
#include "support/EngineFixture.h"

namespace zentharo::test {
namespace {

// Stands in for the system's permission dialog. Request only notes the names and keeps the
// callback, so a test chooses when each answer arrives, in what order, and whether it arrives at
// all.
class ScriptedPermissions final : public PermissionService {
  public:
    std::map<std::string, bool> granted;
    std::vector<std::string> asked;
    Answer answer;
    // A name that was not set up reads as not granted, since the map's operator[] makes a false
    // entry for it.
    bool IsGranted(const std::string& name) override { return granted[name]; }
    void Request(const std::vector<std::string>& names, Answer a) override {
        asked = names;
        answer = std::move(a);
    }
};

// Runs the page on the fixture's engine with the permission service replaced and the next scene
// reduced to a counter. Tests set the store and the grants first, then call MakePage, then Tick.
class BootPage : public EngineTest {
  protected:
    BootPage() {
        Modules::ResetToInitialValues();
        Modules::BindEngine(&engine);
        // The service is handed over as a pointer to a member of this fixture, so the destructor
        // takes it back before that member is gone.
        PageBoot::SetPermissionService(&permissions);
        // Loading "LoadData" builds nothing and only counts, which lets a test tell one load from
        // two.
        engine.scenes().Register("LoadData", [this](platform::Engine&) { ++loads; });
    }
    ~BootPage() override {
        PageBoot::SetPermissionService(nullptr);
        Modules::BindEngine(nullptr);
    }
    // The panels are wired after the component is added but before any Tick, and a test may add
    // more in that gap, as the splash test does with contentSplash.
    PageBoot& MakePage(bool splash = false) {
        platform::GameObject* o = scene().CreateObject("PageBoot");
        contentShow = scene().CreateObject("ContentShow", o);
        contentLoad = scene().CreateObject("ContentLoad", o);
        page = o->AddComponent<PageBoot>();
        page->showVideo = splash;
        page->contentShow = contentShow;
        page->contentLoad = contentLoad;
        return *page;
    }
    ScriptedPermissions permissions;
    // These raw pointers hold only while the boot scene lives. A test that looks at an object
    // after a possible scene change takes an ObjectRef first.
    PageBoot* page = nullptr;
    platform::GameObject *contentShow = nullptr, *contentLoad = nullptr;
    int loads = 0;
};

// One scripted reply, not the callback type of the same name that ScriptedPermissions uses. The
// name is a borrowed pointer, so it must come from a literal or from a string that outlives the
// table.
struct Answer {
    const char* name;
    bool granted;
};

struct PermissionCase {
    const char* name;
    int bootGame = 0;  // "SaveBootGame" before the start
    std::vector<std::string> alreadyGranted;
    std::vector<Answer> answers;     // sent after Next, in order
    std::vector<std::string> asked;  // what the request named
    bool noticeShown = false;
    // Becomes 1 only when nothing is denied: with one of the three refused the next scene still
    // loads, but the key stays 0.
    int bootGameAfter = 0;
    // Stays 0 while an asked permission has no answer yet, since the last answer is what starts
    // the load.
    int sceneLoads = 1;
};

// Defined ahead of PermissionCases, whose entries point into these strings through c_str().
const std::string S(PageBoot::STORAGE_PERMISSION), L(PageBoot::LOCATION_PERMISSION),
    P(PageBoot::STATE_PERMISSION);

// In the last case S is already granted, so only L and P are asked. The camera answer does not
// count as one of the two, P then completes them with both granted, and the late denials neither
// clear the key nor load again: key 1, one load.
std::vector<PermissionCase> PermissionCases() {
    return {
        {"AllGrantedAlreadyGoesStraightOn", 0, {S, L, P}, {}, {}, false, 1, 1},
        {"SecondStartSkipsTheNotice", 1, {}, {}, {}, false, 1, 1},
        {"AllThreeGranted",
         0,
         {},
         {{S.c_str(), true}, {L.c_str(), true}, {P.c_str(), true}},
         {S, L, P},
         true,
         1,
         1},
        {"TwoGrantedOneDenied",
         0,
         {},
         {{S.c_str(), true}, {L.c_str(), true}, {P.c_str(), false}},
         {S, L, P},
         true,
         0,
         1},
        {"OnlyTheMissingOneIsAsked", 0, {S, P}, {{L.c_str(), true}}, {L}, true, 1, 1},
        {"AnswersShortOfTheLastWait", 0, {}, {{S.c_str(), true}, {L.c_str(), false}}, {S, L, P}, true, 0, 0},
        {"ExtraAndUnknownAnswersAreIgnored",
         0,
         {S},
         {{L.c_str(), true},
          {"android.permission.CAMERA", true},
          {P.c_str(), true},
          {L.c_str(), false},
          {P.c_str(), false}},
         {L, P},
         true,
         1,
         1},
    };
}

class BootPermissions : public BootPage, public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(BootPermissions, AsksOnceAndLoadsTheNextSceneOnceAfterTheLastAnswer) {
    const PermissionCase& c = GetParam();
    engine.store().SetInt(PageBoot::kBootGameKey, c.bootGame);
    for (const std::string& g : c.alreadyGranted) permissions.granted[g] = true;
    MakePage();
    // Taken before the first Tick, because a page that goes straight on loses both panels with its
    // scene in that frame.
    const platform::ObjectRef notice(contentShow), load(contentLoad);
    Tick(1);
    // Shown, or not (gone with the boot scene when the page went straight on).
    EXPECT_EQ(notice.Get() && notice.Get()->activeSelf(), c.noticeShown);
    // Without a press of Next there is no stored callback to call, so the answers are sent only in
    // this branch.
    if (c.noticeShown) {
        page->NextButtonClick();
        page->NextButtonClick();  // a second press asks nothing more
        EXPECT_EQ(permissions.asked, c.asked);
        for (const Answer& a : c.answers) permissions.answer(a.name, a.granted);
    }
    Tick(2);
    EXPECT_EQ(loads, c.sceneLoads);
    EXPECT_EQ(engine.store().GetInt(PageBoot::kBootGameKey, 0), c.bootGameAfter);
    if (c.sceneLoads) {
        // The loading panel shows until the boot scene, and the panel with it, is gone.
        EXPECT_TRUE(!load.Get() || load.Get()->activeSelf());
    }
}

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Table, BootPermissions, ::testing::ValuesIn(PermissionCases()),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(BootPage, AnAnswerAfterThePageIsGoneReachesNothing) {
    MakePage();
    Tick(1);
    page->NextButtonClick();
    // The service still holds the callback the page gave it, so the answer below arrives with its
    // receiver gone.
    scene().Destroy(&page->gameObject());
    Tick(1);
    permissions.answer(S, true);  // no crash, nothing counted
    Tick(1);
    EXPECT_EQ(loads, 0);
}

// Each side must be above 720, not equal to it: 720x1280 is left alone, while 1281x721 is halved
// with whole-number division to 640x360.
TEST_F(BootPage, TheResolutionIsHalvedOnlyWhenBothSidesExceed720) {
    struct Case {
        int w, h;
        std::optional<std::pair<int, int>> asked;
    };
    for (const Case& c : {Case{1080, 2160, std::pair{540, 1080}}, Case{720, 1280, std::nullopt},
                          Case{1281, 721, std::pair{640, 360}}, Case{540, 960, std::nullopt}}) {
        // Each case gets a new device, so a resolution asked for in the case before cannot be
        // mistaken for this one's. The reference is taken before the move, which leaves the
        // pointer empty.
        auto device = std::make_unique<platform::LocalDevice>("", engine.log());
        platform::LocalDevice& d = *device;
        engine.SetDevice(std::move(device));
        engine.input().SetScreenSize(c.w, c.h);
        engine.store().SetInt(PageBoot::kBootGameKey, 1);
        MakePage();
        Tick(1);  // the page goes straight on: the scene change takes it away
        EXPECT_EQ(d.RequestedResolution(), c.asked) << c.w << "x" << c.h;
    }
}

TEST_F(BootPage, TheSplashIsSilentWithMusicOffAndGivesWayAfterItsTime) {
    engine.store().SetString(savekey::kSetVolumeBG, "0");
    engine.store().SetInt(PageBoot::kBootGameKey, 1);
    PageBoot& p = MakePage(true);
    platform::GameObject* splash = scene().CreateObject("ContentSplash", &p.gameObject());
    splash->SetActive(false);
    p.contentSplash = splash;
    Tick(1);
    EXPECT_TRUE(p.videoMuted);
    EXPECT_TRUE(splash->activeSelf());
    Tick(60, 0.025);  // 1.5 s
    EXPECT_EQ(loads, 0);
    const platform::ObjectRef splashRef(splash);
    // Another 0.75 s brings the total to about 2.25 s, so the splash must end somewhere between
    // 1.5 s and that.
    Tick(30, 0.025);
    // Hidden, or gone with the boot scene.
    EXPECT_TRUE(!splashRef.Get() || !splashRef.Get()->activeSelf());
    EXPECT_EQ(loads, 1);
}

// The first argument picks the word and the second is a share of one: 0.455 is 45.5 percent and
// shows as 46, and 0.996 already shows as 100.
TEST(LoadControllerText, TheStatusRoundsToTheNearestPercent) {
    EXPECT_EQ(LoadController::StatusText(0, 0), "Downloading (0%)");
    EXPECT_EQ(LoadController::StatusText(0, 0.455f), "Downloading (46%)");
    EXPECT_EQ(LoadController::StatusText(1, 0.996f), "Installing (100%)");
    EXPECT_EQ(LoadController::StatusText(1, 1), "Installing (100%)");
}

class LoadingScene : public BootPage {
  protected:
    // A pool of one code named n times, its template given.
    CreatePoolTerrains& MakePool(int n) {
        platform::GameObject* holder = scene().CreateObject("Templates");
        // The holder is inactive, so the template under it is not active in the scene itself and
        // serves only for copying.
        holder->SetActive(false);
        platform::GameObject* t = scene().CreateObject("A", holder);
        t->AddComponent<TerrainInformation>()->codeTerrain = "A";
        platform::GameObject* o = scene().CreateObject("PoolTerrains");
        auto* pool = o->AddComponent<CreatePoolTerrains>();
        pool->listTypeTerrain = {platform::ObjectRef(t)};
        pool->listSceneTerrain = {{std::vector<std::string>(static_cast<size_t>(n), "A")}};
        return *pool;
    }
};

TEST_F(LoadingScene, ThePoolIsHandedOverAndTheMainSceneFollowsOnlyAtOne) {
    // The main scene counts into the same counter as "LoadData", so zero below means that neither
    // has loaded.
    engine.scenes().Register("MainGame", [this](platform::Engine&) { ++loads; });
    CreatePoolTerrains& pool = MakePool(100);
    platform::GameObject* ui = scene().CreateObject("Loading");
    platform::GameObject* bar = scene().CreateObject("Fill", ui);
    bar->AddComponent<platform::Picture>();
    platform::GameObject* text = scene().CreateObject("Text", ui);
    text->AddComponent<platform::Label>();
    auto* c = ui->AddComponent<LoadController>();
    c->poolTerrains = &pool.gameObject();
    c->imgProgress = bar;
    c->typeStateLoad = text;
    Tick(1);
    Tick(100, 0.02);  // 2 s: the pool is handed over at 2 s
    EXPECT_EQ(Modules::poolTerrains.Get(), &pool.gameObject());
    EXPECT_EQ(pool.GetIndexLoad(), 0);
    // 51 frames of 0.02 s make 1.02 s, just past the second that is waited for.
    Tick(51, 0.02);  // 1 s more: the local templates go straight to the build phase
    EXPECT_EQ(pool.GetIndexLoad(), 1);
    float last = 0;
    while (pool.runTime < pool.totalObject) {
        Tick(1, 0.02);
        EXPECT_GE(c->Fill(), last);
        last = c->Fill();
        EXPECT_EQ(loads, 0) << "the scene changes only once the pool reports 1";
    }
    Tick(3, 0.02);
    EXPECT_EQ(c->Status(), "Installing (100%)");
    EXPECT_EQ(loads, 0) << "the closing panel plays for 1.2 s first";
    // 65 frames of 0.02 s are 1.3 s, enough to outlast the closing panel.
    Tick(65, 0.02);
    EXPECT_EQ(loads, 1);
}

TEST_F(BootPage, TextLoadingStartedTwiceRunsOneCycle) {
    platform::GameObject* o = scene().CreateObject("Text");
    auto* label = o->AddComponent<platform::Label>();
    auto* t = o->AddComponent<TextLoading>();
    // A second cycle running beside the first would add changes less than a second apart, which
    // the checks on the times would catch.
    t->CallStart();
    t->CallStart();
    // Every change of the dots, with its time: one cycle, a step a second after the first.
    std::vector<int> dots;
    std::vector<double> at;
    int last = t->numDots;
    // 560 steps of 0.01 s cover 5.6 s: changes at about 0.25, 1.25 and so on to 5.25 make six, and
    // a seventh would come only at 6.25.
    for (int i = 0; i < 560; ++i) {
        Tick(1, 0.01);
        // The second condition records the first text to appear even if the dot count did not
        // change in that frame; after that only a change of the count is recorded.
        if (t->numDots != last || (dots.empty() && label->text != "")) {
            last = t->numDots;
            dots.push_back(last);
            at.push_back(engine.time().time());
        }
    }
    EXPECT_EQ(dots, (std::vector<int>{1, 2, 3, 0, 1, 2}));
    ASSERT_FALSE(at.empty());
    // The tolerance is just over one 0.01 s step, as a change is seen only at the end of the frame
    // it falls in.
    EXPECT_NEAR(at[0], 0.25, 0.011);
    for (size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 1.0, 0.011);
    EXPECT_EQ(label->PlainText(), t->originText + "..");
}

TEST_F(BootPage, LoadingfillCountsToAHundredAndStays) {
    platform::GameObject* o = scene().CreateObject("Count");
    auto* label = o->AddComponent<platform::Label>();
    auto* f = o->AddComponent<Loadingfill>();
    Tick(1);
    EXPECT_EQ(label->text, "1");
    // 151 frames in all, more than the count needs, so a value that ran on past 100 would show.
    Tick(150);
    EXPECT_EQ(f->loadingvalue, 100);
    EXPECT_EQ(label->text, "100");
}

}  // namespace
}  // namespace zentharo::test
