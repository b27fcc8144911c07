#pragma once

#include <string>

#include "engine/math/ColorGradient.h"
#include "engine/render/LaidOutText.h"
#include "engine/render/StyledText.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Text in its rectangle: rich-text markup (RichText) unless turned off, wrapped at the
// rectangle's width when asked, aligned in both directions. A typewriter shows only the first
// maxVisibleCharacters (negative: all); the layout is that of the whole text, so revealed
// words never jump. Labels take no touches unless made raycast targets.
class Label : public Graphic, public LayoutSizeSource {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    Label() { raycastTarget = false; }

    std::string text;
    float fontSize = 28.f;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    bool richText = true;
    int maxVisibleCharacters = -1;
    // When on, every glyph's corners are tinted by the gradient over the text's colour.
    bool useGradient = false;
    ColorGradient gradient;

    void Draw(UiDrawContext& context, const render::Rect& rect, float alpha) const override;
    void GetLayoutSize(LayoutSize& size, const UiScreen& screen) const override;

    // The text as styled characters (markup taken out), cached until text, colour or size change.
    const render::StyledText& Styled() const;
    std::size_t VisibleCharacterCount() const { return Styled().VisibleCount(); }

private:
    mutable render::StyledText _styled;
    mutable std::string _styledFrom;
    mutable Color _styledColor;
    mutable float _styledSize = -1.f;
    mutable bool _styledRich = true;
    // Laid out for the last draw; a new styled text, font or width lays it out again.
    mutable render::LaidOutText _laidOut;
};

}  // namespace engine
