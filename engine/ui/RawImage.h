#pragma once

#include <string>

#include "engine/render/Rect.h"
#include "engine/render/TextureId.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Shows, in its rectangle and colour, the named texture a camera draws into (Camera3D's
// targetTexture), through the runtime's renderer. Draws nothing while there is no such
// texture (headless, or before its first frame).
class RawImage : public Graphic {
public:
    std::string texture;
    render::Rect uvRect{0.f, 0.f, 1.f, 1.f};  // the part of the texture shown, 0..1 from its top-left

    void Draw(UiDrawContext& context, const render::Rect& rect, float alpha) const override;

private:
    mutable render::TextureId _id = render::kNoTexture;
    mutable std::string _idName;
    mutable const void* _idRenderer = nullptr;
};

}  // namespace engine
