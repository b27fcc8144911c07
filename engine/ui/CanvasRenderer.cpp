#include "engine/ui/CanvasRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiWalker.h"

namespace engine {
namespace {

class DrawVisitor final : public UiVisitor {
public:
    DrawVisitor(render::DrawList& list, const UiScreen& screen) : _context{list, screen.font, screen.sprites} {}

    bool Enter(const UiNode& node) override {
        if (node.alpha <= 0.f) return false;
        if (node.clipped) {
            if (node.clip.IsEmpty()) return false;
            _context.list.PushClip(node.clip);
        }
        _context.list.SetTransform(node.toScreen);
        for (const auto& c : node.object->Components())
            if (const auto* d = dynamic_cast<const ICanvasDrawable*>(c.get()); d && c->IsActiveAndEnabled())
                d->Draw(_context, node.rect, node.alpha);
        return true;
    }
    void Exit(const UiNode& node) override {
        if (node.clipped) _context.list.PopClip();
    }

private:
    UiDrawContext _context;
};

}  // namespace

void CanvasRenderer::Draw(const SceneManager& scenes, render::DrawList& list, const UiScreen& screen) {
    DrawVisitor visitor(list, screen);
    UiWalker::Walk(scenes, screen, visitor);
    list.SetTransform({});
}

void CanvasRenderer::Draw(const SceneManager& scenes, render::DrawList& list, const render::Font* font, float canvasWidth,
                          float canvasHeight) {
    UiScreen screen;
    screen.canvasSize = {canvasWidth, canvasHeight};
    screen.font = font;
    Draw(scenes, list, screen);
}

}  // namespace engine
