#include "engine/ui/Label.h"

#include "engine/render/DrawList.h"
#include "engine/render/Font.h"

namespace engine {

void Label::Draw(UiDrawContext& context, const render::Rect& rect, float alpha) const {
    if (!context.font || !context.font->IsLoaded() || text.empty()) return;
    Color c = color;
    c.a *= alpha;
    if (c.a <= 0.f) return;
    const float maxWidth = wrap ? rect.w : 0.f;
    const glm::vec2 size = render::DrawList::MeasureText(*context.font, text, fontSize, maxWidth);
    // Centre the block vertically; align horizontally inside the rectangle.
    glm::vec2 pos{rect.x, rect.y + (rect.h - size.y) * 0.5f};
    render::TextAlign a = render::TextAlign::Left;
    if (align == Align::Center) {
        pos.x = rect.x + rect.w * 0.5f;
        a = render::TextAlign::Center;
    } else if (align == Align::Right) {
        pos.x = rect.x + rect.w;
        a = render::TextAlign::Right;
    }
    context.list.AddText(*context.font, text, pos, fontSize, c, a, maxWidth);
}

}  // namespace engine
