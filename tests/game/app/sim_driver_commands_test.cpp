// The driver's commands against the real game booted to its menu, with a few test behaviours
// placed in its scene beside the game's own: time, conditions, input as a player gives it, names,
// the scene listing and the boot wait. The game's own classes are covered by the integration tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/app/SimDriver.h"

namespace zentharo::test {
namespace {

using Json = nlohmann::json;

// Counts the frames it was updated on. The fixture adds it after boot, so while it stays active
// ticks equals the frames stepped since bootFrame, which lets a test check the driver's frame
// arithmetic against the scene itself.
class Ticker : public platform::BehaviourT<Ticker> {
  public:
    // The driver's get, set, until and call reach these members under names such as Ticker.ticks,
    // so a member renamed here must be renamed in the command strings below too.
    ZT_REFLECT(Ticker, ZT_FIELD(ticks), ZT_FIELD(word), ZT_CALL(Add))
    int ticks = 0;
    std::string word = "idle";
    void Update() override { ++ticks; }
    int Add(int a, int b) { return a + b; }
};

// Writes down what the input looked like on every frame it saw something.
class InputLog : public platform::BehaviourT<InputLog> {
  public:
    // One entry per Update, empty when nothing happened, so the length of the list is also the
    // number of frames the log saw.
    std::vector<std::string> lines;
    std::vector<platform::Vec2> pointer;
    void Update() override {
        const platform::Input& in = engine().input();
        std::string line;
        if (in.KeyDown(platform::Key::Left)) line += "down ";
        if (in.KeyHeld(platform::Key::Left)) line += "held ";
        if (in.KeyUp(platform::Key::Left)) line += "up ";
        if (in.KeyDown(platform::Key::Escape)) line += "escape ";
        if (in.PointerDown()) line += "press ";
        if (in.PointerHeld()) line += "hold ";
        if (in.PointerUp()) line += "release ";
        // The release frame counts as up and no longer as held, so both are tested to keep the
        // drag's last position. Idle frames add nothing, so indexes into pointer and lines need
        // not match.
        if (in.PointerHeld() || in.PointerUp()) pointer.push_back(in.PointerPosition());
        lines.push_back(line);
    }
};

// Each test gets a freshly booted game of its own, with one Ticker in the scene. Expected frame
// numbers are written relative to bootFrame, so they hold however long the boot takes.
class SimDriverCommands : public ::testing::Test {
  protected:
    SimDriverCommands() : driver(SimOptions{}, MakeRegistry()) {
        // Boot has to come first, because Scene() goes through driver.game(). The check is an
        // EXPECT since gtest's ASSERT macros cannot return from a constructor; a failed boot is
        // therefore reported, but the constructor carries on.
        const Json boot = Send(R"({"cmd":"boot"})");
        EXPECT_EQ(boot["ok"], true) << boot;
        bootFrame = boot.value("frame", 0);
        ticker = Scene().CreateObject("Ticker")->AddComponent<Ticker>();
    }
    static Registry MakeRegistry() {
        Registry r = GameRegistry();
        // Registration makes the Ticker's names known to the driver. InputLog is not registered,
        // as the tests read it through its pointer.
        r.AddBehaviour<Ticker>();
        return r;
    }
    Json Send(const std::string& line) {
        const std::string reply = driver.HandleLine(line);
        // With exceptions turned off, a reply that is not JSON comes back as a discarded value, so
        // the test fails with the raw text shown instead of throwing.
        Json parsed = Json::parse(reply, nullptr, false);
        EXPECT_FALSE(parsed.is_discarded()) << reply;
        return parsed;
    }
    platform::Scene& Scene() { return driver.game()->engine().scene(); }

