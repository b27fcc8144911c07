/*
 * Covers two components that work on world-space sprites: one animates the image on its object,
 * the other changes the draw order and layer of a chosen renderer. Sprites are built as a world
 * canvas and an image on one object. The last test ties the order values to the sequence in which
 * the UI walker returns canvases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiWalker.h"
#include "ui/components/RenderOrderSelector.h"
#include "ui/components/SpriteAnimatorComponent.h"

namespace {

using campfire::RenderOrderSelector;
using campfire::SpriteAnimatorComponent;

struct WorldSprites : ::testing::Test {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    void Frames(int n, std::int64_t micros = 20000) {
        for (int i = 0; i < n; ++i) rt.Tick(micros);
    }
    // A sprite standing in the world: a world canvas with the image on the same object.
    engine::SceneObject& Sprite(const std::string& name, int order = 0) {
        auto& o = rt.Scenes().CreateObject(name);
        auto& canvas = o.AddComponent<engine::Canvas>();
        canvas.renderMode = engine::CanvasRenderMode::WorldSpace;
        canvas.sortOrder = order;
        o.AddComponent<engine::Image>().sprite = "f0";
        return o;
    }
};

// Enabling looks up the image on the animator's own object and overwrites whatever sRenderer held,
// so a reference set beforehand does not last.
TEST_F(WorldSprites, TheSpriteAnimatorTakesItsOwnObjectsImageEachTimeItIsEnabled) {
    auto& flame = Sprite("Flame");
    auto& other = Sprite("Other");
    flame.SetActive(false);
    auto& a = flame.AddComponent<SpriteAnimatorComponent>();
    a.List = {"f0", "f1", "f2", "f3"};
    a.LoopAnimation = false;
    a.sRenderer = other.GetComponent<engine::Image>();  // replaced when enabled
    flame.SetActive(true);
    EXPECT_EQ(a.sRenderer, flame.GetComponent<engine::Image>());
    Frames(40);
    EXPECT_EQ(flame.GetComponent<engine::Image>()->sprite, "f3");  // stopped on the last frame
    EXPECT_EQ(other.GetComponent<engine::Image>()->sprite, "f0");
    EXPECT_FALSE(a.IsPlaying());

    // An object with no image: the animation runs and shows nowhere.
    auto& bare = rt.Scenes().CreateObject("Bare");
    bare.SetActive(false);
    auto& b = bare.AddComponent<SpriteAnimatorComponent>();
    b.List = {"a", "b"};
    bare.SetActive(true);
    Frames(10);
    // The lookup found nothing and left null, yet the frames keep running without an image to
    // write to.
    EXPECT_EQ(b.sRenderer, nullptr);
    EXPECT_TRUE(b.IsPlaying());
}

TEST_F(WorldSprites, TheOrderSelectorSwitchesACanvasOrAMeshRendererAndIgnoresAnythingElse) {
    auto& canvasObject = Sprite("Canvas");
    auto& meshObject = rt.Scenes().CreateObject("Mesh");
    auto& mesh = meshObject.AddComponent<engine::render::MeshRenderer>();
    auto& plain = rt.Scenes().CreateObject("Plain");
    struct Case {
        const char* name;
        engine::SceneObject* target;
        bool sorts;
    };
    // Two targets that can be sorted and two that cannot: an object without a renderer and no
    // object at all.
    const Case cases[] = {{"canvas", &canvasObject, true}, {"mesh renderer", &meshObject, true},
                          {"no renderer", &plain, false}, {"none", nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& holder = rt.Scenes().CreateObject(std::string("Selector ") + c.name);
        // The target is assigned before activation, so the selector is enabled with its
        // rendererObject already in place.
        holder.SetActive(false);
        auto& s = holder.AddComponent<RenderOrderSelector>();
        s.rendererObject = c.target;
        holder.SetActive(true);
        s.RenderOrder(7);
        s.RenderLayer(2);
        // Without a usable renderer the setters do nothing and the getters answer 0, so 7 and 2
        // must not be remembered by the selector itself.
        EXPECT_EQ(s.RenderOrder(), c.sorts ? 7 : 0);
        EXPECT_EQ(s.RenderLayer(), c.sorts ? 2 : 0);
    }
    // Read from the renderers themselves, to show that the selector wrote through to them.
    EXPECT_EQ(canvasObject.GetComponent<engine::Canvas>()->sortOrder, 7);
    EXPECT_EQ(mesh.sortingOrder, 7);
    EXPECT_EQ(mesh.sortingLayer, 2);
    // A component that draws nothing set in code counts as no renderer.
    RenderOrderSelector& s = plain.AddComponent<RenderOrderSelector>();
    // The renderer field can also be set directly, without rendererObject. A RectTransform has no
    // draw order, so the 3 is dropped and 0 is read back.
    s.renderer = &plain.AddComponent<engine::RectTransform>();
    s.RenderOrder(3);
    EXPECT_EQ(s.RenderOrder(), 0);
}

TEST_F(WorldSprites, ASwitchedOrderChangesWhichSpriteDrawsOnTop) {
    auto& back = Sprite("Back", 5);
    auto& front = Sprite("Front", 1);
    // Lists canvas names in the walker's order, lowest first, so the last name is the sprite drawn
    // on top.
    auto names = [&] {
        std::vector<std::string> out;
        for (auto* c : engine::UiWalker::SortedCanvases(rt.Scenes())) out.push_back(c->Object().Name());
        return out;
    };
    // Order 1 comes before order 5, so Front starts out underneath despite its name.
    EXPECT_EQ(names(), (std::vector<std::string>{"Front", "Back"}));
    auto& selector = front.AddComponent<RenderOrderSelector>();
    selector.renderer = front.GetComponent<engine::Canvas>();
    // 9 is above Back's 5, which moves Front to the end of the list.
    selector.RenderOrder(9);
    EXPECT_EQ(names(), (std::vector<std::string>{"Back", "Front"}));
    // The sorting layer goes first: a lower layer draws below whatever its order.
    selector.RenderLayer(-1);
    // Front still has order 9 against 5, but its layer of -1 is compared first and puts it below
    // Back again.
    EXPECT_EQ(names(), (std::vector<std::string>{"Front", "Back"}));
    (void)back;
}

}  // namespace
