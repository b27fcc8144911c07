/*
 * Draws and measures text through one cached styled form. Draw and GetLayoutSize both go through
 * Styled, which builds it again only when an input differs. Draw also keeps the laid-out text
 * between frames, while measuring works from the styled text alone. These caches are filled from
 * const methods without a lock, so one label must not be drawn and measured on two threads at
 * once.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace engine {

const render::StyledText& Label::Styled() const {
    if (_styledSize != fontSize || _styledColor != color || _styledRich != richText || _styledFrom != text) {
        _styled = richText ? RichText::Parse(text, color, fontSize) : render::StyledText::Plain(text, color, fontSize);
        _styledFrom = text;
        _styledColor = color;
        _styledSize = fontSize;
        _styledRich = richText;
        // BuiltFor is asked only about fonts and width, so a change of text, size or colour has to
        // drop the layout here, or the old text would still be drawn.
        _laidOut.Reset();
    }
    return _styled;
}

void Label::Draw(UiDrawContext& context, const render::Rect& rect, float alpha) const {
    if (!context.font || !context.font->IsLoaded() || text.empty() || maxVisibleCharacters == 0) return;
    if (alpha <= 0.f) return;
    const render::StyledText& styled = Styled();
    const float maxWidth = wrap ? rect.w : 0.f;
    glm::vec2 pos{rect.x, rect.y};
    const float down = verticalAlign == VerticalAlign::Top ? 0.f : verticalAlign == VerticalAlign::Middle ? 0.5f : 1.f;
    render::TextAlign a = render::TextAlign::Left;
    if (align == Align::Center) {
        pos.x = rect.x + rect.w * 0.5f;
        a = render::TextAlign::Center;
    } else if (align == Align::Right) {
        pos.x = rect.x + rect.w;
        a = render::TextAlign::Right;
    }
    // Minus one converts to the largest size_t, so a negative setting cuts nothing off.
    const std::size_t visible = maxVisibleCharacters < 0 ? static_cast<std::size_t>(-1) : static_cast<std::size_t>(maxVisibleCharacters);
    // A box of no height still centres on its line.
    if (!_laidOut.BuiltFor(*context.font, maxWidth, context.boldFont)) _laidOut.Build(*context.font, styled, maxWidth, context.boldFont);
    context.list.AddStyledText(*context.font, _laidOut, pos, a, visible, alpha, std::max(rect.h, 1e-3f), down,
                               useGradient ? &gradient : nullptr);
}

void Label::GetLayoutSize(LayoutSize& size, const UiScreen& screen) const {
    if (!screen.font || !screen.font->IsLoaded() || text.empty()) return;
    float width = 0.f;
    if (wrap)
        if (const auto* rt = Object().GetComponent<RectTransform>()) width = rt->sizeDelta.x;
    // With wrap on, this measure supplies the height at sizeDelta.x, and the unwrapped one below
    // replaces just the width: text 500 wide in a 200 box prefers 500 by the height of its wrapped
    // lines.
    const glm::vec2 measured = render::DrawList::MeasureStyledText(*screen.font, Styled(), width > 0.f ? width : 0.f, screen.boldFont);
    size.preferred = measured;
    if (wrap) size.preferred.x = render::DrawList::MeasureStyledText(*screen.font, Styled(), 0.f, screen.boldFont).x;
}

}  // namespace engine
