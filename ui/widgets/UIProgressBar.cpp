#include "ui/widgets/UIProgressBar.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace campfire {

void UIProgressBar::SetProgress(float value) { _progress = std::clamp(value, 0.f, 1.f); }

void UIProgressBar::Draw(engine::UiDrawContext& context, const engine::render::Rect& rect, float alpha) const {
    engine::Color bg = background;
    bg.a *= alpha;
    if (bg.a > 0.f) context.list.AddRect(rect, bg);
    engine::Color fill = color;
    fill.a *= alpha;
    const float p = std::clamp(_progress, 0.f, 1.f);
    if (fill.a <= 0.f || p <= 0.f) return;
    context.list.AddRect(engine::render::Rect{rect.x, rect.y, rect.w * p, rect.h}, fill);
}

}  // namespace campfire
