/*
 * Checks that icon names in the shipped content exist in the sprite library, and that a storage
 * row copes with a resource that has none. The first test loads the real sprites, then goes
 * through the resource config and the HUD template by name. The second needs no content and feeds
 * one row two hand-made resources in turn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "tests/support/LogCapture.h"
#include "world/resources/Resource.h"
#include "world/resources/StorageCraftUpgradeEffects.h"
#include "world/storage/StorageResourceInfoItem.h"

namespace campfire {
namespace {

// Every resource the game configures, and every currency and tab the HUD shows, has a painted
// icon: a name missing from the sprite library would draw as a white square.
TEST(ResourceIcons, EveryConfiguredResourceAndHudIconIsPainted) {
    testsupport::LogCapture log;
    engine::SpriteLibrary sprites;
    ASSERT_TRUE(sprites.LoadFolder(std::filesystem::path(CAMPFIRE_CONTENT_DIR) / "Sprites"));
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "SPRITES"), 0);

    engine::Assets assets(CAMPFIRE_CONTENT_DIR);
    const auto text = assets.ReadText("Configs/ResourcesAssetsConfig.json");
    ASSERT_TRUE(text);
    const auto config = nlohmann::json::parse(*text);
    int icons = 0;
    for (const auto& asset : config.at("Assets")) {
        // A missing key becomes an empty string, so it is reported as a failed check under the
        // resource's type and does not throw.
        const std::string icon = asset.value("SmallUiIcon", "");
        SCOPED_TRACE(asset.value("Type", "?"));
        EXPECT_FALSE(icon.empty());
        EXPECT_TRUE(sprites.Contains(icon)) << icon;
        ++icons;
    }
    // Guards against a config that is empty or cut short, with which the loop above would pass
    // without checking much.
    EXPECT_GE(icons, 20);

    // Whatever the HUD template names.
    const auto hud = assets.ReadText("Windows/GameHUD.json");
    ASSERT_TRUE(hud);
    // A std::function because the walk calls itself for nested objects and arrays.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
        if (j.is_object()) {
            for (const char* key : {"sprite", "particleSprite", "activeButtonSprite", "inactiveButtonSprite"}) {
                auto it = j.find(key);
                // These keys are optional on any node, and a value that is not a string names no
                // sprite.
                if (it == j.end() || !it->is_string()) continue;
                EXPECT_TRUE(sprites.Contains(it->get<std::string>())) << it->get<std::string>();
            }
            // Goes down into every member, the sprite keys included, so names at any depth of the
            // template are found.
            for (const auto& [k, v] : j.items()) walk(v);
        } else if (j.is_array()) {
            for (const auto& v : j) walk(v);
        }
    };
    walk(nlohmann::json::parse(*hud));
}

// A storage row of a resource without an icon says so and hides its icon; with one, it shows it.
TEST(ResourceIcons, AStorageRowWithoutAnIconLogsAndHidesIt) {
    testsupport::LogCapture log;
    engine::Runtime rt(engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1});
    auto& row = rt.Scenes().CreateObject("Row");
    auto& item = row.AddComponent<StorageResourceInfoItem>();
    auto& iconObject = rt.Scenes().CreateObject("Icon", &row);
    // The row is built by hand, so its icon field has to be set before Init, which hides or shows
    // that object.
    item.icon = &iconObject.AddComponent<engine::Image>();
    StorageCraftUpgradeEffects effects;

    auto save = std::make_shared<ResourceSave>();
    save->Type = eResourceItem::Wood;
    Resource bare(save, std::nullopt, Resource::Assets{"Wood", "", true}, effects, nullptr);
    item.Init(bare);
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "STORAGE :: Wood has no icon; its row shows none"), 1);
    EXPECT_FALSE(iconObject.ActiveSelf());

    Resource painted(save, std::nullopt, Resource::Assets{"Wood", "Icon_Wood", true}, effects, nullptr);
    // The same row is used again: Init must switch the icon object back on after the earlier call
    // hid it, as well as set the sprite.
    item.Init(painted);
    EXPECT_TRUE(iconObject.ActiveSelf());
    EXPECT_EQ(item.icon->sprite, "Icon_Wood");
    // Both resources are locals declared after the runtime, so they are destroyed before the row
    // it owns; the row is cleared while they still exist.
    item.Clear();
}

}  // namespace
}  // namespace campfire
