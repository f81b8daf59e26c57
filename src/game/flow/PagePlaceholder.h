#pragma once
// PagePlaceholder: the controller of a page whose own controller is not in the game (the gear
// shop, the item shop, the leaderboards, the ranks). The menu opens it the way it
// opens the real page (its root shown, a named operation sent to its "MainCamera"); it shows the
// page's title and a home control that goes back to the menu as the real pages do (both bound by
// the page registry). A stand-in given a next-page text goes on by it after a run instead, as the
// reward pages do.
#include <span>
#include <string>

#include "platform/scene/Behaviour.h"

namespace zentharo {

class PagePlaceholder : public platform::BehaviourT<PagePlaceholder> {
  public:
    platform::ObjectRef pageRoot;  // the page root this controller shows and hides
    // The reward page's next-page text (a field of Modules), or null for the other pages.
    const std::string* nextPage = nullptr;

    // The operations the menu sends to the pages; each shows the page.
    void CallStart();
    void CallStartFromMenu();
    // Back to the menu: this page hides and the main screen resets itself to the menu.
    void ButtonHomeClick();

    void Update() override;
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    bool fromMenu_ = false;
};

}  // namespace zentharo
