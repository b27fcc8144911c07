#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"

namespace engine {

void Image::Draw(UiDrawContext& context, const render::Rect& rect, float alpha) const {
    Color c = color;
    c.a *= alpha;
    if (c.a <= 0.f) return;
    context.list.AddRect(rect, c);
}

}  // namespace engine
