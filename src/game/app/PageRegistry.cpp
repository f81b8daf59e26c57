/*
 * Turns a list of page entries into live UI, in two passes. The first pass loads each layout under
 * its parent and records its root; the second runs the attach functions, which add controllers,
 * bind their references by path and wire buttons to operations named as text. Because a parent is
 * looked up among the pages recorded so far, a page has to come after the one it sits in, while an
 * attach function may reach pages in either direction. PagesBuilt is the state shared by all of
 * it: roots, extra binders and error lines. Several attach functions also store their page in
 * static fields of Modules.
 */
#include "game/app/PageRegistry.h"

#include <filesystem>

#include <fmt/format.h>

#include "game/ads/AdsWiring.h"
#include "game/flow/EffectUpScore.h"
#include "game/flow/MessageBuyKeys.h"
#include "game/flow/MessageListLanguage.h"
#include "game/flow/MessagePauseGame.h"
#include "game/flow/MessageSaveMe.h"
#include "game/flow/MessageTimeCount.h"
#include "game/flow/PageHighScore.h"
#include "game/flow/PageMainGame.h"
#include "game/flow/RewardPanel.h"
#include "game/lang/ApplyLanguage.h"
#include "game/missions/TaskPages.h"
#include "game/online/MessageResultOnline.h"
#include "game/online/PageAchievement.h"
#include "game/online/PageRank.h"
#include "game/rewards/RewardPages.h"
#include "game/shop/ShopPages.h"
#include "game/state/Modules.h"
#include "game/world/TextPop.h"
#include "game/world/score/TerrainScore.h"
#include "platform/Engine.h"
#include "platform/anim/Animation.h"
#include "platform/ui/Ui.h"

