#pragma once

#include "engine/ui/Graphic.h"

namespace campfire {

// The game's progress bar: a fill from the left edge up to Progress, drawn as its own mesh
// (the texture is clipped, not squeezed), over an optional background colour.
class UIProgressBar : public engine::Graphic {
public:
    float Progress() const { return _progress; }
    void SetProgress(float value);

    engine::Color background = engine::Color::Clear();

    void Draw(engine::UiDrawContext& context, const engine::render::Rect& rect, float alpha) const override;

private:
    float _progress = 0.5f;
};

}  // namespace campfire
