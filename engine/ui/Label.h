#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A line (or wrapped lines) of text in its rectangle.
class Label : public Graphic {
public:
    enum class Align { Left, Center, Right };

    std::string text;
    float fontSize = 28.f;
    Align align = Align::Center;
    bool wrap = false;

    void Draw(UiDrawContext& context, const render::Rect& rect, float alpha) const override;
};

}  // namespace engine
