#include "engine/ui/UiWalker.h"

#include <algorithm>
#include <typeinfo>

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

// The canvas components of one object, found in one pass (exact types compare cheaply; only
// layout groups, which have subclasses, need a cast).
struct Parts {
    RectTransform* rect = nullptr;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
    Canvas* canvas = nullptr;
    LayoutGroup* layout = nullptr;
    ContentSizeFitter* fitter = nullptr;

    explicit Parts(const SceneObject& o) {
        for (const auto& c : o.Components()) {
            Component* p = c.get();
            const std::type_info& type = typeid(*p);
            if (type == typeid(RectTransform)) rect = static_cast<RectTransform*>(p);
            else if (type == typeid(CanvasGroup)) group = static_cast<CanvasGroup*>(p);
            else if (type == typeid(RectMask)) mask = static_cast<RectMask*>(p);
            else if (type == typeid(Canvas)) canvas = static_cast<Canvas*>(p);
            else if (type == typeid(ContentSizeFitter)) fitter = static_cast<ContentSizeFitter*>(p);
            else if (!layout) layout = dynamic_cast<LayoutGroup*>(p);
        }
        if (!rect) rect = o.GetComponent<RectTransform>();  // a subclass, found the slow way
    }
};

// The state an object hands down to its children, after applying its own components.
void ApplyOwn(const Parts& parts, UiNode& node) {
    if (const auto* group = parts.group; group && group->IsActiveAndEnabled()) {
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
    if (const auto* mask = parts.mask; mask && mask->IsActiveAndEnabled()) {
        node.clip = node.clipped ? node.clip.Intersect(node.rect) : node.rect;
        node.clipped = true;
    }
}

render::Rect RectOf(const Parts& parts, const render::Rect& parentRect, const UiScreen& screen) {
    RectTransform* rt = parts.rect;
    if (!rt) return parentRect;
    if (auto* fitter = parts.fitter; fitter && fitter->IsActiveAndEnabled()) fitter->Fit(*rt, parentRect, screen);
    return rt->RectIn(parentRect);
}

class Walker {
public:
    Walker(const UiScreen& screen, UiVisitor& visitor) : _screen(screen), _visitor(visitor) {}

    void Visit(SceneObject& o, Canvas& canvas, UiNode node, bool isRoot) {
        if (!o.ActiveSelf()) return;
        const Parts parts(o);
        if (!isRoot) {
            if (auto* nested = parts.canvas; nested && nested->IsActiveAndEnabled() && nested->overrideSorting)
                return;  // drawn at its own order
            node.rect = RectOf(parts, node.rect, _screen);
        }
        node.object = &o;
        node.canvas = &canvas;
        ApplyOwn(parts, node);
        if (!_visitor.Enter(node)) return;
        if (auto* group = parts.layout; group && group->IsActiveAndEnabled()) group->Arrange(node.rect, _screen);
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
        const Parts parts(*chain[i]);
        if (i > 0) node.rect = RectOf(parts, node.rect, screen);
        ApplyOwn(parts, node);
    }
    if (!chain.empty()) node.rect = RectOf(Parts(o), node.rect, screen);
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
