/*
 * Fits the controllers of the reward pages and dialogs onto layouts that are already built. The
 * three page attaches put a controller on the page's camera object, bind layout objects to its
 * reference fields by path, fill in content from the rewards file, connect buttons and tap areas,
 * and record the page's holder in Modules. The two dialogs share one template that works on the
 * layout root instead, since they have neither camera nor holder. Binding comes before the steps
 * that read the bound fields, so that order has to be kept.
 */
#include "game/rewards/RewardPages.h"

#include <filesystem>

#include "game/flow/PageMainGame.h"
#include "game/rewards/FreeRewards.h"
#include "game/rewards/PageOpenMysteryBox.h"
#include "game/rewards/PageScratchCard.h"
#include "game/rewards/PageSpinWheel.h"
#include "game/rewards/RewardContent.h"
#include "game/rewards/ScratchCover.h"
#include "game/rewards/WheelParts.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiBinder.h"

namespace zentharo::rewards {

using platform::GameObject;

namespace {

// The content file beside the layouts' folder. The wheel, attached first, reports its lines; the
// other pages read the same file quietly.
RewardContent Content(const RewardPageSite& site, bool report) {
    // Goes two levels up from the layout file: a layout at a/b/c.json leads to
    // a/rewards/rewards.json.
    const std::string file =
        (std::filesystem::path(site.bind.file()).parent_path().parent_path() / "rewards" / "rewards.json")
            .string();
    RewardContentLoad load = LoadRewardContent(file);
    // The callback is called only on this path. Each line is moved out of the load result, which
    // is dropped when the function returns.
    if (report)
        for (std::string& line : load.errors) site.report(std::move(line));
    // The content is a member of a local, so without the move the return would copy it.
    return std::move(load.content);
}

}  // namespace

// Does nothing without a camera object. The prize list is filled first because the sector icons
// and the wheel's physics below are sized by it.
void AttachSpinWheel(const RewardPageSite& site) {
    if (!site.camera) return;
    auto* page = site.camera->AddComponent<PageSpinWheel>();
    RewardContent content = Content(site, true);
    page->prize = std::move(content.prize);
    page->animationCurves = std::move(content.animationCurves);
    page->pageRoot = site.holder;
    platform::UiBinder& b = site.bind;
    b.Bind("TextKey", page->textKey);
    b.Bind("TextCoin", page->textCoin);
    b.Bind("TextWheel", page->textWheel);
    b.Bind("TextStatus", page->textStatus);
    b.Bind("Border", page->borderWheel);
    b.Bind("Wheel", page->contentWheel);
    b.Bind("ContainResult", page->containResult);
    b.Bind("ImgResult", page->imgResult);
    b.Bind("ContainResult/TextResult", page->textResult);
    // Keeps the layout's own picture before any spin, since the pointer later overwrites this
    // sprite with that of the sector it passes.
    if (GameObject* img = page->imgResult.Get())
        if (auto* p = img->GetComponent<platform::Picture>()) page->defaultSprite = p->sprite;
    // The sectors whose prize is a board show the player's board.
    if (GameObject* wheel = page->contentWheel.Get())
        for (size_t i = 0; i < page->prize.size(); ++i) {
            // Sector i of the wheel stands for prize[i], so the wheel's child order must match the
            // prize list. Child 2 of a sector is its picture, the same one the pointer copies into
            // the result.
            const int32_t code = page->prize[i];
            if (code != 2 && code != 5 && code != 10) continue;
            if (GameObject* sector = wheel->child(i))
                if (GameObject* icon = sector->child(2)) page->listSkisIcon.emplace_back(icon);
        }
    // The loop ends at the first index without a child, so containLight keeps the border's child
    // order, which is also the order in which Blink runs through the lights.
    if (GameObject* border = page->borderWheel.Get()) {
        auto* lights = border->AddComponent<BlinkLightWheel>();
        for (size_t i = 0; GameObject* light = border->child(i); ++i)
            lights->containLight.emplace_back(light);
    }
    // The pointer gets the camera object rather than the controller, and looks the controller up
    // from there at each contact. The physics needs both the wheel and the pointer, so it is added
    // only when both were found.
    if (GameObject* pointer = b.Find("Pointer")) {
        auto* arrow = pointer->AddComponent<ArrowSpinCollider>();
        arrow->page = site.camera;
        arrow->audioPlay = Modules::audioButton;
        if (GameObject* wheel = page->contentWheel.Get())
            AddWheelPhysics(*wheel, *pointer, page->prize.size());
    }
    if (GameObject* area = b.Find("TapArea"))
        if (auto* pointer = area->GetComponent<platform::PointerArea>()) {
            pointer->consumesPointer = true;
            // The handlers capture a reference to the camera object, not the page pointer, and
            // fetch the component at each press. If either lookup yields nothing, the press is
            // ignored.
            platform::ObjectRef camera(site.camera);
            pointer->onDown.push_back([camera](platform::Vec2) {
                if (auto* p = camera ? camera->GetComponent<PageSpinWheel>() : nullptr) p->ButtonDown();
            });
            pointer->onUp.push_back([camera](platform::Vec2) {
                if (auto* p = camera ? camera->GetComponent<PageSpinWheel>() : nullptr) p->ButtonUp();
            });
        }
    b.Wire("ButtonHome", "ButtonHomeClick", site.camera);
    Modules::containWheelSpin = site.holder;
    // The menu's wheel button is usable only while a spin waits.
    if (GameObject* main = site.mainPage)
        if (GameObject* button = main->FindPath("Menu/Buttons/ButtonSpinWheel"))
            button->AddComponent<WheelButtonStatus>();
}

// Without a camera nothing is attached and Modules::containScratchCard keeps its earlier value.
void AttachScratchCard(const RewardPageSite& site) {
    if (!site.camera) return;
    auto* page = site.camera->AddComponent<PageScratchCard>();
    // The content returned is a temporary, so its list is moved into the page rather than copied.
    page->listIconBonus = Content(site, false).listIconBonus;
    page->pageRoot = site.holder;
    platform::UiBinder& b = site.bind;
    // Pairs each layout path with the address of the field it fills. A slash steps into a child,
    // so renaming a parent such as Card in the layout breaks every path that starts with it.
    const std::pair<const char*, platform::ObjectRef*> parts[] = {
        {"TextKey", &page->textKey},
        {"TextCoin", &page->textCoin},
        {"TextBox", &page->textBox},
        {"TextStatus", &page->textStatus},
        {"TextTitleItem", &page->textTitleItem},
        {"TextNoteItem", &page->textNoteItem},
        {"Card", &page->myAniCard},
        {"Card/TextTitleCard", &page->textTitleCard},
        {"Card/TextDateCard", &page->textDateCard},
        {"Card/SurfaceCard/TextProgress", &page->textProgress},
        {"Card/TextDetailsCard", &page->textDetailsCard},
        {"ButtonQuickScratch/TextQuickScratch", &page->textQuickScratch},
        {"ButtonQuickScratch", &page->butQuickScratch},
        {"Card/SurfaceCard", &page->meshSurfaceCard},
        {"Card/Prize/IconShow", &page->iconShow},
        {"Card/Prize/ValueShow", &page->valueShow},
    };
    for (const auto& [path, ref] : parts) b.Bind(path, *ref);
    // Restart runs at once so that the cells exist and cover the card before the first drag.
    if (GameObject* cover = page->meshSurfaceCard.Get()) {
        cover->AddComponent<ScratchCover>()->Restart();
        if (auto* area = cover->GetComponent<platform::PointerArea>()) area->consumesPointer = true;
    }
    b.Wire("ButtonQuickScratch", "ButtonQuickScratch", site.camera);
    b.Wire("TapArea", "TapScene", site.camera);
    Modules::containScratchCard = site.holder;
}

// Works as the scratch card's attach does, but also turns the layout's template objects into the
// list of possible prizes.
void AttachOpenBox(const RewardPageSite& site) {
    if (!site.camera) return;
    auto* page = site.camera->AddComponent<PageOpenMysteryBox>();
    page->pageRoot = site.holder;
    platform::UiBinder& b = site.bind;
    const std::pair<const char*, platform::ObjectRef*> parts[] = {
        {"TextKey", &page->textKey},
        {"TextCoin", &page->textCoin},
        {"TextBox", &page->textBox},
        {"TextStatus", &page->textStatus},
        {"TextTitleItem", &page->textTitleItem},
        {"TextNoteItem", &page->textNoteItem},
        {"BoxHolder", &page->containOpenBox},
        {"ContainItemBonus", &page->containItemBonus},
        {"Templates/MysteryBox", &page->mysteryBox},
        {"Templates/EffectAura", &page->effectAura},
        {"Templates/EffectExplosion", &page->effectExplosion},
    };
    for (const auto& [path, ref] : parts) b.Bind(path, *ref);
    // Looping over a member of the returned content keeps the whole temporary alive until the loop
    // ends.
    for (const ItemBonusTemplate& t : Content(site, false).listItemBonus) {
        // A row without a name, or whose template is not in the layout, gives a null model and
        // gets no information component.
        GameObject* model = t.name.empty() ? nullptr : b.Find("Templates/" + t.name);
        if (model) {
            auto* info = model->AddComponent<ItemBonusInformation>();
            info->codeItem = t.codeItem;
            info->indexInfo = t.indexInfo;
            info->valueItem = t.valueItem;
        }
        // The null is stored as well, so positions stay equal to those in the file: if the second
        // of three rows has no model, the third is still at index 2.
        page->listItemBonus.emplace_back(model);
    }
    b.Wire("TapArea", "TapScene", site.camera);
    Modules::containOpenBox = site.holder;
}

namespace {

// Builds either dialog. Dialog is the controller type and must have the fields bound below; box
// picks the main page's field that will refer to this dialog, and counter is the path of the
// menu's total below the main page's root.
template <class Dialog>
void AttachFreeReward(const RewardPageSite& site, const char* name, platform::ObjectRef PageMainGame::*box,
                      const char* counter) {
    // One layout for both dialogs: each is named as its registry line.
    site.ui.SetName(name);
    auto* dialog = site.ui.AddComponent<Dialog>();
    platform::UiBinder& b = site.bind;
    b.Bind("Box/RunProgress", dialog->runProgress);
    b.Bind("Box/TextTitle", dialog->textTitle);
    b.Bind("Box/TextInfo", dialog->textInfo);
    b.Bind("Box/TextStatus", dialog->textStatus);
    dialog->messageBox = &site.ui;
    // When the main page has not been built, textNumMenu is left as it was.
    if (GameObject* main = site.mainPage) dialog->textNumMenu = main->FindPath(counter);
    b.Wire("Box/ButtonViewAds", "ButtonViewAdsClick", &site.ui);
    b.Wire("Box/ButtonClose", "ButtonCloseClick", &site.ui);
    // Gives the main page its reference to this dialog. If no main page is found the step is
    // skipped, so the main page has to exist before this runs for the reference to be set.
    if (PageMainGame* page = PageMainGame::Find()) page->*box = &site.ui;
}

}  // namespace

void AttachGetKeys(const RewardPageSite& site) {
    AttachFreeReward<CooldownKey>(site, "GetKeys", &PageMainGame::getKeysBox,
                                  "Menu/ButtonKeyMenu/TextTotalKeys");
}

void AttachGetSkis(const RewardPageSite& site) {
    AttachFreeReward<CooldownSkis>(site, "GetSkis", &PageMainGame::getSkisBox,
                                   "Menu/ButtonSkisMenu/TextTotalSkis");
}

}  // namespace zentharo::rewards