namespace zentharo {

using platform::GameObject;
using platform::ObjectRef;

namespace {

// BuildPages splits this at the slash: "PageMain" is looked up among the built pages, "Dialogs" is
// the path inside that page's layout.
constexpr const char* kDialogs = "PageMain/Dialogs";

// ---- the main page and its dialogs ---------------------------------------------------------

// The page's behaviour sits on the world's "MainCamera" beside the track and its score, and binds
// its own references when the world is first shown (PageMainGame::BindReferences).
void AttachMainPage(PageSite& site) {
    // The layout was loaded under the object its entry names, "MainGame", so the parent is the
    // world and the camera rig is searched from there. A missing step gives null and the page gets
    // no controller.
    GameObject* world = site.ui.parent();
    GameObject* parentCam = world ? world->FindPath("ParentCam") : nullptr;
    GameObject* camera = parentCam ? parentCam->FindPath("MainCamera") : nullptr;
    if (!camera) return;
    auto* page = camera->AddComponent<PageMainGame>();
    page->uiRoot = &site.ui;
    // The root and the file name are handed over because this site and its binder end with the
    // attach pass, before the controller does its own binding.
    page->layoutFile = site.bind.file();
    page->dogpos = world->FindPath("DogPos");
    page->parentCam = parentCam;
    // The page's play transition is the camera's move from the menu view to the run view: its
    // end starts the run, and the camera follows the hero once it reaches "CameraMenuRun".
    if (auto it = site.layout.animators.find("page"); it != site.layout.animators.end())
        camera->AddComponent<platform::Animator>()->SetTable(it->second);
    // Each praise template gets both components here; a name the layout lacks is skipped and the
    // others still get theirs.
    for (const char* name :
         {"TextGood", "TextAwesome", "TextPerfect", "TextExcellent", "TextRoadBonus", "TextStartMove"})
        if (GameObject* t = site.bind.Find(std::string("Templates/") + name)) {
            t->AddComponent<PraiseText>();
            t->AddComponent<TextPop>();
        }
    if (GameObject* effect = site.bind.Find("Templates/EffectCount")) effect->AddComponent<UpdateCountTime>();
    // The score component has to be on the camera before the pages are built; otherwise these two
    // references are not bound here.
    if (auto* score = camera->GetComponent<TerrainScore>()) {
        site.bind.Bind("Templates/EffectAvatar", score->effectAvatar);
        site.bind.Bind("ContainEffectAvatar", score->containEffectAvatar);
    }
    if (GameObject* panel = site.bind.Find("PanelBonus")) panel->AddComponent<DisableMe>();
}

void AttachPauseGame(PageSite& site) {
    auto* dialog = site.ui.AddComponent<MessagePauseGame>();
    // CountTime comes later in the list, yet its root is already known, since attaching starts
    // only after the last layout is loaded. It is null if that layout was refused.
    dialog->countTimeResume = site.pages.Ui("CountTime");
    // The site's own binder resolves paths below this dialog only, so a part of the main page
    // needs a second binder over that page's layout.
    site.pages.Bind("PageMain").Bind("Templates/EffectCount", dialog->effectCount);
    site.bind.Bind("Box/ButtonHome/TextGoHome", dialog->textGoHome);
    // The target is the dialog's root because the controller was added there. The operation is
    // passed as text, so the compiler does not notice when it is renamed in the class.
    site.bind.Wire("Box/ButtonResume", "ButtonCloseClick", &site.ui);
    site.bind.Wire("Box/ButtonHome", "ButtonHomeClick", &site.ui);
}

void AttachCountTime(PageSite& site) {
    auto* counter = site.ui.AddComponent<MessageTimeCount>();
    // The same template the pause dialog binds; AttachMainPage has already given it
    // UpdateCountTime, as the main page attaches first.
    site.pages.Bind("PageMain").Bind("Templates/EffectCount", counter->effectTimeShow);
    site.bind.Bind("TextStartIn", counter->textStartIn);
}

void AttachWeekReward(PageSite& site) {
    // This dialog has no controller of its own: its close button runs an operation of the main
    // page. That page must therefore be attached earlier, and without it the button stays unwired.
    if (PageMainGame* page = PageMainGame::Find())
        site.bind.Wire("ButtonClose", "HideMesWeekReward", &page->gameObject());
}

void AttachSaveMe(PageSite& site) {
    auto* dialog = site.ui.AddComponent<MessageSaveMe>();
    site.bind.Bind("Box/FillCircle", dialog->fillcircle);
    site.bind.Bind("Box/ButtonSaveMe", dialog->saveme);
    site.bind.Bind("Box/TextWaitMe", dialog->waitme);
    site.bind.Bind("Box/ButtonKeys", dialog->buttonKeys);
    site.bind.Bind("Box/ButtonKeys/TextKeys", dialog->textKeys);
    // Null when the NeedKeys layout was not built, so whatever opens it from here has to allow for
    // that.
    dialog->keyDialog = site.pages.Ui("NeedKeys");
    // Stores the dialog's root in a static reference, which reaches it without PagesBuilt. It is
    // set here only if the layout loaded.
    Modules::mesSaveMeBox = &site.ui;
    site.bind.Wire("Box/ButtonSaveMe", "savemebutton", &site.ui);
    site.bind.Wire("Box/ButtonKeys", "ButtonKeysClick", &site.ui);
}

void AttachNeedKeys(PageSite& site) {
    site.ui.AddComponent<MessageBuyKeys>();
    Modules::mesNotEnoughKey = &site.ui;
    site.bind.Wire("Box/ButtonApply", "ButtonApply", &site.ui);
    site.bind.Wire("Box/ButtonCancel", "ButtonCancel", &site.ui);
}

void AttachBonusFirst(PageSite& site) {
    site.ui.AddComponent<MessageBonusFirst>();
    Modules::bonusFirstBox = &site.ui;
    site.bind.Wire("Box/ButtonClose", "ButtonCloseBox", &site.ui);
}

// ---- the pages of their own ------------------------------------------------------------------

void AttachHighScore(PageSite& site) {
    // The camera is given only to PageParent::Own pages. Changing this page's entry to another
    // parent kind would leave it without a controller.
    if (!site.camera) return;
    auto* page = site.camera->AddComponent<PageHighScore>();
    site.bind.Bind("TextHighScore", page->textHighScore);
    site.bind.Bind("TextTitleHighScore", page->textTitleHighScore);
    site.bind.Bind("TextTapToContinue", page->textTapToContinue);
    // Has to follow the Bind of the same label, since the component goes on the object that Bind
    // found; a label the layout lacks gives null and is skipped.
    if (GameObject* number = page->textHighScore.Get()) number->AddComponent<EffectUpScore>();
    site.bind.Wire("TapArea", "TapToContinue", site.camera);
    // The holder and not the layout root is stored: the holder is what was hidden at creation, and
    // it carries the camera with the controller as well.
    Modules::containHighScore = site.holder;
}

// The leaderboard page: its labels, the four tab containers and the buttons.
void AttachAchievement(PageSite& site) {
    if (!site.camera) return;
    auto* page = site.camera->AddComponent<PageAchievement>();
    page->pageRoot = site.holder;
    site.bind.Bind("TextKey", page->textKey);
    site.bind.Bind("TextCoin", page->textCoin);
    site.bind.Bind("TextHighScore", page->textHighScore);
    site.bind.Bind("TextHighCoin", page->textHighCoin);
    site.bind.Bind("FbScore", page->fbScore);
    site.bind.Bind("TextWeek", page->textWeek);
    site.bind.Bind("TextTimeLeft", page->textTimeLeft);
    site.bind.Bind("ButtonDoubleCoin", page->doubleCoin);
    // The tab names double as layout paths, and the index ties them together: parentList[i] is the
    // container of kTabNames[i]. Reordering one without the other would swap the lists.
    for (size_t i = 0; i < PageAchievement::kTabNames.size(); ++i)
        site.bind.Bind(PageAchievement::kTabNames[i], page->parentList[i]);
    // Pairs of button path and operation. The friend tab is the one whose two names differ:
    // "ButtonTopFriend" runs "ButtonTopFacebookClick".
    const std::pair<const char*, const char*> tabs[] = {{"ButtonTopFriend", "ButtonTopFacebookClick"},
                                                        {"ButtonTopCountry", "ButtonTopCountryClick"},
                                                        {"ButtonTopWorld", "ButtonTopWorldClick"},
                                                        {"ButtonTopDogecoin", "ButtonTopDogecoinClick"}};
    for (const auto& [button, operation] : tabs) site.bind.Wire(button, operation, site.camera);
    site.bind.Wire("ButtonGoPlay", "ButtonPlayClick", site.camera);
    site.bind.Wire("ButtonHome", "ButtonGoHomeClick", site.camera);
    site.bind.Wire("ButtonRank", "ButtonRankClick", site.camera);
    site.bind.Wire("ButtonDoubleCoin", "DoubleCoins", site.camera);
    // Goes over pointers to the two references, so they are read where they are after the binding
    // above has filled them.
    for (const ObjectRef* number : {&page->textHighScore, &page->textHighCoin})
        if (GameObject* o = number->Get()) o->AddComponent<EffectUpScore>();
    Modules::containAchievement = site.holder;
}

// The rank page: its labels, the panels and the four tier lists.
void AttachRank(PageSite& site) {
    if (!site.camera) return;
    auto* page = site.camera->AddComponent<PageRank>();
    page->pageRoot = site.holder;
    site.bind.Bind("TextKey", page->textKey);
    site.bind.Bind("TextCoin", page->textCoin);
    site.bind.Bind("TextHighScore", page->textHighScore);
    site.bind.Bind("PanelLoading", page->panelLoading);
    site.bind.Bind("PanelList", page->panelList);
    // The tier lists sit inside PanelList, so each path is that prefix plus the tier's name;
    // parents[i] belongs to kTiers[i].
    for (size_t i = 0; i < PageRank::kTiers.size(); ++i)
        site.bind.Bind(std::string("PanelList/") + PageRank::kTiers[i].name, page->parents[i]);
    site.bind.Wire("ButtonGoPlay", "ButtonPlayClick", site.camera);
    site.bind.Wire("ButtonHome", "ButtonGoHomeClick", site.camera);
    if (GameObject* number = page->textHighScore.Get()) number->AddComponent<EffectUpScore>();
    Modules::containRank = site.holder;
}

// A reward page's attach (game/rewards/RewardPages.h) with the parts of its site.
std::function<void(PageSite&)> Rewards(void (*attach)(const rewards::RewardPageSite&)) {
    // The function pointer is captured by value, so the returned closure can stay in the static
    // page table after this call ends.
    return [attach](PageSite& site) {
        PagesBuilt& pages = site.pages;
        attach({site.engine, site.ui, site.holder, site.camera, site.bind, pages.Ui("PageMain"),
                [&pages](std::string line) {
                    // Logged before the line is moved into errors, because its text can't be
                    // relied on after the move.
                    if (pages.log) pages.log->Warning(line);
                    pages.errors.push_back(std::move(line));
                }});
    };
}

}  // namespace

// The order is a rule: PageMain precedes the dialogs placed in it, and Achievement precedes
// BuyStarterPack, which hangs directly under its root. An entry moved above its parent would be
// reported as having none.
const std::vector<PageEntry>& GamePages() {
    using P = PageParent;
    // Built on the first call and shared from then on. Names must be unique but layout files need
    // not be: Rate, ShareFB and InviteFB each load their own copy of the same file.
    static const std::vector<PageEntry> pages = {
        {"PageMain", "ui/page_main.json", P::Object, "MainGame", AttachMainPage},
        {"PauseGame", "ui/dialog_pause.json", P::Page, kDialogs, AttachPauseGame},
        {"CountTime", "ui/dialog_count_time.json", P::Page, kDialogs, AttachCountTime},
        {"WeekReward", "ui/dialog_week_reward.json", P::Page, kDialogs, AttachWeekReward},
        {"SaveMe", "ui/dialog_save_me.json", P::Page, kDialogs, AttachSaveMe},
        {"NeedKeys", "ui/dialog_need_keys.json", P::Page, kDialogs, AttachNeedKeys},
        {"BonusFirst", "ui/dialog_bonus_first.json", P::Page, kDialogs, AttachBonusFirst},
        {"ResultOnline", "ui/dialog_result_online.json", P::Page, kDialogs,
         [](PageSite& s) { AttachResultOnline(s.engine, s.ui, s.bind); }},
        {"GetKeys", "ui/dialog_free_reward.json", P::Page, kDialogs, Rewards(rewards::AttachGetKeys)},
        {"GetSkis", "ui/dialog_free_reward.json", P::Page, kDialogs, Rewards(rewards::AttachGetSkis)},
        {"OpenBox", "ui/page_open_box.json", P::Own, "", Rewards(rewards::AttachOpenBox)},
        {"WheelSpin", "ui/page_spin_wheel.json", P::Own, "", Rewards(rewards::AttachSpinWheel)},
        {"ScratchCard", "ui/page_scratch_card.json", P::Own, "", Rewards(rewards::AttachScratchCard)},
        {"ItemBuyButton", "ui/item_buy_button.json", P::Page, "PageMain/Templates",
         [](PageSite& s) { AttachItemBuyButton(s.ui); }},
        {"BuyScoreMore", "ui/dialog_buy_score.json", P::Page, kDialogs,
         [](PageSite& s) { AttachBuyScoreDialog(s.ui, s.bind); }},
        {"BuyHoverMore", "ui/dialog_buy_hover.json", P::Page, kDialogs,
         [](PageSite& s) { AttachBuyHoverDialog(s.ui, s.bind); }},
        {"HeroConstruct", "ui/page_construct_hero.json", P::Own, "",
         [](PageSite& s) { AttachConstructHeroPage(s.bind, s.holder, s.camera); }},
        {"ListTask", "ui/dialog_task_list.json", P::Page, kDialogs,
         [](PageSite& site) { AttachListTask(site.ui, site.bind); }},
        {"TaskBanner", "ui/banner_task.json", P::Page, kDialogs,
         [](PageSite& site) { AttachTaskBanner(site.ui, site.bind); }},
        {"Missions", "ui/dialog_missions.json", P::Page, kDialogs,
         [](PageSite& site) { AttachMissions(site.ui, site.bind); }},
        {"Challenge", "ui/dialog_challenge.json", P::Page, kDialogs,
         [](PageSite& site) { AttachChallenge(site.ui, site.bind); }},
        {"Achievement", "ui/page_achievement.json", P::Own, "", AttachAchievement},
        {"BuyStarterPack", "ui/dialog_buy_starter.json", P::Page, "Achievement",
         [](PageSite& s) { AttachStarterPackOffer(s.ui, s.bind); }},
        {"ShopItem", "ui/page_shop_items.json", P::Own, "",
         [](PageSite& s) { AttachShopItemsPage(s.engine, s.bind, s.holder, s.camera); }},
        {"StoreConfirm", "ui/dialog_store_confirm.json", P::Own, "",
         [](PageSite& s) { AttachStoreConfirm(s.bind, s.holder, s.camera); }},
        {"Rank", "ui/page_rank.json", P::Own, "", AttachRank},
        {"HighScore", "ui/page_highscore.json", P::Own, "", AttachHighScore},
        {"Setting", "ui/dialog_setting.json", P::Page, kDialogs,
         [](PageSite& s) { AttachSettingDialog(s.ui, s.bind); }},
        {"Rate", "ui/dialog_social.json", P::Page, kDialogs,
         [](PageSite& s) { AttachRateDialog(s.ui, s.bind); }},
        {"ShareFB", "ui/dialog_social.json", P::Page, kDialogs,
         [](PageSite& s) { AttachShareDialog(s.ui, s.bind); }},
        {"InviteFB", "ui/dialog_social.json", P::Page, kDialogs,
         [](PageSite& s) { AttachInviteDialog(s.ui, s.bind); }},
        {"AdScreen", "ui/ad_screen.json", P::Own, "",
         [](PageSite& s) { AttachAdScreen(s.holder, s.ui, s.bind); }},
        {"ListLanguage", "ui/dialog_list_language.json", P::Page, kDialogs,
         [](PageSite& s) { AttachListLanguage(s.ui, s.bind); }},
    };
    return pages;
}

// The map's std::less<> lets find take the string_view as it is, with no temporary string.
GameObject* PagesBuilt::Ui(std::string_view name) const {
    const auto it = pages.find(name);
    return it == pages.end() ? nullptr : it->second.ui;
}

// The binders sit in a deque because callers hold references to earlier ones while more are added
// at the end; a growing vector would move them.
platform::UiBinder& PagesBuilt::Bind(std::string_view name) {
    const auto it = pages.find(name);
    // A page that was not built still yields a usable binder, with a null root and a text in place
    // of the file name, so its error lines name the page.
    if (it == pages.end())
        return binders.emplace_back(nullptr, fmt::format("page \"{}\" (not built)", name), log);
    return binders.emplace_back(it->second.ui, it->second.file, log);
}

PagesBuilt BuildPages(platform::Engine& engine, const std::string& contentDir,
                      const std::vector<PageEntry>& entries) {
    platform::Scene& scene = engine.scene();
    PagesBuilt out;
    out.log = &engine.log();
    auto report = [&](std::string line) {
        engine.log().Warning(line);
        out.errors.push_back(std::move(line));
    };
    // Keeps the loaded layout between the passes, since a PageSite refers to it for the animator
    // tables.
    struct Loaded {
        const PageEntry* entry;
        platform::UiLayoutLoad layout;
    };
    std::vector<Loaded> loaded;
    for (const PageEntry& e : entries) {
        const std::string file = (std::filesystem::path(contentDir) / e.layout).string();
        // Tested before anything is created, so a duplicate leaves no object in the scene. Only
        // built pages count: if the first entry of a name failed, a second one is still tried.
        if (out.pages.count(e.name)) {
            report(fmt::format("{}: a second page \"{}\"", file, e.name));
            continue;
        }
        GameObject* parent = nullptr;
        GameObject* holder = nullptr;
        if (e.parent == PageParent::Own) {
            holder = scene.CreateObject(e.name);
            // Hidden before the layout is loaded under it, so the page's parts come into a tree
            // that is already inactive.
            holder->SetActive(false);
            parent = holder;
            scene.CreateObject("MainCamera", holder);
        } else if (e.parent == PageParent::Object) {
            // The object must exist in the scene before BuildPages runs; for the main page that is
            // the world's root.
            parent = scene.FindPath(e.under);
        } else {
            const size_t slash = e.under.find('/');
            // For "PageMain/Templates" the slash is at 8, giving the page "PageMain" and the path
            // "Templates". For "Achievement" there is none, so substr returns the whole text and
            // the page's root itself is the parent.
            GameObject* host = out.Ui(e.under.substr(0, slash));
            parent = host && slash != std::string::npos ? host->FindPath(e.under.substr(slash + 1)) : host;
        }
        // An Own page can't get here, as its holder is its parent, so there is no holder to
        // remove. When a host page failed, each page under it ends here with its own line.
        if (!parent) {
            report(fmt::format("{}: the page \"{}\" has no parent \"{}\"", file, e.name, e.under));
            continue;
        }
        platform::UiLayoutLoad layout = platform::LoadUiLayout(scene, file, parent);
        if (!layout.root) {
            report(layout.error);
            // The holder was made for this page alone; left in place it would be an empty root
            // under the page's name.
            if (holder) scene.Destroy(holder);
            continue;
        }
        // Recorded only after a successful load; from here on later entries can find this page as
        // their parent.
        out.pages[e.name] = BuiltPage{layout.root, holder, file};
        layout.root->AddComponent<lang::PageLanguage>();  // the page's texts and fonts, each time it shows
        loaded.push_back({&e, std::move(layout)});
    }
    for (Loaded& l : loaded) {
        const BuiltPage& built = out.pages[l.entry->name];
        // One binder per page, living for one turn of the loop, so its errors are copied out below
        // before it ends.
        platform::UiBinder bind(built.ui, built.file, &engine.log());
        PageSite site{
            engine, *built.ui, built.holder, built.holder ? built.holder->FindPath("MainCamera") : nullptr,
            bind,   l.layout,  out};
        // An entry without an attach function is allowed: its layout is built and recorded with no
        // controller.
        if (l.entry->attach) l.entry->attach(site);
        out.errors.insert(out.errors.end(), bind.errors().begin(), bind.errors().end());
    }
    // Read after the last attach, because any attach may have added binders through
    // PagesBuilt::Bind.
    for (const platform::UiBinder& b : out.binders)
        out.errors.insert(out.errors.end(), b.errors().begin(), b.errors().end());
    // Ends every reference that Bind returned during the attaches, so a controller must not keep
    // one. Later calls to Bind start an empty list.
    out.binders.clear();
    return out;
}

}  // namespace zentharo
