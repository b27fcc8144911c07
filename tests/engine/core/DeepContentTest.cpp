#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/anim/AnimatorControllerLibrary.h"
#include "engine/assets/Assets.h"
#include "engine/bt/TaskRegistry.h"
#include "engine/bt/TreeLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/SpriteLibrary.h"
#include "tests/engine/platform/ScratchFolder.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

using engine::log::Level;
using engine::platform::FileSystem;

// An object whose first member is nested 100,000 deep: building (and later copying) such a
// value recursed through every level and overflowed the stack.
std::string DeepObject(const std::string& first, const std::string& rest) {
    return "{\"" + first + "\":" + std::string(100000, '[') + std::string(100000, ']') + "," + rest + "}";
}

// Every reader of shipped content, and the stored preferences, refuses a document nested too
// deep before building it, logs it and goes on as for any unreadable document.
TEST(DeepContent, ContentReadersAndThePreferencesRefuseADocumentNestedTooDeep) {
    platform::testing::ScratchFolder dir;
    testsupport::LogCapture log;

    {  // preferences: kept aside byte for byte, started empty, and the game writes a fresh file
        const auto file = dir / "prefs.json";
        const std::string deep = DeepObject("a", R"("FirstStart":{"i":1})");
        ASSERT_TRUE(FileSystem::WriteFileAtomic(file, deep));
        platform::Preferences prefs(file);
        EXPECT_FALSE(prefs.HasKey("FirstStart"));
        EXPECT_EQ(log.Count(Level::Warning, "nested deeper than 256 levels"), 1);
        EXPECT_EQ(FileSystem::ReadWholeFile(dir / "prefs.json.bad").value_or(""), deep);
    }

    EXPECT_EQ(render::MaterialLibrary().LoadDocument("[" + DeepObject("color", R"("name":"deep")") + "]", "deep.json"), 0);
    EXPECT_EQ(log.Count(Level::Error, "material document deep.json is not a JSON array"), 1);

    EXPECT_FALSE(SpriteLibrary().LoadDocument(DeepObject("scale", R"("sprites":[])"), "deep.json"));
    EXPECT_EQ(log.Count(Level::Error, "deep.json is not a sprite document"), 1);

    bt::TaskRegistry tasks;
    EXPECT_EQ(bt::TreeLibrary(tasks).Parse(DeepObject("variables", R"("root":{})"), "deep"), nullptr);
    EXPECT_EQ(log.Count(Level::Error, "Tree 'deep' refused: unreadable document (the document is nested deeper than 256 levels)"), 1);

    EXPECT_EQ(anim::AnimatorControllerLibrary().Parse(DeepObject("parameters", R"("layers":[])"), "deep"), nullptr);
    EXPECT_EQ(log.Count(Level::Error, "Controller 'deep' refused: unreadable document (the document is nested deeper"), 1);

    // Templates and scenes come through the content folder.
    std::filesystem::create_directories(dir / "content" / "Templates");
    std::filesystem::create_directories(dir / "content" / "Scenes");
    std::ofstream(dir / "content" / "Templates" / "Deep.json") << DeepObject("children", R"("name":"Deep")");
    std::ofstream(dir / "content" / "Scenes" / "Deep.json") << DeepObject("objects", R"("name":"Deep")");
    Runtime rt(RuntimeOptions{.contentRoot = dir / "content", .seed = 1});
    EXPECT_EQ(rt.GetAssets().LoadTemplate("Templates", "Deep"), nullptr);
    EXPECT_EQ(log.Count(Level::Error, "template \"Templates/Deep\" is not a readable JSON object"), 1);
    rt.Scenes().LoadScene("Deep", false);
    EXPECT_NO_THROW(rt.Tick(16667));
    EXPECT_EQ(log.Count(Level::Error, "scene \"Deep\" is not a readable JSON object; it is opened empty"), 1);
    EXPECT_EQ(rt.Scenes().LoadedScenes().size(), 1u);
}

}  // namespace
}  // namespace engine
