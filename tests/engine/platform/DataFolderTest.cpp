/*
 * Checks which folder is chosen for the game's data from an explicit path, XDG_DATA_HOME, HOME or
 * the working folder, in that order. The environment is changed through a scoped helper, so one
 * case does not leak into the next.
 */
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine::platform {
namespace {

// Sets or clears an environment variable for one scope.
class EnvOverride {
public:
    EnvOverride(const char* name, const char* value) : _name(name) {
        // Copied into a string, because the pointer from getenv may no longer be valid once the
        // variable changes.
        if (const char* old = std::getenv(name)) _old = old;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~EnvOverride() {
        // No stored value means the variable was not set before, which is different from set but
        // empty.
        if (_old) {
            ::setenv(_name, _old->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

private:
    // Keeps the pointer without copying, so the name must outlive the object; the string literals
    // used here do.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(PlatformDataFolderTest, DefaultRootFollowsXdgThenHomeThenWorkingFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* root;
    };
    // An empty variable counts as unset: an empty XDG value falls through to HOME, and an empty
    // HOME to the working folder.
    const Case cases[] = {
        {"/data/xdg", "/home/p", "/data/xdg/campfire"},
        {"relative/xdg", "/home/p", "/home/p/.local/share/campfire"},  // relative values are ignored
        {"", "/home/p", "/home/p/.local/share/campfire"},
        {nullptr, "/home/p", "/home/p/.local/share/campfire"},
        {nullptr, "", "./campfire-data"},
        {nullptr, nullptr, "./campfire-data"},
    };
    for (const Case& c : cases) {
        EnvOverride xdg("XDG_DATA_HOME", c.xdg);
        EnvOverride home("HOME", c.home);
        EXPECT_EQ(DataFolder::DefaultRoot(), std::filesystem::path(c.root)) << (c.xdg ? c.xdg : "(unset)");
        EXPECT_EQ(DataFolder().Root(), std::filesystem::path(c.root));
    }
}

TEST(PlatformDataFolderTest, ExplicitRootWinsAndEmptyMeansDefault) {
    EnvOverride xdg("XDG_DATA_HOME", "/data/xdg");
    EXPECT_EQ(DataFolder("/tmp/run-1").Root(), std::filesystem::path("/tmp/run-1"));
    EXPECT_EQ(DataFolder(std::filesystem::path()).Root(), std::filesystem::path("/data/xdg/campfire"));
}

}  // namespace
}  // namespace engine::platform
