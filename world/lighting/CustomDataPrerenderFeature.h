#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Color.h"
#include "engine/render/RenderFeature.h"

namespace engine {
class ComponentFields;
namespace render {
class Camera3D;
class RenderFeatureTable;
}  // namespace render
}  // namespace engine

namespace campfire {

// For a camera that shows layer 0: a top-down orthographic view of the ground it sees, drawn
// into the light map (light discs and rings) and the utility map (utility objects, then the
// ground's depth, then blurred shadows), both published with their mapping as globals.
class CustomDataPrerenderFeature final : public engine::render::RenderFeature {
public:
    static constexpr const char* rtLightMap = "_LightsMap";
    static constexpr const char* rtUtilsMap = "_UtilsMap";
    static constexpr const char* rtUtilsBufferMap = "_UtilsMapBuffer";
    static constexpr int kMinTextureHeight = 128;

    engine::render::RenderPassSettings::Event _renderPassEvent = engine::render::RenderPassSettings::Event::BeforeCamera;
    unsigned _lightsLayersMask = 0;
    int _lightsTextureVerticalSize = 768;
    engine::Color _lightMapBackgroundColor{0.f, 0.f, 0.f, 0.f};
    engine::Color _waveColor{1.f, 0.92156863f, 0.015686275f, 1.f};
    unsigned _utilsLayersMask = 0;
    int _utilsTextureVerticalSize = 768;
    unsigned _shadowLayersMask = 0;
    std::string _shadowMaterial;
    std::string _shadowBlur1_Material, _shadowBlur2_Material;
    float _shadowPower = 0.f;
    engine::Color _fogColor{0.5f, 0.5f, 0.5f, 1.f};
    float _fogOffset = 0.f;
    float _fogDepthMod = 1.f;
    std::string _noize;  // a render target's name, or none
    unsigned _depthLayersMask = 0;
    std::string _depthOverrideMaterial;
    float _groundDepthOffset = 0.f;
    float _groundDepthMod = 1.f;

    // The view from above of what a camera sees of the ground.
    struct MapView {
        glm::vec3 center{0.f};
        float size = 0.f;
        glm::mat4 view{1.f};
        glm::mat4 projection{1.f};
        glm::mat4 rotation{1.f};  // "_MapRotation": turns the world so that the camera's yaw is undone
    };
    static MapView ComputeMapView(const engine::render::Camera3D& camera, float aspect);
    // ceil(aspect × height) × max(height, 128).
    static glm::ivec2 TextureSize(float aspect, int verticalSize);

    void AddRenderPasses(const engine::render::RenderFeatureContext& context,
                         std::vector<engine::render::RenderPassSettings>& passes) override;
    void Dispose() override;

    // Reads a camera's "CustomDataPrerenderFeature" entry (the fields by their names).
    static std::shared_ptr<engine::render::RenderFeature> Read(const engine::ComponentFields& fields);
    // Lets templates name it among a camera's features.
    static void Register(engine::render::RenderFeatureTable& table);

    // Zero until the first camera that qualifies made them.
    glm::ivec2 LightMapSize() const { return _lightMapSize; }
    glm::ivec2 UtilsMapSize() const { return _utilsMapSize; }

private:
    glm::ivec2 _lightMapSize{0, 0};
    glm::ivec2 _utilsMapSize{0, 0};
};

}  // namespace campfire
