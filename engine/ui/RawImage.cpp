/*
 * Draws a named render texture as a tinted quad, looking its id up through the runtime's renderer
 * and keeping it for later draws.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

void RawImage::Draw(UiDrawContext& context, const render::Rect& rect, float alpha) const {
    Color c = color;
    c.a *= alpha;
    if (c.a <= 0.f || rect.IsEmpty() || texture.empty()) return;
    render::Renderer* renderer = GetRuntime().GetRenderer();
    if (!renderer) return;
    // The id is asked once per name and renderer.
    if (_idRenderer != renderer || _idName != texture) {
        // The id belongs to one renderer, so the cache is keyed by the renderer as well as the
        // name.
        _id = renderer->RenderTexture(texture);
        _idName = texture;
        _idRenderer = renderer;
    }
    if (_id == render::kNoTexture) return;
    context.list.AddImage(rect, uvRect, _id, c);
}

}  // namespace engine
