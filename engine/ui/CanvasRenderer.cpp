/*
 * Turns a UiWalker walk over the scenes into draw list commands. Enter sets up a node's clip,
 * transform and stencil state and draws its graphics; Exit redraws a mask's area to restore the
 * stencil, then drops the clip. Unmask passes wait on a stack between the two calls, so nested
 * masks are undone innermost first.
 */
#include "engine/ui/CanvasRenderer.h"

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IStencilMask.h"
#include "engine/ui/UiWalker.h"

namespace engine {
namespace {

class DrawVisitor final : public UiVisitor {
public:
    DrawVisitor(render::DrawList& list, const UiScreen& screen) : _context{list, screen.font, screen.sprites, screen.boldFont} {}

    bool Enter(const UiNode& node) override {
        // Both refusals come before PushClip, so a refused node leaves no clip on the list.
        if (node.alpha <= 0.f) return false;
        if (node.clipped) {
            if (node.clip.IsEmpty()) return false;
            _context.list.PushClip(node.clip);
        }
        _context.list.SetTransform(node.toScreen);
        IStencilMask* mask = nullptr;
        const SceneObject& o = *node.object;
        // With several enabled masks on one object, the last in component order is used.
        for (std::size_t i = 0, n = o.Components().size(); i < n; ++i)
            if (auto* m = o.ComponentAs<IStencilMask>(i); m && o.Components()[i]->IsActiveAndEnabled()) mask = m;
        std::optional<StencilPass> pass;
        if (mask && (pass = mask->MaskPass())) _context.list.SetStencil(pass->stencil, pass->colorWrite);
        DrawGraphics(node);
        if (pass) {
            _context.list.ResetStencil();
            if (auto unmask = mask->UnmaskPass()) _unmasks.push_back({node.object, *unmask});
        }
        return true;
    }
    void Exit(const UiNode& node) override {
        // After the children: the graphic's area again, restoring the stencil.
        if (!_unmasks.empty() && _unmasks.back().object == node.object) {
            const StencilPass& unmask = _unmasks.back().pass;
            // Set again because nodes entered since then have put their own transforms on the
            // list.
            _context.list.SetTransform(node.toScreen);
            _context.list.SetStencil(unmask.stencil, unmask.colorWrite);
            DrawGraphics(node);
            _context.list.ResetStencil();
            _unmasks.pop_back();
        }
        // Popped last, so the unmask draw above is cut by the same clip as the mask draw was.
        if (node.clipped) _context.list.PopClip();
    }

private:
    void DrawGraphics(const UiNode& node) {
        const SceneObject& o = *node.object;
        for (std::size_t i = 0, n = o.Components().size(); i < n; ++i)
            if (const auto* d = o.ComponentAs<const ICanvasDrawable>(i); d && o.Components()[i]->IsActiveAndEnabled())
                d->Draw(_context, node.rect, node.alpha);
    }

    struct Unmask {
        const SceneObject* object;
        StencilPass pass;
    };
    UiDrawContext _context;
    std::vector<Unmask> _unmasks;
};

}  // namespace

void CanvasRenderer::Draw(const SceneManager& scenes, render::DrawList& list, const UiScreen& screen) {
    DrawVisitor visitor(list, screen);
    UiWalker::Walk(scenes, screen, visitor);
    // Leaves a default transform on the list instead of the last node's.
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
