#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/ui/SpriteLibrary.h"
#include "tests/support/LogCapture.h"

namespace campfire {
namespace {

// A sprite name missing from the painted library draws as a white square, and a name painted
// twice keeps only its first picture: every picture a window, an object template or an asset
// configuration names is painted, once.
TEST(WindowSprites, EverySpriteTheContentNamesIsPaintedOnce) {
    testsupport::LogCapture log;
    engine::SpriteLibrary sprites;
    ASSERT_TRUE(sprites.LoadFolder(std::filesystem::path(CAMPFIRE_CONTENT_DIR) / "Sprites"));
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "SPRITES"), 0) << "a sprite painted twice, or a broken sprite document";

    // The fields that name a picture: the images' own, the buttons' looks, the tree's node looks,
    // and the icons of the asset configurations.
    const std::set<std::string> keys = {"sprite",          "particleSprite",     "activeButtonSprite", "inactiveButtonSprite",
                                        "_pressedSprite",  "_disabledSprite",    "baseItemSprite",     "purchasedItemSprite",
                                        "unassignedIcon",  "Icon",               "SmallUiIcon"};
    engine::Assets assets(CAMPFIRE_CONTENT_DIR);
    int named = 0;
    for (const char* folder : {"Windows", "Templates", "Configs"}) {
        for (const auto& name : assets.ListDocuments(folder)) {
            const auto text = assets.ReadText(std::string(folder) + "/" + name + ".json");
            ASSERT_TRUE(text) << folder << "/" << name;
            std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
                if (j.is_object()) {
                    for (const auto& [key, value] : j.items()) {
                        if (keys.contains(key) && value.is_string() && !value.get<std::string>().empty()) {
                            ++named;
                            EXPECT_TRUE(sprites.Contains(value.get<std::string>())) << folder << "/" << name << ": " << value.get<std::string>();
                        }
                        walk(value);
                    }
                } else if (j.is_array()) {
                    for (const auto& v : j) walk(v);
                }
            };
            walk(nlohmann::json::parse(*text));
        }
    }
    EXPECT_GT(named, 100) << "the walk found the content's pictures";
}

}  // namespace
}  // namespace campfire
