#pragma once

#include <string>

#include "engine/render/RenderFeature.h"

namespace engine::render {

// Draws objects with a depth-encoding material into the cleared picture and copies that into
// a texture shaders read by its name; the camera then draws its picture over it.
class FakeDepthFeature final : public RenderFeature {
public:
    RenderPassSettings::Event _renderPassEvent = RenderPassSettings::Event::BeforeCamera;
    unsigned _objectsMask = 0;
    std::string _objectsUnitMaterial;
    float _textureScaleDown = 1.f;  // 1 to 4
    float _depthMod = 5.f;          // 0.1 to 20
    float _depthOffsetSlice = 0.f;  // -12 to 12
    std::string rtName = "_FakeDepth";

    // max(⌊screen / scale⌋, 32) on each side.
    static glm::ivec2 TextureSize(glm::vec2 screen, float scaleDown);

    void Create(const RenderFeatureContext& context) override;
    void AddRenderPasses(const RenderFeatureContext& context, std::vector<RenderPassSettings>& passes) override;
    glm::ivec2 Size() const { return _size; }

private:
    glm::ivec2 _size{32, 32};
};

}  // namespace engine::render
