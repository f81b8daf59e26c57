#include "game/app/MainScene.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "game/app/LanguageWiring.h"
#include "game/app/PageRegistry.h"
#include "game/flow/FlowWiring.h"
#include "game/flow/PageMainGame.h"
#include "game/lang/ApplyLanguage.h"
#include "game/missions/TaskWiring.h"
#include "game/rewards/RewardsWiring.h"
#include "game/run/CharacterTemplate.h"
#include "game/run/HeroController.h"
#include "game/run/items/CheckUseSkis.h"
#include "game/run/items/Equipment.h"
#include "game/run/items/PanelShowUseItem.h"
#include "game/run/items/WornModels.h"
#include "game/shop/GearPreview.h"
#include "game/shop/ShopCatalogue.h"
#include "game/shop/ShopWiring.h"
#include "game/side/SideEvents.h"
#include "game/sound/SoundClips.h"
#include "game/state/LoadDataGame.h"
#include "game/state/Modules.h"
#include "game/world/CameraController.h"
#include "game/world/CreatePoolTerrains.h"
#include "game/world/EnemyController.h"
#include "game/world/Looks.h"
#include "game/world/TerrainController.h"
#include "game/world/TrackContent.h"
#include "game/world/pickups/PickupPools.h"
#include "game/world/score/TerrainScore.h"
#include "platform/Engine.h"
#include "platform/anim/Animation.h"
#include "platform/render/Shape.h"
#include "platform/sound/Sound.h"
#include "platform/ui/Button.h"
#include "platform/ui/Ui.h"

namespace zentharo {

namespace fs = std::filesystem;
using platform::GameObject;
using platform::ObjectRef;
using platform::Vec3;

namespace {

// The camera's place behind and above the hero, looking down the track.
constexpr Vec3 kCameraOffset{0, 8, -10};
constexpr float kCameraPitch = 18;
constexpr int kHeroOrder = -10;
constexpr int kSoundVoices = 6;

// Starts the main scene at the first frame: the profile is loaded, unless a profile loader (the
// boot scene's) is already in the scene, and then the main page's world is shown, so the page is
// created, binds its references and resets to the menu over the loaded profile in that frame.
class MainSceneStarter final : public platform::BehaviourT<MainSceneStarter> {
  public:
    ObjectRef mainGame;

