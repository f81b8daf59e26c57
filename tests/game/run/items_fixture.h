#pragma once
// The hero's test engine with what the power-ups need around it: the timer panel holder and the
// in-run button holder, the two panel templates (icon, time bar and number), the gear catalogue
// from content/equipment/ and the worn-model templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/run/HeroFixture.h"
#include "game/run/items/Equipment.h"
#include "game/run/items/PanelShowUseItem.h"
#include "game/run/items/WornModels.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace zentharo::test {

class ItemsTest : public HeroTest {
  public:
    ItemsTest() {
        EquipmentLoad gear = LoadEquipment(scene(), ZENTHARO_CONTENT_DIR);
        EXPECT_TRUE(gear.errors.empty()) << (gear.errors.empty() ? "" : gear.errors.front());
        items::BuildWornModelTemplates(scene());
        platform::GameObject* holder = scene().CreateObject("ContainMesItems");
        Modules::containMesItems = holder;
        Modules::containButtonBuy = scene().CreateObject("ContainButtonBuy");
        platform::GameObject* templates = scene().CreateObject("Templates");
        templates->SetActive(false);
        Modules::panelShowEatItemsLeft = MakePanelTemplate(templates, "PanelLeft");
        Modules::panelShowEatItemsRight = MakePanelTemplate(templates, "PanelRight");
        Modules::listIconItem = {"I0", "I1", "I2", "I3", "I4", "I5", "I6", "I7"};
    }

    platform::GameObject* MakePanelTemplate(platform::GameObject* parent, const std::string& name) {
        platform::GameObject* panel = scene().CreateObject(name, parent);
        panel->AddComponent<PanelShowUseItem>();
        scene().CreateObject("Icon", panel)->AddComponent<platform::Picture>();
        scene().CreateObject("RunTime", panel)->AddComponent<platform::Picture>();
        scene().CreateObject("Number", panel)->AddComponent<platform::Label>();
        return panel;
    }

    std::vector<PanelShowUseItem*> Panels() {
        std::vector<PanelShowUseItem*> out;
        for (platform::GameObject* child : Modules::containMesItems.Get()->children())
            if (auto* p = child->GetComponent<PanelShowUseItem>(); p && !child->destroyed()) out.push_back(p);
        return out;
    }

    // Fixed steps of 0.02 s, one per frame.
    void Steps(int n) { Tick(n, 0.02); }

    // A run on a long ground with the hero standing in the middle lane.
    HeroController& Run() {
        HeroController& h = StartRun();
        EXPECT_TRUE(TickUntil([&] { return Standing(); }, 120));
        return h;
    }
};

}  // namespace zentharo::test
