#pragma once
// Binds a page's code to its built layout by path: a reference to an object, a button to a named
// operation of a target's behaviours. Every path that the layout lacks is one line naming the
// layout file and the path, kept in errors() (and written to the log when one is given); the
// reference stays empty and the rest of the page still binds.
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/ObjectRef.h"

namespace zentharo::platform {

class Button;
class GameObject;
class Log;

class UiBinder {
  public:
    // root: the layout's root (null: every look-up is missing); file: the layout's file, for errors.
    UiBinder(GameObject* root, std::string file, Log* log = nullptr);

    // The object at path below the root, or null and an error line.
    GameObject* Find(std::string_view path);
    // The same, kept in target (emptied when missing).
    GameObject* Bind(std::string_view path, ObjectRef& target);
    // A click on the button at path sends operation to target's behaviours (null: the button's own
    // object). Null and an error line when there is no button there.
    Button* Wire(std::string_view path, std::string_view operation, GameObject* target);

    GameObject* root() const { return root_; }
    const std::string& file() const { return file_; }
    const std::vector<std::string>& errors() const { return errors_; }

  private:
    void Report(std::string line);

    GameObject* root_;
    std::string file_;
    Log* log_;
    std::vector<std::string> errors_;
};

}  // namespace zentharo::platform
