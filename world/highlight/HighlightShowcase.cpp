/*
 * Builds a spotlight in the widget gallery from two masks that talk through the stencil. The hole
 * marks the button's area with 1 and leaves the mark; the shade then draws only where the stencil
 * is not 1. The hole must therefore be drawn before the shade.
 */
#include "world/highlight/HighlightShowcase.h"

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "world/highlight/HighlightMask.h"
#include "world/highlight/HighlightUIUnmask.h"

namespace campfire {

bool HighlightShowcase::AddTo(engine::Runtime& runtime, engine::SceneObject& gallery) {
    engine::SceneObject* button = nullptr;
    // Only direct children are searched, and the loop ends at the first match.
    for (std::size_t i = 0; i < gallery.ChildCount() && !button; ++i)
        if (gallery.Child(i).Name() == "Button") button = &gallery.Child(i);
    if (!button) return false;
    engine::SceneManager& scenes = runtime.Scenes();

    // Over the button, after its label: marks its area without drawing.
    auto& hole = scenes.CreateObject("HighlightHole", button);
    auto& holeRect = hole.AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with no extra size stretch the hole over the whole button.
    holeRect.anchorMin = {0.f, 0.f};
    holeRect.anchorMax = {1.f, 1.f};
    holeRect.sizeDelta = {0.f, 0.f};
    // The image supplies the graphic that MaskEnabled requires.
    hole.AddComponent<engine::Image>().raycastTarget = false;
    hole.AddComponent<HighlightUIUnmask>().m_ShowMaskGraphic = false;

    // The shade over the whole top row, drawn last.
    auto& shade = scenes.CreateObject("HighlightShade", &gallery);
    auto& shadeRect = shade.AddComponent<engine::RectTransform>();
    // Measured from the parent's (0, 0) corner, the shade spans x 0 to 540 and y 56 to 196.
    shadeRect.anchorMin = shadeRect.anchorMax = shadeRect.pivot = {0.f, 0.f};
    shadeRect.anchoredPosition = {0.f, 56.f};
    shadeRect.sizeDelta = {540.f, 140.f};
    auto& dark = shade.AddComponent<engine::Image>();
    dark.color = engine::Color{0.f, 0.f, 0.f, 0.7f};
    dark.raycastTarget = false;
    shade.AddComponent<HighlightMask>();
    return true;
}

}  // namespace campfire
