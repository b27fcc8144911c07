/*
 * Checks that a group of renderers can show its own copy of a shared material without affecting
 * others. The fixture loads one material, places four boxes with it and gives two of them a common
 * copy; Draw then renders through a recording backend whose draws name the material they came
 * from. Tests change or clear the copy first, call Draw, and read the recorded draws.
 */
#include <gtest/gtest.h>

#include <memory>

#include "WorldFixture.h"
#include "engine/render/Material.h"
#include "engine/render/NullWorldBackend.h"
#include "engine/render/WorldRenderer.h"

using namespace engine::render;

// Two units of two renderers each, all on the shared "unit" material; the first unit's renderers
// show one copy of it.
struct MaterialCopyTest : WorldFixture {
    NullWorldBackend backend;
    WorldRenderer renderer;
    std::shared_ptr<Material> copy;
    MeshRenderer* mine[2] = {};
    MeshRenderer* theirs[2] = {};

    void SetUp() override {
        // Has to come first, since the world used on the following lines belongs to the base
        // fixture.
        WorldFixture::SetUp();
        ASSERT_EQ(World().Materials().LoadDocument(
                      R"([{"name": "unit", "shader": "unit", "keywords": ["_TEXTURE_COLOR_MOD"],
                          "properties": {"_AlphaModifier": 1, "_MatcapPower": 0.4}}])",
                      "test"),
                  1);
        backend.recordValues = true;
        CameraAt({0, 10, -10}, {0, 0, 0});
        for (int i = 0; i < 2; ++i) {
            mine[i] = &Shape("box", {float(i), 0, 0}, "unit", false);
            theirs[i] = &Shape("box", {float(i), 0, 3}, "unit", false);
        }
        // Copies the values as they are now, so the copy starts with the shared keyword and
        // _MatcapPower 0.4.
        copy = std::make_shared<Material>(*mine[0]->SharedMaterial());
        // Both renderers hold the same object, so one edit to `copy` reaches both boxes.
        for (auto* r : mine) r->SetMaterialInstance(copy);
    }
    void Draw() { renderer.Render(World(), backend, {540.f, 960.f}, {540, 960}, 0.f); }
    // The recorded draws showing `m`.
    int DrawsOf(const Material* m) {
        int n = 0;
        // Compares addresses, not values, so a copy with equal content still counts as a different
        // material. The comparison adds 1 for a match and 0 otherwise.
        for (const auto& d : backend.LastDraws()) n += d.source == m;
        return n;
    }
};

TEST_F(MaterialCopyTest, AUnitsCopyChangesOnlyItsOwnRenderers) {
    copy->EnableKeyword("_TEXTURE_RECOLOR");
    copy->properties.SetFloat("_MainTexProgress", 0.5f);
    copy->properties.SetColor("_MainTexMod", {1.f, 0.3f, 0.f, 1.f});
    Draw();
    // This renderer has no copy, so GetMaterial falls through to the shared one.
    const Material* shared = theirs[0]->GetMaterial();
    EXPECT_EQ(DrawsOf(copy.get()), 2);
    EXPECT_EQ(DrawsOf(shared), 2);
    for (const auto& d : backend.LastDraws()) {
        if (d.source == copy.get()) {
            EXPECT_EQ(d.keywords, (std::vector<std::string>{"_TEXTURE_COLOR_MOD", "_TEXTURE_RECOLOR"}));
            // Find returns null for a property that is not set, so this stops the test before the
            // next line dereferences it.
            ASSERT_TRUE(d.properties.Find("_MainTexProgress"));
            EXPECT_FLOAT_EQ(d.properties.Find("_MainTexProgress")->x, 0.5f);
            EXPECT_EQ(*d.properties.Find("_MainTexMod"), glm::vec4(1.f, 0.3f, 0.f, 1.f));
        } else {
            EXPECT_EQ(d.keywords, std::vector<std::string>{"_TEXTURE_COLOR_MOD"});
            // The property was set on the copy alone, so it must be absent here, not merely 0.
            EXPECT_EQ(d.properties.Find("_MainTexProgress"), nullptr);
        }
        EXPECT_FLOAT_EQ(d.properties.Find("_MatcapPower")->x, 0.4f);  // copied from the shared material
    }
    EXPECT_FALSE(shared->IsKeywordEnabled("_TEXTURE_RECOLOR"));
}

TEST_F(MaterialCopyTest, ClearingTheCopyShowsTheSharedMaterialAgain) {
    copy->properties.SetFloat("_AlphaModifier", 0.f);
    for (auto* r : mine) r->ClearMaterialInstance();
    Draw();
    EXPECT_EQ(DrawsOf(copy.get()), 0);
    // The copy says 0 and the shared material says 1, so a leftover copy would show up in the
    // value.
    for (const auto& d : backend.LastDraws()) EXPECT_FLOAT_EQ(d.properties.Find("_AlphaModifier")->x, 1.f);
    // Naming a shared material drops a copy too.
    mine[0]->SetMaterialInstance(copy);
    mine[0]->SetMaterial("unit");
    EXPECT_EQ(mine[0]->MaterialInstance(), nullptr);
}

TEST(Material, KeywordsSwitchOnOnceAndOff) {
    Material m;
    m.EnableKeyword("_TEXTURE_RECOLOR");
    // A second enable must not add a second entry, or one disable would leave the keyword on.
    m.EnableKeyword("_TEXTURE_RECOLOR");
    EXPECT_EQ(m.keywords.size(), 1u);
    m.DisableKeyword("_TEXTURE_RECOLOR");
    // Switching off a keyword that was never on changes nothing.
    m.DisableKeyword("_TEXTURE_COLOR_MOD");
    EXPECT_TRUE(m.keywords.empty());
}
