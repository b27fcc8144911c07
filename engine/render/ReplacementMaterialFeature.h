#pragma once

#include <string>

#include "engine/render/RenderFeature.h"

namespace engine::render {

// Draws the objects of some layers a second time into the picture, with the camera's view and
// what it culled: the opaque ones after the opaque objects with `_overrideOpaque`, the blended
// ones after the blended objects with `_overrideTransparent` (own materials where none is set).
class ReplacementMaterialFeature : public RenderFeature {
public:
    unsigned _layerMask = 0;
    std::string _overrideOpaque;
    std::string _overrideTransparent;

    void AddRenderPasses(const RenderFeatureContext& context, std::vector<RenderPassSettings>& passes) override;

protected:
    ReplacementMaterialFeature(const char* opaquePass, const char* transparentPass)
        : _opaquePass(opaquePass), _transparentPass(transparentPass) {}

private:
    const char* _opaquePass;
    const char* _transparentPass;
};

}  // namespace engine::render
