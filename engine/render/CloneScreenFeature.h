#pragma once

#include <string>

#include "engine/render/RenderFeature.h"

namespace engine::render {

// The opaque objects of some layers, drawn through the camera into a small point-sampled
// texture that shaders read by its name.
class CloneScreenFeature final : public RenderFeature {
public:
    RenderPassSettings::Event _renderPassEvent = RenderPassSettings::Event::AfterOpaque;
    unsigned _layerMask = 0;
    int _texWidth = 64, _texHeight = 128;
    std::string rtName = "_LowResScreen";

    void Create(const RenderFeatureContext& context) override;
    void AddRenderPasses(const RenderFeatureContext& context, std::vector<RenderPassSettings>& passes) override;
    glm::ivec2 TextureSize() const { return _size; }

private:
    glm::ivec2 _size{64, 128};
};

}  // namespace engine::render
