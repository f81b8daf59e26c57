// Where the profile lives by default: the XDG data folder when it is set to an absolute path,
// else the home folder's ~/.local/share.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/store/SettingsStore.h"

namespace zentharo::platform {
namespace {

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(StoreDefaultPathTest, FollowsTheXdgDataFolderElseHome) {
    ScopedEnv home("HOME", "/home/player");
    struct Case {
        const char* xdg;
        const char* path;
    } const cases[] = {
        {"/data/xdg", "/data/xdg/zentharo/profile.db"},
        {nullptr, "/home/player/.local/share/zentharo/profile.db"},
        {"", "/home/player/.local/share/zentharo/profile.db"},
        {"relative/dir", "/home/player/.local/share/zentharo/profile.db"},  // only absolute paths count
    };
    for (const auto& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(DefaultProfilePath(), c.path) << (c.xdg ? c.xdg : "(unset)");
    }
}

}  // namespace
}  // namespace zentharo::platform