    void Start() override {
        platform::Scene& scene = engine().scene();
        bool loaded = false;
        std::vector<GameObject*> stack(scene.roots().begin(), scene.roots().end());
        while (!stack.empty() && !loaded) {
            GameObject* o = stack.back();
            stack.pop_back();
            loaded = o->GetComponent<LoadDataGame>() != nullptr;
            stack.insert(stack.end(), o->children().begin(), o->children().end());
        }
        if (!loaded) scene.CreateObject("LoadDataGame", &gameObject())->AddComponent<LoadDataGame>();
        if (GameObject* world = mainGame.Get()) world->SetActive(true);
    }
};

void Report(MainSceneBuild& out, platform::Engine& engine, std::string line) {
    engine.log().Warning(line);
    out.errors.push_back(std::move(line));
}

// A content problem that leaves no playable game: the boot stops on it.
void Refuse(MainSceneBuild& out, platform::Engine& engine, std::string line) {
    engine.log().Error(line);
    out.fatal.push_back(line);
    out.errors.push_back(std::move(line));
}

// Every character file of content/characters/, as inactive templates under one holder.
void LoadCharacters(platform::Engine& engine, const std::string& contentDir, MainSceneBuild& out) {
    platform::Scene& scene = engine.scene();
    GameObject* holder = scene.CreateObject("CharacterTemplates");
    holder->SetActive(false);
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(contentDir) / "characters", ec), end; !ec && it != end;
         it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    std::sort(files.begin(), files.end());
    Modules::listHeroUse.clear();
    for (const fs::path& file : files) {
        CharacterLoad load = LoadCharacterTemplate(file.string());
        if (!load.value) {
            Refuse(out, engine, load.error);
            continue;
        }
        GameObject* hero = BuildCharacter(scene, *load.value, holder, "Hero" + load.value->settings.idHero);
        // What the renderer draws: the template's look (a jointed figure) the size of the hero's box.
        if (!hero->GetComponentInChildren<platform::Shape>(true))
            AddFigureBody(scene, *hero, load.value->look, Vec3(0, load.value->boxCentreY, 0),
                          load.value->boxSize);
        // Where a trap closes on the hero: at its ankles.
        if (!Modules::GetChildObject(hero, "BoneTrap"))
            scene.CreateObject("BoneTrap", hero)->SetLocalPosition(Vec3(0, 0.3f, 0));
        Modules::listHeroUse.emplace_back(hero);
    }
    if (Modules::listHeroUse.empty())
        Refuse(out, engine,
               (fs::path(contentDir) / "characters").string() + ": no character could be loaded");
}

// The camera's run view, the chaser (a template the page copies for every run) and the dog on
// the stand, from content/world/.
void SetUpCameraAndChaser(platform::Engine& engine, const std::string& contentDir, GameObject& camera,
                          PageMainGame& page, GameObject& stand, MainSceneBuild& out) {
    platform::Scene& scene = engine.scene();
    const fs::path world = fs::path(contentDir) / "world";
    CameraSettingsLoad view = LoadCameraSettings((world / "camera.json").string());
    if (!view.value) Refuse(out, engine, view.error);
    AddCameraController(camera, view.value.value_or(CameraSettings{}));

    ChaserSettingsLoad chaser = LoadChaserSettings((world / "chaser.json").string());
    if (!chaser.value) {
        Refuse(out, engine, chaser.error);
        return;
    }
    GameObject* holder = scene.CreateObject("ChaserTemplates");
    holder->SetActive(false);
    EnemyController& original = AddChaser(scene, *chaser.value, holder);
    page.enemyLeft = &original.gameObject();
    page.pointStartEnemyLeft = Vec3(chaser.value->pointX, 0, chaser.value->pointZNear);
    AddDog(scene, *chaser.value, &stand, Vec3(0, 0, 0));
}

// ---- power-ups and rides ------------------------------------------------------------------

// The road overlay covers the screen in "BGEffectBonusRoadShow"; the road switches only then.
std::shared_ptr<const platform::AnimatorTable> BonusOverlayTable() {
    platform::AnimatorTable table;
    table.states = {
        {"BGEffectBonusRoadHide", 0, "", {}},
        {"BGEffectBonusRoadOpen", 0.25f, "BGEffectBonusRoadShow", {}},
        {"BGEffectBonusRoadShow", 0, "", {}},
        {"BGEffectBonusRoadClose", 0.25f, "", {{platform::AnimatorEvent::Kind::Deactivate, "", 0}}}};
    table.transitions = {
        {"TriOpen", {"BGEffectBonusRoadHide", "BGEffectBonusRoadClose"}, "BGEffectBonusRoadOpen"},
        {"TriClose", {"BGEffectBonusRoadOpen", "BGEffectBonusRoadShow"}, "BGEffectBonusRoadClose"}};
    return std::make_shared<const platform::AnimatorTable>(std::move(table));
}

// The gear catalogue, the power-up models, the timer panel templates, the double-coin message,
// the road overlay's states and the panel icons.
void SetUpItems(platform::Engine& engine, const std::string& contentDir, platform::UiBinder& ui,
                MainSceneBuild& out) {
    platform::Scene& scene = engine.scene();
    EquipmentLoad gear = LoadEquipment(scene, contentDir);
    for (std::string& line : gear.errors) Refuse(out, engine, std::move(line));
    items::BuildWornModelTemplates(scene);
    // Every character carries its spare board on its back: small, so the chase view still shows the hero.
    for (const ObjectRef& ref : Modules::listHeroUse) {
        GameObject* hero = ref.Get();
        if (!hero || hero->GetComponent<CheckUseSkis>()) continue;
        GameObject* spare = scene.CreateObject("SpareSkis", hero);
        spare->SetLocalPosition(Vec3(0, 1.9f, -0.42f));
        spare->SetLocalScale(Vec3(0.38f, 0.95f, 0.08f));
        auto* shape = spare->AddComponent<platform::Shape>();
        shape->colour = platform::Vec4(0.2f, 0.6f, 0.95f, 1);
        hero->AddComponent<CheckUseSkis>()->meshShowSkis = spare;
        spare->AddComponent<ChangeMeshHoverboard>()->listMesh = gear::MeshRecords(gear::Kind::skis);
    }
    // The in-run buy buttons' icons (drawn by name by the desktop).
    if (Modules::iconHeadStart.empty()) Modules::iconHeadStart = "IconHeadStart";
    if (Modules::iconScoreBooster.empty()) Modules::iconScoreBooster = "IconScoreBooster";
    if (Modules::listIconItem.empty())
        Modules::listIconItem = {"IconHoverboard", "IconSneaker", "IconMagnet",  "IconJetpack",
                                 "IconXPoint",     "IconCable",   "IconJetBall", "IconDoubleCoin"};
    if (!ui.root()) return;
    const std::pair<const char*, ObjectRef*> panels[] = {
        {"Templates/PanelShowEatItemsLeft", &Modules::panelShowEatItemsLeft},
        {"Templates/PanelShowEatItemsRight", &Modules::panelShowEatItemsRight}};
    for (const auto& [path, field] : panels) {
        GameObject* panel = ui.Find(path);
        if (!panel) continue;
        if (!panel->GetComponent<PanelShowUseItem>()) panel->AddComponent<PanelShowUseItem>();
        *field = panel;
    }
    if (GameObject* good = ui.Find("Templates/TextGood")) {
        GameObject* diamond = scene.Instantiate(*good, good->parent(), false);
        diamond->SetName("TextDiamond");
        if (auto* label = diamond->GetComponent<platform::Label>()) label->text = "DOUBLE DIAMONDS!";
        Modules::textDiamond.clear();
        for (GameObject* copy : lang::EffectPerLanguage(scene, *diamond, "textDiamond"))
            Modules::textDiamond.emplace_back(copy);
    }
    if (GameObject* overlay = ui.Find("PanelBGEffectBonus"))
        if (!overlay->GetComponent<platform::Animator>())
            overlay->AddComponent<platform::Animator>()->SetTable(BonusOverlayTable());
}

}  // namespace

