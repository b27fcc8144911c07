#include "engine/ui/UiWalker.h"

#include <algorithm>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

int ModeRank(CanvasRenderMode mode) {
    switch (mode) {
        case CanvasRenderMode::WorldSpace: return 0;
        case CanvasRenderMode::ScreenSpaceCamera: return 1;
        case CanvasRenderMode::ScreenSpaceOverlay: return 2;
    }
    return 2;
}

// The state an object hands down to its children, after applying its own components.
void ApplyOwn(SceneObject& o, UiNode& node) {
    if (const auto* group = o.GetComponent<CanvasGroup>(); group && group->IsActiveAndEnabled()) {
        if (group->ignoreParentGroups) {
            node.alpha = group->alpha;
            node.interactable = group->interactable;
            node.blocksRaycasts = group->blocksRaycasts;
        } else {
            node.alpha *= group->alpha;
            node.interactable = node.interactable && group->interactable;
            node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
        }
    }
    if (const auto* mask = o.GetComponent<RectMask>(); mask && mask->IsActiveAndEnabled()) {
        node.clip = node.clipped ? node.clip.Intersect(node.rect) : node.rect;
        node.clipped = true;
    }
}

render::Rect RectOf(SceneObject& o, const render::Rect& parentRect, const UiScreen& screen) {
    auto* rt = o.GetComponent<RectTransform>();
    if (!rt) return parentRect;
    if (auto* fitter = o.GetComponent<ContentSizeFitter>(); fitter && fitter->IsActiveAndEnabled())
        fitter->Fit(*rt, parentRect, screen);
    return rt->RectIn(parentRect);
}

class Walker {
public:
    Walker(const UiScreen& screen, UiVisitor& visitor) : _screen(screen), _visitor(visitor) {}

    void Visit(SceneObject& o, Canvas& canvas, UiNode node, bool isRoot) {
        if (!o.ActiveSelf()) return;
        if (!isRoot) {
            if (auto* nested = o.GetComponent<Canvas>(); nested && nested->IsActiveAndEnabled() && nested->overrideSorting)
                return;  // drawn at its own order
            node.rect = RectOf(o, node.rect, _screen);
        }
        node.object = &o;
        node.canvas = &canvas;
        ApplyOwn(o, node);
        if (!_visitor.Enter(node)) return;
        if (auto* group = o.GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled())
            group->Arrange(node.rect, _screen);
        for (std::size_t i = 0; i < o.ChildCount(); ++i) Visit(o.Child(i), canvas, node, false);
        _visitor.Exit(node);
    }

private:
    const UiScreen& _screen;
    UiVisitor& _visitor;
};

// Where a root starts: the whole screen for a top canvas; for a nested one, its rectangle,
// fade and clip through its parents.
bool StartNode(Canvas& canvas, const UiScreen& screen, UiNode& node) {
    SceneObject& o = canvas.Object();
    std::vector<SceneObject*> chain;
    for (SceneObject* p = o.Parent(); p; p = p->Parent()) chain.push_back(p);
    std::reverse(chain.begin(), chain.end());
    // Drop ancestors above the topmost canvas: they are not UI.
    auto top = std::find_if(chain.begin(), chain.end(), [](SceneObject* p) { return p->GetComponent<Canvas>() != nullptr; });
    chain.erase(chain.begin(), top);

    Canvas* topCanvas = chain.empty() ? &canvas : chain.front()->GetComponent<Canvas>();
    if (topCanvas->renderMode == CanvasRenderMode::WorldSpace) {
        glm::vec2 at{0.f, 0.f};
        if (!screen.worldToCanvas || !screen.worldToCanvas(topCanvas->Object().GetTransform().Position(), at)) return false;
        node.rect = {at.x - topCanvas->size.x * 0.5f, at.y - topCanvas->size.y * 0.5f, topCanvas->size.x, topCanvas->size.y};
    } else {
        topCanvas->size = screen.canvasSize;
        node.rect = {0.f, 0.f, screen.canvasSize.x, screen.canvasSize.y};
    }
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (i > 0) node.rect = RectOf(*chain[i], node.rect, screen);
        ApplyOwn(*chain[i], node);
    }
    if (!chain.empty()) node.rect = RectOf(o, node.rect, screen);
    return true;
}

}  // namespace

std::vector<Canvas*> UiWalker::SortedCanvases(const SceneManager& scenes) {
    std::vector<Canvas*> roots;
    for (Canvas* c : scenes.FindObjectsOfType<Canvas>())
        if (c->IsActiveAndEnabled() && c->IsSortingRoot()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        const int ra = ModeRank(a->renderMode), rb = ModeRank(b->renderMode);
        return ra != rb ? ra < rb : a->sortOrder < b->sortOrder;
    });
    return roots;
}

void UiWalker::Walk(const SceneManager& scenes, const UiScreen& screen, UiVisitor& visitor) {
    Walker walker(screen, visitor);
    for (Canvas* canvas : SortedCanvases(scenes)) {
        UiNode node;
        if (!StartNode(*canvas, screen, node)) continue;
        walker.Visit(canvas->Object(), *canvas, node, true);
    }
}

}  // namespace engine
