#include "engine/ui/UiWalker.h"

#include <algorithm>
#include <cstdint>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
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

// The canvas components of one object, found in one pass by type id.
struct Parts {
    RectTransform* rect = nullptr;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
    Canvas* canvas = nullptr;
    LayoutGroup* layout = nullptr;
    ContentSizeFitter* fitter = nullptr;

    explicit Parts(const SceneObject& o) {
        for (std::size_t i = 0, n = o.Components().size(); i < n; ++i) {
            if (!rect) rect = o.ComponentAs<RectTransform>(i);
            if (!group) group = o.ComponentAs<CanvasGroup>(i);
            if (!mask) mask = o.ComponentAs<RectMask>(i);
            if (!canvas) canvas = o.ComponentAs<Canvas>(i);
            if (!fitter) fitter = o.ComponentAs<ContentSizeFitter>(i);
            if (!layout) layout = o.ComponentAs<LayoutGroup>(i);
        }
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
        const render::Rect onScreen = node.toScreen.Bounds(node.rect);
        node.clip = node.clipped ? node.clip.Intersect(onScreen) : onScreen;
        node.clipped = true;
    }
}

// The object's own scale and turn about its pivot, in layout pixels (y down). The 3D axes are
// projected flat, so a turn about x or y squashes like a card flip. False when it leaves nothing.
bool ApplyTransform(const SceneObject& o, const Parts& parts, UiNode& node) {
    const Transform& t = o.GetTransform();
    const glm::vec3& s = t.LocalScale();
    const glm::quat& q = t.LocalRotation();
    if (s.x == 1.f && s.y == 1.f && q.w == 1.f) return true;
    const glm::vec3 x = q * glm::vec3(s.x, 0.f, 0.f);
    const glm::vec3 y = q * glm::vec3(0.f, s.y, 0.f);
    const glm::vec2 pivot = parts.rect ? parts.rect->pivot : glm::vec2(0.5f);
    const glm::vec2 around{node.rect.x + pivot.x * node.rect.w, node.rect.y + pivot.y * node.rect.h};
    // Up in the object is down on the canvas: flip y on the way in and out.
    const render::Affine2D own = render::Affine2D::Linear(x.x, -x.y, -y.x, y.y, around);
    node.toScreen = node.toScreen.Then(own);
    return !node.toScreen.Degenerate();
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
            if (!ApplyTransform(o, parts, node)) return;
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

// Where an element sits as the walk would see it: its rectangle, fade, clip and transform
// through its parents from the topmost canvas above it (a world canvas starts at its projected
// point). False when no canvas is above it, or a parent squashes it to nothing.
bool NodeFor(SceneObject& o, const UiScreen& screen, UiNode& node) {
    std::vector<SceneObject*> chain;
    for (SceneObject* p = o.Parent(); p; p = p->Parent()) chain.push_back(p);
    std::reverse(chain.begin(), chain.end());
    // Drop ancestors above the topmost canvas: they are not UI.
    auto top = std::find_if(chain.begin(), chain.end(), [](SceneObject* p) { return p->GetComponent<Canvas>() != nullptr; });
    chain.erase(chain.begin(), top);

    Canvas* topCanvas = chain.empty() ? o.GetComponent<Canvas>() : chain.front()->GetComponent<Canvas>();
    if (!topCanvas) return false;
    if (topCanvas->renderMode == CanvasRenderMode::WorldSpace) {
        glm::vec3 at{0.f, 0.f, 0.f};
        const Transform& t = topCanvas->Object().GetTransform();
        if (!screen.worldToCanvas || !screen.worldToCanvas(t.Position(), at)) return false;
        const glm::vec2 size = topCanvas->size;
        node.rect = {at.x - size.x * 0.5f, at.y - size.y * 0.5f, size.x, size.y};
        // Its own scale (a pop-in) times, when asked, the shrink with distance.
        float byDistance = 1.f;
        if (topCanvas->referenceDistance > 0.f)
            byDistance = at.z > 0.f ? std::min(topCanvas->referenceDistance / at.z, Canvas::kMaxDistanceScale) : 0.f;
        const glm::vec3& s = t.LocalScale();
        node.toScreen = render::Affine2D::Linear(s.x * byDistance, 0.f, 0.f, s.y * byDistance, {at.x, at.y});
        if (node.toScreen.Degenerate()) return false;
    } else {
        topCanvas->size = screen.canvasSize;
        node.rect = {0.f, 0.f, screen.canvasSize.x, screen.canvasSize.y};
    }
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const Parts parts(*chain[i]);
        if (i > 0) {
            node.rect = RectOf(parts, node.rect, screen);
            if (!ApplyTransform(*chain[i], parts, node)) return false;
        }
        ApplyOwn(parts, node);
    }
    if (!chain.empty()) {
        const Parts parts(o);
        node.rect = RectOf(parts, node.rect, screen);
        if (!ApplyTransform(o, parts, node)) return false;
    }
    node.object = &o;
    node.canvas = topCanvas;
    return true;
}

}  // namespace

std::vector<Canvas*> UiWalker::SortedCanvases(const SceneManager& scenes) {
    // Finding the canvases walks every object of every scene, the island's too: done again only
    // when some tree changed (components are never taken off an object, and a destroyed object
    // changes the tree), while being active is asked every frame.
    struct Found {
        const SceneManager* scenes = nullptr;
        std::uint64_t version = 0;
        std::vector<Canvas*> canvases;
    };
    thread_local Found found;
    const std::uint64_t version = SceneObject::TreeVersion();
    if (found.scenes != &scenes || found.version != version || found.canvases.empty()) {
        found.canvases = scenes.FindObjectsOfType<Canvas>(true);
        found.scenes = &scenes;
        found.version = version;
    }
    std::vector<Canvas*> roots;
    for (Canvas* c : found.canvases)
        if (c->IsActiveAndEnabled() && c->IsSortingRoot()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        const int ra = ModeRank(a->renderMode), rb = ModeRank(b->renderMode);
        if (ra != rb) return ra < rb;
        return a->sortingLayer != b->sortingLayer ? a->sortingLayer < b->sortingLayer : a->sortOrder < b->sortOrder;
    });
    return roots;
}

void UiWalker::Walk(const SceneManager& scenes, const UiScreen& screen, UiVisitor& visitor) {
    Walker walker(screen, visitor);
    for (Canvas* canvas : SortedCanvases(scenes)) {
        UiNode node;
        if (!NodeFor(canvas->Object(), screen, node)) continue;
        // A nested canvas drawn at its own order takes touches only with a raycaster.
        if (canvas->overrideSorting && !canvas->GetComponent<GraphicRaycaster>()) {
            const SceneObject* parent = canvas->Object().Parent();
            if (parent && parent->GetComponentInParent<Canvas>()) node.blocksRaycasts = false;
        }
        walker.Visit(canvas->Object(), *canvas, node, true);
    }
}

bool UiWalker::Locate(SceneObject& object, const UiScreen& screen, UiNode& node) {
    node = UiNode{};
    return NodeFor(object, screen, node);
}

bool UiWalker::ToLocal(SceneObject& object, const UiScreen& screen, glm::vec2 canvasPoint, glm::vec2& local,
                       render::Rect* rect) {
    UiNode node;
    if (!Locate(object, screen, node)) return false;
    local = node.toScreen.Inverse().Apply(canvasPoint);
    if (rect) *rect = node.rect;
    return true;
}

}  // namespace engine