MainSceneBuild BuildMainScene(platform::Engine& engine, const std::string& contentDir,
                              const TrackContent* keptTrack) {
    MainSceneBuild out;
    platform::Scene& scene = engine.scene();
    // The seams: each part answers the calls it owns (game/services/Service.h).
    WireFlowServices();
    WireRewardServices();
    WireShopServices();
    WireMissionServices(engine, contentDir);
    WireSideServices();
    for (std::string& line : InstallGameLanguages(engine, contentDir)) Report(out, engine, std::move(line));
    engine.SetExecutionOrder<PageMainGame>(PageMainGame::kExecutionOrder);
    engine.SetExecutionOrder<EnemyController>(EnemyController::kExecutionOrder);
    engine.SetExecutionOrder<HeroController>(kHeroOrder);
    engine.SetExecutionOrder<TerrainController>(TerrainController::kExecutionOrder);
    engine.SetExecutionOrder<TerrainScore>(TerrainScore::kExecutionOrder);
    engine.physics().SetGravity(Vec3(0, -20, 0));

    // The profile before anything reads it, at the first frame (see MainSceneStarter).
    auto* starter = scene.CreateObject("MainSceneStarter")->AddComponent<MainSceneStarter>();

    // The one-shot voices of the sound effects.
    GameObject* voices = scene.CreateObject("AudioSources");
    for (int i = 0; i < kSoundVoices; ++i) voices->AddComponent<platform::AudioSource>();
    Modules::audioSource = {ObjectRef(voices)};

    // ---- sound clips: the clip table and every sound field of Modules ----
    for (std::string& line : LoadSoundClipsFrom(engine.sound(), contentDir).errors)
        Refuse(out, engine, std::move(line));

    // The track: its templates, every chunk instance built now (unless the loading scene built
    // them), the controller configured below.
    TrackContent ownTrack;
    GameObject* poolObject = keptTrack ? Modules::poolTerrains.Get() : nullptr;
    if (!poolObject || !poolObject->GetComponent<CreatePoolTerrains>()) {
        GameObject* chunkHolder = CreateTemplateHolder(scene);
        ownTrack = LoadTrackContent(scene, contentDir, chunkHolder);
        for (std::string& line : ownTrack.errors) Refuse(out, engine, std::move(line));
        poolObject = CreatePoolObject(scene, ownTrack);
        Modules::poolTerrains = poolObject;
        if (auto* pool = poolObject->GetComponent<CreatePoolTerrains>()) pool->BuildNow();
        keptTrack = nullptr;
    }
    const TrackContent& track = keptTrack ? *keptTrack : ownTrack;

    // ---- pick-ups: the air coins and items and the collection effects (Modules.poolOthers) ----
    BuildPickupPools(scene);

    LoadCharacters(engine, contentDir, out);

    // The main page's world, built hidden and shown by the starter once the profile is in, so the
    // page's creation finds its references and the profile's values.
    GameObject* mainGame = scene.CreateObject("MainGame");
    mainGame->SetActive(false);
    Modules::containMainGame = mainGame;
    GameObject* parentCam = scene.CreateObject("ParentCam", mainGame);
    GameObject* camera = scene.CreateObject("MainCamera", parentCam);
    camera->SetLocalPosition(kCameraOffset);
    camera->SetLocalEulerAngles(Vec3(kCameraPitch, 0, 0));
    GameObject* stand = scene.CreateObject("DogPos", mainGame);
    stand->SetLocalPosition(Vec3(1.5f, 0, -2));

    // The track first, so that its start (the originals, the pool) comes before the page's first
    // reset; then the score beside it; then the page.
    auto* terrain = camera->AddComponent<TerrainController>();
    ApplyTrackSettings(*terrain, track);
    terrain->poolTerrains = poolObject;
    camera->AddComponent<TerrainScore>();

    // What the shops sell, before the shop pages bind their controls to it.
    ShopCatalogueLoad shopContent =
        LoadShopCatalogue((fs::path(contentDir) / "equipment" / "shop.json").string());
    for (std::string& line : shopContent.errors) Report(out, engine, std::move(line));
    GameShopCatalogue() = std::move(shopContent.catalogue);

    // Every page and dialog from its layout (PageRegistry.h): the main page's behaviour joins the
    // camera here, after the track and the score.
    PagesBuilt pages = BuildPages(engine, contentDir, GamePages());
    out.errors.insert(out.errors.end(), pages.errors.begin(), pages.errors.end());
    // Without the main page or its play button nobody can start a run.
    const std::string mainLayout = [&] {
        for (const PageEntry& e : GamePages())
            if (e.name == "PageMain") return (fs::path(contentDir) / e.layout).string();
        return std::string();
    }();
    if (GameObject* mainUi = pages.Ui("PageMain"); !mainUi) {
        const auto why = std::find_if(pages.errors.begin(), pages.errors.end(),
                                      [&](const std::string& e) { return e.rfind(mainLayout, 0) == 0; });
        Refuse(out, engine,
               why != pages.errors.end() ? *why : mainLayout + ": /: the main page was not built");
    } else if (GameObject* play = mainUi->FindPath("Menu/ButtonPlay");
               !play || !play->GetComponent<platform::Button>()) {
        Refuse(out, engine, mainLayout + ": Menu/ButtonPlay: the play button is missing");
    }
    auto* page = camera->GetComponent<PageMainGame>();
    if (!page) {
        // Its layout was refused: the page runs without an interface, and says so for every part.
        page = camera->AddComponent<PageMainGame>();
        page->layoutFile = mainLayout;
    }
    platform::UiBinder mainUi = pages.Bind("PageMain");
    SetUpItems(engine, contentDir, mainUi, out);
    out.errors.insert(out.errors.end(), mainUi.errors().begin(), mainUi.errors().end());
    SetUpCameraAndChaser(engine, contentDir, *camera, *page, *stand, out);
    SideEventsBuild side = BuildSideEvents(engine, contentDir, *mainGame, mainUi);
    for (std::string& line : side.refused) Refuse(out, engine, std::move(line));
    for (std::string& line : side.reported) Report(out, engine, std::move(line));

    starter->mainGame = mainGame;
    out.mainGame = mainGame;
    out.mainCamera = camera;
    return out;
}

}  // namespace zentharo