    SimDriver driver;
    int bootFrame = 0;  // the frames boot ran to reach the menu
    // Not owned here: the component belongs to the scene of the driver's game and must not be used
    // once that scene is gone.
    Ticker* ticker = nullptr;
};

TEST_F(SimDriverCommands, StepAdvancesByFramesOrSeconds) {
    Json r = Send(R"({"cmd":"step","frames":10})");
    EXPECT_EQ(r["ok"], true);
    EXPECT_EQ(r["frame"], bootFrame + 10);
    EXPECT_NEAR(r["time"].get<double>(), (bootFrame + 10) / 60.0, 1e-9);
    // Half a second at 60 frames a second is 30 frames, which with the 10 already run makes 40.
    r = Send(R"({"cmd":"step","seconds":0.5})");
    EXPECT_EQ(r["frame"], bootFrame + 40);
    EXPECT_EQ(ticker->ticks, 40);
    // The game clock frozen: seconds still count frames, so the step ends.
    driver.game()->engine().time().SetTimeScale(0);
    r = Send(R"({"cmd":"step","seconds":1})");
    EXPECT_EQ(r["frame"], bootFrame + 100);
    // The 60 frames of the last step moved the frame count from 40 to 100 but added no game time,
    // so the clock still reads what it did at frame 40.
    EXPECT_NEAR(r["time"].get<double>(), (bootFrame + 40) / 60.0, 1e-9);
}

TEST_F(SimDriverCommands, UntilStopsWhenTheValueGetsThereOrTimesOut) {
    Json r = Send(R"({"cmd":"until","name":"Ticker.ticks","gt":30,"max_seconds":5})");
    EXPECT_EQ(r["ok"], true) << r;
    // The comparison is strict and made frame by frame: 30 does not satisfy gt 30, so the wait
    // ends on the 31st tick and not at the five second limit.
    EXPECT_EQ(r["value"], 31);
    EXPECT_EQ(r["frame"], bootFrame + 31);

    r = Send(R"({"cmd":"until","name":"Ticker.ticks","eq":31,"max_seconds":5})");
    EXPECT_EQ(r["ok"], true) << r;  // already true: no frame runs
    EXPECT_EQ(r["frame"], bootFrame + 31);

    r = Send(R"({"cmd":"until","name":"Ticker.word","eq":"busy","max_seconds":0.5})");
    EXPECT_EQ(r["ok"], false);
    EXPECT_EQ(r["error"], "until: Ticker.word eq \"busy\" not reached within 0.5 s; it is \"idle\"");
    // A wait that times out has still run its frames: 0.5 s is 30 of them, on top of the 31
    // before.
    EXPECT_EQ(r["frame"], bootFrame + 61);

    r = Send(R"({"cmd":"until","name":"Ticker.word","lt":3})");
    EXPECT_EQ(r["error"], "until: Ticker.word is text \"idle\"; lt compares numbers");
}

TEST_F(SimDriverCommands, UntilWaitsForAnInstanceThatIsNotThereYet) {
    ticker->gameObject().SetActive(false);
    // Every tick count is above -1, so the missing live instance is the one thing that can keep
    // this condition from being met. A known class without an instance is waited for until the
    // time is up.
    Json r = Send(R"({"cmd":"until","name":"Ticker.ticks","gt":-1,"max_seconds":0.1})");
    EXPECT_EQ(r["ok"], false);
    EXPECT_EQ(
        r["error"],
        "until: Ticker.ticks gt -1 not reached within 0.1 s; it is unreadable: Ticker: no live instance");
    // A misspelt class can never appear, so it is refused at once, unlike the known class above.
    r = Send(R"({"cmd":"until","name":"Tickr.ticks","gt":1})");
    EXPECT_EQ(r["ok"], false);
    EXPECT_EQ(r["frame"], nullptr);  // refused before stepping
}

TEST_F(SimDriverCommands, AKeyIsPressedHeldAndReleasedOverFrames) {
    auto* log = Scene().CreateObject("Log")->AddComponent<InputLog>();
    Send(R"({"cmd":"step","frames":1})");  // the log starts
    // Drops the entry of the starting frame, so that the list begins with the first frame of the
    // key command.
    log->lines.clear();
    Json r = Send(R"({"cmd":"key","key":"left"})");
    EXPECT_EQ(r["ok"], true);
    // Without hold_frames the key is held for two frames and released on a third. The first frame
    // reports both down and held.
    EXPECT_EQ(log->lines, (std::vector<std::string>{"down held ", "held ", "up "}));
    log->lines.clear();
    Send(R"({"cmd":"key","key":"back","hold_frames":1})");
    // The back key arrives as Escape, for which the log notes the press alone. The empty second
    // entry is the release frame, which runs even with a hold of one frame.
    EXPECT_EQ(log->lines, (std::vector<std::string>{"escape ", ""}));
}

TEST_F(SimDriverCommands, ASwipeIsOneStraightDragPastTheThreshold) {
    auto* log = Scene().CreateObject("Log")->AddComponent<InputLog>();
    Send(R"({"cmd":"step","frames":1})");
    const platform::Input& in = driver.game()->engine().input();
    struct Case {
        const char* dir;
        // Index into the Vec2: 0 is x and 1 is y, so 1 - axis is the direction that must not move.
        // Screen y grows downwards, which is why up has the sign -1.
        int axis;
        float sign;
    };
    for (const Case c : {Case{"left", 0, -1}, Case{"right", 0, 1}, Case{"up", 1, -1}, Case{"down", 1, 1}}) {
        log->lines.clear();
        log->pointer.clear();
        Json r = Send(std::string(R"({"cmd":"swipe","dir":")") + c.dir + "\"}");
        // Fatal on purpose: after a refused swipe the lists could be empty, and front() and back()
        // on an empty vector are undefined.
        ASSERT_EQ(r["ok"], true) << c.dir;
        EXPECT_EQ(log->lines.front(), "press hold ") << c.dir;
        EXPECT_EQ(log->lines.back(), "release ") << c.dir;
        const platform::Vec2 move = log->pointer.back() - log->pointer.front();
        // The rules' threshold: 50 pixels of a 480 x 800 screen, scaled to this one.
        const float threshold =
            c.axis == 0 ? 50.0f * in.screenWidth() / 480 : 50.0f * in.screenHeight() / 800;
        // The sign turns a move in the wanted direction positive. On a screen 480 wide the
        // threshold is 50, so a left swipe of -60 gives 60 and passes, while a right one of 60
        // gives -60 and fails.
        EXPECT_GT(move[c.axis] * c.sign, threshold) << c.dir;
        EXPECT_EQ(move[1 - c.axis], 0) << c.dir;
    }
}

TEST_F(SimDriverCommands, PointerEventsArriveWhereTheyAreSent) {
    auto* log = Scene().CreateObject("Log")->AddComponent<InputLog>();
    Send(R"({"cmd":"step","frames":1})");
    log->lines.clear();
    Send(R"({"cmd":"pointer","phase":"down","x":100,"y":200})");
    Send(R"({"cmd":"pointer","phase":"move","x":110,"y":260})");
    Send(R"({"cmd":"pointer","phase":"up","x":110,"y":260})");
    // Each pointer command ran one frame, and the pointer stayed held between commands until the
    // up phase.
    EXPECT_EQ(log->lines, (std::vector<std::string>{"press hold ", "hold ", "release "}));
    EXPECT_EQ(log->pointer.front(), platform::Vec2(100, 200));
    EXPECT_EQ(log->pointer.back(), platform::Vec2(110, 260));
}

TEST_F(SimDriverCommands, GetSetAndCallGoThroughTheDeclaredNames) {
    EXPECT_EQ(Send(R"({"cmd":"set","name":"Ticker.word","value":"busy"})")["ok"], true);
    EXPECT_EQ(ticker->word, "busy");
    Json r = Send(R"({"cmd":"get","names":["Ticker.word","Ticker.ticks","store.nothing"]})");
    // The tick count is still 0 because set and get run no frames. A store key with no value reads
    // as null and does not spoil the rest of the reply.
    EXPECT_EQ(r["values"], Json::parse(R"({"Ticker.word":"busy","Ticker.ticks":0,"store.nothing":null})"));
    r = Send(R"({"cmd":"call","op":"Ticker.Add","args":[2,3]})");
    EXPECT_EQ(r["result"], 5);
    r = Send(R"({"cmd":"describe","class":"Ticker"})");
    EXPECT_EQ(r["classes"]["ops"], Json::parse(R"(["Add(int, int) -> int"])"));
}

TEST_F(SimDriverCommands, ObjectsListsChildrenWithWhereTheyStand) {
    platform::GameObject* track = Scene().CreateObject("Track");
    Scene().CreateObject("Chunk0", track)->SetLocalPosition({0, 0, 60});
    platform::GameObject* off = Scene().CreateObject("Chunk1", track);
    off->SetLocalPosition({0, 0, 120.5f});
    off->SetActive(false);
    // The parent moves after its children are placed, so the x of 1 expected below shows that the
    // listing gives world positions; local ones would still have x at 0.
    track->SetPosition({1, 0, 0});
    Json r = Send(R"({"cmd":"objects","under":"Track"})");
    ASSERT_EQ(r["ok"], true) << r;
    ASSERT_EQ(r["objects"].size(), 2u);
    EXPECT_EQ(r["objects"][0]["name"], "Chunk0");
    EXPECT_EQ(r["objects"][0]["path"], "Track/Chunk0");
    EXPECT_EQ(r["objects"][0]["position"], Json::parse("[1.0, 0.0, 60.0]"));
    EXPECT_EQ(r["objects"][1]["active"], false);
    // 120.5 has an exact binary form, so the float survives the trip through JSON and can be
    // compared for equality.
    EXPECT_EQ(r["objects"][1]["position"], Json::parse("[1.0, 0.0, 120.5]"));
    // The roots: the game's own and the two placed here, each once and in the scene's order.
    r = Send(R"({"cmd":"objects"})");
    const auto& roots = Scene().roots();
    // Fatal on a mismatch, since the loop below indexes both lists by the same i.
    ASSERT_EQ(r["objects"].size(), roots.size());
    std::vector<std::string> paths;
    for (size_t i = 0; i < roots.size(); ++i) {
        EXPECT_EQ(r["objects"][i]["path"], roots[i]->Path());
        paths.push_back(r["objects"][i]["path"]);
    }
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "Ticker"), 1);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "Track"), 1);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "MainGame"), 1);
    EXPECT_EQ(Send(R"({"cmd":"objects","under":"Nowhere"})")["error"],
              "objects: no object named \"Nowhere\"");
}

