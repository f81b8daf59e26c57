#pragma once
// The game's pages and dialogs, one line each in GamePages(): the page's name, its layout file
// under the content folder, where it is parented, and how its controller is attached and bound.
// A new page is its layout file and its line here.
//
// BuildPages builds every layout in the order of the lines, then attaches every controller in the
// same order, so a controller may reach a page listed after it (the pause dialog reaches the
// resume count). A layout that is refused, or whose parent is not there, is one line in errors
// and builds nothing; its controller is not attached. Every part a controller binds and the
// layout lacks is one line naming the layout file and the path.
//
// Where a page is parented:
//   PageParent::Own     a hidden root object of the page's name with a "MainCamera" child (which
//                       carries the controller; the menu opens the page by showing the root and
//                       sending the camera an operation); the layout under the root
//   PageParent::Object  under the scene object at `under`, a path from a root ("MainGame")
//   PageParent::Page    under `under`, "PageName/path in its layout" (the main page's dialogs sit in
//                       its "Dialogs")
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/UiBinder.h"
#include "platform/ui/UiLayout.h"

namespace zentharo::platform {
class Engine;
class GameObject;
}  // namespace zentharo::platform

namespace zentharo {

struct PagesBuilt;

// What a controller's attach is given.
struct PageSite {
    platform::Engine& engine;
    platform::GameObject& ui;                // the layout's root
    platform::GameObject* holder = nullptr;  // Own: the page's root object
    platform::GameObject* camera = nullptr;  // Own: its "MainCamera"
    platform::UiBinder& bind;                // by path below ui; errors name the layout file
    const platform::UiLayoutLoad& layout;    // the layout's animator tables
    PagesBuilt& pages;
};

enum class PageParent { Own, Object, Page };

struct PageEntry {
    std::string name;
    std::string layout;  // under the content folder: "ui/dialog_pause.json"
    PageParent parent = PageParent::Own;
    std::string under;  // Object and Page: see above
    std::function<void(PageSite&)> attach;
};

struct BuiltPage {
    platform::GameObject* ui = nullptr;      // the layout's root
    platform::GameObject* holder = nullptr;  // Own: the page's root object
    std::string file;                        // the layout file as errors name it
};

struct PagesBuilt {
    std::map<std::string, BuiltPage, std::less<>> pages;
    std::vector<std::string> errors;  // every line, also written to the log

    // The layout root of a page built, or null.
    platform::GameObject* Ui(std::string_view name) const;
    // A binder over a page's layout (over nothing for a page not built), writing to the log. The
    // lines of the binders an attach makes join errors when BuildPages ends; later, its caller's own.
    platform::UiBinder& Bind(std::string_view name);

    platform::Log* log = nullptr;
    std::deque<platform::UiBinder> binders;  // those made during BuildPages
};

// Every page and dialog of the game, in building order.
const std::vector<PageEntry>& GamePages();

PagesBuilt BuildPages(platform::Engine& engine, const std::string& contentDir,
                      const std::vector<PageEntry>& entries);

}  // namespace zentharo
