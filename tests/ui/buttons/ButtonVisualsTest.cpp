/*
 * Checks how a button looks and what effects it plays while it is pressed, disabled or tapped. The
 * first fixture drives the pointer methods and reads colour, scale and price opacity; colours
 * change at once, while scale is read after some frames. The second builds a template on disk and
 * counts particles, as a tap both spawns a burst from that template and restarts a particle system
 * already under the button. In both, the object is inactive while its components are wired and is
 * activated last, so they start with their references in place.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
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
    // Refers to an object owned by the runtime, so the runtime has to be declared before it.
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
        // Set before the activation, because this is the colour the visuals must return to after a
        // press or a disabled spell.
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
    // A wait of 0.1 s is 6 frames of 16667 microseconds, or 100002 in all, so a scale change of
    // that length has just finished.
    void Seconds(double s) {
        for (int i = 0, n = static_cast<int>(s * 60.0 + 0.5); i < n; ++i) rt.Tick(16667);
    }
    float Scale() const { return o.GetTransform().LocalScale().x; }
};

TEST_F(ButtonLook, APressShrinksTheButtonAndTheReleaseBringsItBack) {
    button->OnPointerDown();
    // No frame has passed yet: the colour answers the press itself, while the scale needs time.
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
    // A press on a disabled button still arrives here but must not start the shrinking.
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
    // Read without running a frame: the scale jumps back to 1 instead of easing, since the
    // disabled button gets no release in this test.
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

    // One call has to reach all four parts: the button, its animator, the picture and the text
    // colour.
    active.SetButtonState(false);
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_FALSE(animator.AnimationsActive());
    EXPECT_EQ(image->sprite, "Pill");
    EXPECT_EQ(label.color, grey);
    // The animator stays still while inactive, and shrinks again once active.
    look->_pressScaleMul = 1.f;  // only the animator scales in this test
    // Called on the animator directly, so the button's own refusal of presses cannot hide an
    // animator that still moves.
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

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiParticleSystem.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

namespace campfire {
namespace {

// A button whose pre-click spawns a burst from a template and restarts a particle system with
// its children; each effect plays out and the spawned burst removes itself.
struct ButtonEffects : ::testing::Test {
    // The folder and the log are declared before the runtime, so both outlive it when the fixture
    // is torn down.
    testsupport::ScratchFolder content;
    testsupport::LogCapture log;
    std::unique_ptr<engine::Runtime> rt;
    UIButtonComponent* button = nullptr;
    UIButtonVisuals* look = nullptr;
    engine::UiParticleSystem* sparkle = nullptr;
    engine::UiParticleSystem* inner = nullptr;

    void SetUp() override {
        std::filesystem::create_directories(content / "Templates");
        // The anchors in the corner and the offset of 7 and 9 are deliberately off centre, so the
        // placement test can tell that spawning replaced them. The stream is a temporary, so the
        // file is written and closed at the end of this statement, before the runtime opens the
        // folder.
        std::ofstream(content / "Templates" / "Burst.json") << R"({ "name": "Burst", "components": [
            { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [7, 9] },
            { "type": "UiParticleSystem", "burst": 6, "lifetime": 0.2, "loop": false, "duration": 0.01,
              "playOnAwake": true, "destroyWhenFinished": true } ] })";
        rt = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.contentRoot = content.Path(), .seed = 1});
        engine::UiComponents::Register(rt->Components());
        auto& o = rt->Scenes().CreateObject("Button");
        o.SetActive(false);
        o.AddComponent<engine::RectTransform>();
        button = &o.AddComponent<UIButtonComponent>();
        // Clicks at once. The default strategy ignores a tap while the click before it is pending,
        // which would break the tests that tap twice in a row.
        button->strategyName = "ButtonInstantClickStrategy";
        auto& fx = rt->Scenes().CreateObject("Sparkle", &o);
        sparkle = &fx.AddComponent<engine::UiParticleSystem>();
        sparkle->settings.burst = 3;
        sparkle->settings.loop = false;
        sparkle->settings.lifetime = 0.2f;
        // A child of the other system, with its own burst of 2 against 3, so the counts show which
        // of the two has played.
        inner = &rt->Scenes().CreateObject("Inner", &fx).AddComponent<engine::UiParticleSystem>();
        inner->settings.burst = 2;
        inner->settings.loop = false;
        inner->settings.lifetime = 0.2f;
        look = &o.AddComponent<UIButtonVisuals>();
        look->_onClickSpawnVfx = "Templates/Burst";
        look->_onClickPlayVfx = sparkle;
        o.SetActive(true);
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt->Tick(16667);
    }
    void Tap() {
        button->OnPointerDown();
        button->OnPointerUp();
        button->OnPointerClick();
    }
    // Spawned bursts are direct children of the button. One that has destroyed itself may still be
    // listed for a while, so it is left out.
    std::vector<engine::SceneObject*> Bursts() const {
        std::vector<engine::SceneObject*> out;
        for (auto* child : button->Object().Children())
            if (child->Name() == "Burst" && !child->IsDestroyed()) out.push_back(child);
        return out;
    }
};

TEST_F(ButtonEffects, EachPreClickSpawnsTheBurstAtTheCentreAndRestartsTheSystemWithItsChildren) {
    Tap();
    const auto bursts = Bursts();
    ASSERT_EQ(bursts.size(), 1u);
    const auto* placed = bursts[0]->GetComponent<engine::RectTransform>();
    EXPECT_EQ(placed->anchorMin, glm::vec2(0.5f, 0.5f));  // the centre of the button, whatever the template said
    EXPECT_EQ(placed->anchorMax, glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(placed->anchoredPosition, glm::vec2(0.f, 0.f));
    // Counted with no frame in between, so the particles must be there as soon as the tap returns.
    EXPECT_EQ(bursts[0]->GetComponent<engine::UiParticleSystem>()->Particles().size(), 6u);
    EXPECT_EQ(sparkle->Particles().size(), 3u);
    EXPECT_EQ(inner->Particles().size(), 2u);

    Tap();  // a second tap restarts rather than adds, and spawns a second burst
    EXPECT_EQ(sparkle->Particles().size(), 3u);
    EXPECT_EQ(Bursts().size(), 2u);
    Frames(30);  // half a second: every particle has lived its 0.2 s
    EXPECT_TRUE(Bursts().empty());
    EXPECT_TRUE(sparkle->Particles().empty());

    look->PlayVfx();  // the system alone
    EXPECT_EQ(sparkle->Particles().size(), 3u);
    // A direct call leaves the child system alone, unlike the tap, which restarts it along with
    // its parent.
    EXPECT_TRUE(inner->Particles().empty());
    // Canvas particles are drawn by the canvas only, never handed to the world's renderer.
    EXPECT_TRUE(engine::render::RenderWorld::Of(*rt).ParticleSystems().empty());
}

TEST_F(ButtonEffects, AMissingEffectTemplateIsReportedOnceAndTheTapStillWorks) {
    look->_onClickSpawnVfx = "Templates/NoSuchBurst";
    int clicks = 0;
    // The subscription is held in a local so that it lasts for both taps.
    auto heardClicked = button->OnClicked.Subscribe([&] { ++clicks; });
    Tap();
    Tap();
    EXPECT_EQ(clicks, 2);
    // Two taps ask for the same missing template, yet the warning appears once. The particle
    // system still restarts, as it does not depend on the spawned burst.
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "no click effect template \"Templates/NoSuchBurst\""), 1);
    EXPECT_EQ(sparkle->Particles().size(), 3u);
}

}  // namespace
}  // namespace campfire
