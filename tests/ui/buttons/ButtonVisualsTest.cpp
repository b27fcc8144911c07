#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/buttons/UIButtonActiveVisual.h"
#include "ui/buttons/UIButtonAnimator.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/buttons/UIButtonVisuals.h"

namespace campfire {
namespace {

struct ButtonLook : ::testing::Test {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    engine::SceneObject& o = rt.Scenes().CreateObject("Button");
    UIButtonComponent* button = nullptr;
    UIButtonVisuals* look = nullptr;
    engine::Image* image = nullptr;
    engine::CanvasGroup* price = nullptr;
    const engine::Color face{0.9f, 0.6f, 0.1f, 1.f};
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1.f};

    void SetUp() override {
        o.SetActive(false);
        image = &o.AddComponent<engine::Image>();
        image->color = face;
        button = &o.AddComponent<UIButtonComponent>();
        price = &rt.Scenes().CreateObject("Price", &o).AddComponent<engine::CanvasGroup>();
        look = &o.AddComponent<UIButtonVisuals>();
        look->_targetImage = image;
        look->_pressedColor = {0.8f, 0.8f, 0.8f, 1.f};
        look->_disabledColor = grey;
        look->_priceGroup = price;
        o.SetActive(true);
    }
    void Seconds(double s) {
        for (int i = 0, n = static_cast<int>(s * 60.0 + 0.5); i < n; ++i) rt.Tick(16667);
    }
    float Scale() const { return o.GetTransform().LocalScale().x; }
};

TEST_F(ButtonLook, APressShrinksTheButtonAndTheReleaseBringsItBack) {
    button->OnPointerDown();
    EXPECT_EQ(image->color, look->_pressedColor);
    Seconds(0.1);
    EXPECT_FLOAT_EQ(Scale(), 0.95f);
    button->OnPointerUp();
    Seconds(0.1);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    EXPECT_EQ(image->color, face);
}

TEST_F(ButtonLook, ANonInteractableButtonLooksDisabledAndDoesNotMove) {
    button->SetInteractivity(false);
    EXPECT_EQ(image->color, grey);
    EXPECT_FLOAT_EQ(price->alpha, 0.5f);
    button->OnPointerDown();
    Seconds(0.1);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    button->SetInteractivity(true);
    EXPECT_EQ(image->color, face);
    EXPECT_FLOAT_EQ(price->alpha, 1.f);
}

TEST_F(ButtonLook, LosingInteractivityMidPressRestoresTheRestScale) {
    button->OnPointerDown();
    Seconds(0.1);
    button->SetInteractivity(false);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    o.SetActive(false);
    EXPECT_EQ(image->color, face);  // disabled: the remembered look comes back
}

TEST_F(ButtonLook, TheActiveVisualSwitchesInteractabilityAnimationPictureAndColour) {
    auto& animator = o.AddComponent<UIButtonAnimator>();
    auto& active = o.AddComponent<UIButtonActiveVisual>();
    auto& label = rt.Scenes().CreateObject("Text", &o).AddComponent<engine::Label>();
    active.button = button;
    active.buttonAnimator = &animator;
    active.buttonImage = image;
    active.buttonText = &label;
    active.activeButtonSprite = "Button";
    active.inactiveButtonSprite = "Pill";
    active.inactiveColor = grey;

    active.SetButtonState(false);
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_FALSE(animator.AnimationsActive());
    EXPECT_EQ(image->sprite, "Pill");
    EXPECT_EQ(label.color, grey);
    // The animator stays still while inactive, and shrinks again once active.
    look->_pressScaleMul = 1.f;  // only the animator scales in this test
    animator.PointerDown();
    Seconds(0.1);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    active.SetButtonState(true);
    EXPECT_TRUE(button->IsInteractable());
    animator.PointerDown();
    Seconds(0.1);
    EXPECT_FLOAT_EQ(Scale(), 0.95f);
    animator.PointerUp();
    Seconds(0.1);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
}

}  // namespace
}  // namespace campfire