// A button laid out in the reference space that counts its clicks.
platform::Button* AddButton(platform::Scene& scene, platform::GameObject* parent, const std::string& name,
                            platform::Vec2 at, int* counter) {
    platform::GameObject* o = scene.CreateObject(name, parent);
    auto* rect = o->AddComponent<platform::UiRect>();
    rect->position = at;
    rect->size = {120, 60};
    auto* b = o->AddComponent<platform::Button>();
    // The lambda keeps the bare pointer, so the counter must outlive every click the button can
    // receive.
    b->onClick.push_back([counter] { ++*counter; });
    return b;
}

TEST_F(SimDriverCommands, ClickTapsTheActiveButtonAsAPlayerWould) {
    platform::Scene& scene = Scene();
    // A canvas of its own, drawn over the game's menu as a dialog page would be.
    platform::GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<platform::Canvas>()->sortOrder = 10;
    // Its backdrop covers the whole screen, under its own buttons and over the game's.
    platform::GameObject* shade = scene.CreateObject("Shade", canvas);
    shade->AddComponent<platform::UiRect>()->size = {4000, 4000};
    shade->AddComponent<platform::Picture>();
    // Created after Shade, and later siblings lie on top, so the pages' buttons can be tapped
    // although the backdrop spans the screen.
    platform::GameObject* menu = scene.CreateObject("PageMenu", canvas);
    platform::GameObject* shop = scene.CreateObject("PageShop", canvas);
    int go = 0, closeMenu = 0, closeShop = 0, under = 0;
    AddButton(scene, menu, "ButtonGo", {0, 0}, &go);
    AddButton(scene, menu, "ButtonShut", {0, 200}, &closeMenu);
    platform::Button* shopClose = AddButton(scene, shop, "ButtonShut", {0, -200}, &closeShop);
    shop->SetActive(false);

    Json r = Send(R"({"cmd":"click","name":"ButtonGo"})");
    ASSERT_EQ(r["ok"], true) << r;
    EXPECT_EQ(r["path"], "Canvas/PageMenu/ButtonGo");
    EXPECT_EQ(go, 1);
    EXPECT_EQ(r["frame"], bootFrame + 2);  // pressed on one frame, released on the next
    // Only the active one of two same-named buttons counts.
    EXPECT_EQ(Send(R"({"cmd":"click","name":"ButtonShut"})")["ok"], true);
    EXPECT_EQ(closeMenu, 1);
    EXPECT_EQ(closeShop, 0);

    shop->SetActive(true);
    EXPECT_EQ(Send(R"({"cmd":"click","name":"ButtonShut"})")["error"],
              "click: 2 active buttons named \"ButtonShut\" (Canvas/PageMenu/ButtonShut, "
              "Canvas/PageShop/ButtonShut); give a path");
    EXPECT_EQ(Send(R"({"cmd":"click","name":"Canvas/PageShop/ButtonShut"})")["ok"], true);
    // Exactly one click: the ambiguous request before it was refused without tapping either
    // button.
    EXPECT_EQ(closeShop, 1);

    // A button that is not interactable is treated like an inactive one, even when its full path
    // is given.
    shopClose->interactable = false;
    EXPECT_EQ(Send(R"({"cmd":"click","name":"Canvas/PageShop/ButtonShut"})")["error"],
              "click: no active button \"Canvas/PageShop/ButtonShut\"");

    // A dialog laid over the button keeps the tap from it.
    platform::GameObject* dialog = scene.CreateObject("Dialog", canvas);
    // Same place and size as ButtonGo and in a later sibling, so it covers the very point a click
    // on ButtonGo would tap.
    AddButton(scene, dialog, "ButtonOk", {0, 0}, &under);
    r = Send(R"({"cmd":"click","name":"ButtonGo"})");
    EXPECT_EQ(r["ok"], false);
    EXPECT_NE(r["error"].get<std::string>().find("is covered at its centre"), std::string::npos) << r;
    EXPECT_NE(r["error"].get<std::string>().find("Canvas/Dialog/ButtonOk"), std::string::npos) << r;
    // Still the 1 from the first click. The refused tap reached neither the named button nor, as
    // the next line checks, the one lying over it.
    EXPECT_EQ(go, 1);
    EXPECT_EQ(under, 0);

    // The game's own menu is covered just as well: our canvas draws over it.
    r = Send(R"({"cmd":"click","name":"ButtonPlay"})");
    EXPECT_EQ(r["ok"], false);
    EXPECT_NE(r.value("error", "").find("button \"MainGame/PageMain/Menu/ButtonPlay\" is covered"),
              std::string::npos)
        << r;
    EXPECT_NE(r.value("error", "").find("by \"Canvas/Shade\""), std::string::npos) << r;
    // Switching off the canvas takes Shade with it, and the same click that was just refused now
    // gets through.
    canvas->SetActive(false);
    r = Send(R"({"cmd":"click","name":"ButtonPlay"})");
    EXPECT_EQ(r["ok"], true) << r;
    EXPECT_EQ(r["path"], "MainGame/PageMain/Menu/ButtonPlay");
}

