/*
 * Builds the debug showcase on a widget gallery and checks that its preview is tied to the
 * controller the game already holds, camera on and canvas shown, before a real drag turns the
 * hero.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RawImage.h"
#include "pickaxe/debug/GachaPreviewShowcase.h"
#include "pickaxe/renderers/GachaCharRenderController.h"
#include "pickaxe/renderers/GachaPlayerPreview.h"
#include "tests/harness/TestGame.h"
#include "ui/widgets/WidgetGallery.h"

namespace {

using namespace campfire;

// The gallery opens the preview the start spawned and a drag over it turns the hero.
TEST(GachaPreviewShowcase, TheGalleryOpensTheSpawnedPreviewAndADragTurnsIt) {
    auto game = campfire::testing::TestGame::Boot();
    auto& rt = game->Game().Runtime();
    auto& showcase = GachaPreviewShowcase::AddTo(rt, WidgetGallery::Build(rt));
    game->Frame();
    auto& controller = game->Model<GachaCharRenderController>();
    ASSERT_EQ(showcase._controller, &controller);
    EXPECT_EQ(showcase._preview->_renderer, &controller);
    EXPECT_TRUE(controller._camera->ActiveSelf());
    EXPECT_EQ(showcase._preview->Object().GetComponent<engine::RawImage>()->texture, controller.Canvas());

    // The drag goes 180 units to the right at a constant height. Only a departure from the
    // identity rotation is asked for, not an angle; glm::quat takes w first.
    game->Drag({340.f, 530.f}, {520.f, 530.f}, 10);
    EXPECT_NE(controller._characterHolder->GetTransform().LocalRotation(), glm::quat(1.f, 0.f, 0.f, 0.f));
}

}  // namespace
