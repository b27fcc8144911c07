#include "engine/ui/CanvasRenderer.h"

#include <algorithm>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
void DrawTree(const SceneObject& o, UiDrawContext& context, const render::Rect& parentRect, float alpha) {
    if (!o.ActiveSelf()) return;
    if (const auto* group = o.GetComponent<CanvasGroup>(); group && group->IsActiveAndEnabled()) alpha *= group->alpha;
    if (alpha <= 0.f) return;
    render::Rect rect = parentRect;
    if (const auto* rt = o.GetComponent<RectTransform>(); rt && !o.GetComponent<Canvas>()) rect = rt->RectIn(parentRect);
    for (const auto& c : o.Components())
        if (const auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->IsActiveAndEnabled()) g->Draw(context, rect, alpha);
    for (std::size_t i = 0; i < o.ChildCount(); ++i) DrawTree(o.Child(i), context, rect, alpha);
}
}  // namespace

void CanvasRenderer::Draw(const SceneManager& scenes, render::DrawList& list, const render::Font* font, float canvasWidth,
                          float canvasHeight) {
    auto canvases = scenes.FindObjectsOfType<Canvas>();
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    UiDrawContext context{list, font};
    for (Canvas* canvas : canvases) {
        if (!canvas->IsActiveAndEnabled()) continue;
        // A canvas inside another one is drawn as part of it.
        const SceneObject* parent = canvas->Object().Parent();
        if (parent && parent->GetComponentInParent<Canvas>()) continue;
        canvas->size = {canvasWidth, canvasHeight};
        DrawTree(canvas->Object(), context, render::Rect{0.f, 0.f, canvasWidth, canvasHeight}, 1.f);
    }
}

}  // namespace engine