TEST_F(SimDriverCommands, BootWaitsForTheMainScreen) {
    // A page that comes up after half a second, and a state that says menu once it is up.
    Registry r;
    r.AddClass("PageMainGame", nullptr, [](platform::Engine& e) {
        std::vector<Registry::Instance> live;
        // On frame 29 the list is still empty and on frame 30 it has one entry, which is why the
        // boot reply below must say 30.
        if (e.time().frameCount() >= 30) live.push_back({&e, nullptr});
        return live;
    });
    r.AddTable("Modules", {[] { return std::vector<std::string_view>{"statusGame"}; },
                           [](std::string_view n) -> std::optional<Json> {
                               // The explicit optional gives both arms of the conditional a common
                               // type; a plain string and nullopt have none. Any other name reads
                               // as having no value.
                               return n == "statusGame" ? std::optional<Json>("menu") : std::nullopt;
                           },
                           [](std::string_view, const Json&) { return std::string("read-only here"); },
                           {}});
    SimDriver booted(SimOptions{}, std::move(r));
    // Sent to this driver directly, because Send talks to the fixture's own, which has already
    // booted.
    Json reply = Json::parse(booted.HandleLine(R"({"cmd":"boot"})"));
    EXPECT_EQ(reply["ok"], true) << reply;
    EXPECT_EQ(reply["frame"], 30);
    EXPECT_EQ(booted.MenuCheck(), "");
}

TEST_F(SimDriverCommands, BootSaysWhyThereIsNoMenu) {
    // An empty registry knows no PageMainGame at all, so boot reports that at the end of the
    // launch.
    SimDriver plain(SimOptions{}, Registry{});
    Json reply = Json::parse(plain.HandleLine(R"({"cmd":"boot"})"));
    EXPECT_EQ(reply["ok"], false);
    EXPECT_EQ(reply["error"],
              "no main screen: PageMainGame is not built yet, so the game launched but shows no menu");
    EXPECT_NE(plain.game(), nullptr);  // launched all the same
    // The failed boot leaves a session that can still be stepped.
    EXPECT_EQ(Json::parse(plain.HandleLine(R"({"cmd":"step","frames":1})"))["ok"], true);
}

}  // namespace
}  // namespace zentharo::test
