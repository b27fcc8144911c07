#pragma once

#include "engine/render/RenderFeature.h"

namespace engine::render {

// Draws the opaque objects of some layers again after the opaque objects, with their own
// materials, marking stencil 1 where they cover the picture for highlight shaders to test.
class ObjectHighlighterFeature final : public RenderFeature {
public:
    unsigned _layerMask = 0;

    static StencilState Stencil();
    void AddRenderPasses(const RenderFeatureContext& context, std::vector<RenderPassSettings>& passes) override;
};

}  // namespace engine::render
