/*
 * Builds a framed, titled raw image on the gallery and connects it to the preview's render
 * controller once that exists. AddTo only lays out the objects and keeps the preview handler.
 * Update then looks for the controller each frame and does the connection a single time.
 */
#include "pickaxe/debug/GachaPreviewShowcase.h"

#include <glm/vec2.hpp>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "pickaxe/renderers/GachaCharRenderController.h"
#include "pickaxe/renderers/GachaPlayerPreview.h"

namespace campfire {
namespace {

// All anchors and the pivot sit at zero, so the position is an offset from the parent's own corner
// and sizeDelta is the full size.
engine::SceneObject& Box(engine::Runtime& rt, const char* name, engine::SceneObject& parent, glm::vec2 at, glm::vec2 size) {
    auto& o = rt.Scenes().CreateObject(name, &parent);
    auto& t = o.AddComponent<engine::RectTransform>();
    t.anchorMin = t.anchorMax = t.pivot = {0.f, 0.f};
    t.anchoredPosition = at;
    t.sizeDelta = size;
    return o;
}

}  // namespace

GachaPreviewShowcase& GachaPreviewShowcase::AddTo(engine::Runtime& rt, engine::SceneObject& gallery) {
    // The texture's shape, 660 x 620, at a third of its size, over the right of the rich text.
    const glm::vec2 size{GachaCharRenderController::kCanvasWidth / 3.f, GachaCharRenderController::kCanvasHeight / 3.f};
    // The extra 8 x 30 leaves 4 on each side of the view, 26 before it for the title and 4 after
    // it.
    auto& frame = Box(rt, "GachaPreview", gallery, {316.f, 404.f}, size + glm::vec2(8.f, 30.f));
    auto& back = frame.AddComponent<engine::Image>();
    back.sprite = "Panel";
    back.type = engine::Image::Type::Sliced;
    back.color = engine::Color{0.2f, 0.27f, 0.4f, 1.f};
    back.raycastTarget = false;
    auto& title = Box(rt, "Title", frame, {8.f, 2.f}, {size.x, 24.f}).AddComponent<engine::Label>();
    title.text = "Gear preview: drag";
    title.fontSize = 16.f;
    title.raycastTarget = false;
    auto& view = Box(rt, "CharView", frame, {4.f, 26.f}, size);
    auto& image = view.AddComponent<engine::RawImage>();
    image.texture = "GachaCharacterPreview";
    auto& showcase = frame.AddComponent<GachaPreviewShowcase>();
    showcase._preview = &view.AddComponent<GachaPlayerPreview>();
    return showcase;
}

void GachaPreviewShowcase::Update() {
    // A found controller doubles as the done flag, so the setup below runs once.
    if (_controller || !_preview) return;
    _controller = GetRuntime().Scenes().FindObjectOfType<GachaCharRenderController>(true);
    if (!_controller) return;
    _controller->Init();
    // The canvas is asked for after the controller's Init and replaces the texture name set in
    // AddTo.
    if (auto* image = _preview->Object().GetComponent<engine::RawImage>()) image->texture = _controller->Canvas();
    _preview->Init(_controller);
}

}  // namespace campfire
