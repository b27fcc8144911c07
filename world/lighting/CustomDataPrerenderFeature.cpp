/*
 * Adds the passes that draw a light map and a utility map of the ground the camera sees, and hands
 * both to shaders as global textures. ComputeMapView fits a top-down square-on view to the visible
 * stretch of ground, and AddRenderPasses gives that one view to each pass it adds. The order of
 * passes matters: the map's placement is set first, then the lights are drawn, then the utility
 * map is cleared, drawn and built up by the optional depth, shadow and blur passes. Texture sizes
 * are worked out once and kept until Dispose.
 */
#include "world/lighting/CustomDataPrerenderFeature.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/ComponentFields.h"
#include "engine/render/Camera3D.h"
#include "engine/render/RenderFeatureTable.h"
#include "engine/scene/Transform.h"

namespace campfire {
namespace {

using engine::render::Camera3D;
using engine::render::RenderFeatureContext;
using engine::render::RenderPassSettings;

constexpr float kPi = 3.14159265358979f;

// How far along the ground a view from `height` at `angle` below the horizon meets it. Angles
// at or above the horizon would never meet it: they are taken as one degree down.
float GroundDistance(float height, float angle) {
    // The upper limit handles a view edge that tips past straight down: it counts as straight
    // down, at distance 0, instead of landing behind the camera.
    const float a = std::clamp(angle, kPi / 180.f, kPi / 2.f);
    // This equals height / tan(a): from height 10, 45 degrees reaches 10 units out, 30 degrees
    // about 17.3, and the one-degree limit about 573.
    return height / std::sin(a) * std::sin(kPi / 2.f - a);
}

// Replaces NaN and infinity, which would otherwise spread through the matrices.
float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

glm::ivec2 CustomDataPrerenderFeature::TextureSize(float aspect, int verticalSize) {
    // Written as a negated test so that NaN is caught as well as zero and negative values; a
    // square is used instead.
    if (!(aspect > 0.f) || !std::isfinite(aspect)) aspect = 1.f;
    const int height = std::clamp(verticalSize, kMinTextureHeight, 4096);
    // Width is rounded up: an aspect of 16:9 at height 512 gives 910.2, so 911. Capping the aspect
    // at 16 keeps the product small enough to convert to int before the final clamp.
    const int width = static_cast<int>(std::ceil(std::min(aspect, 16.f) * static_cast<float>(height)));
    return {std::clamp(width, 1, 4096), height};
}

CustomDataPrerenderFeature::MapView CustomDataPrerenderFeature::ComputeMapView(const Camera3D& camera, float aspect) {
    if (!(aspect > 0.f) || !std::isfinite(aspect)) aspect = 1.f;
    const glm::vec3 p = camera.Position();
    const glm::vec3 forward = camera.Forward();
    // Positive when the camera looks down, which is the angle GroundDistance expects.
    const float pitch = std::asin(std::clamp(-forward.y, -1.f, 1.f));
    // Zero along +Z. For a camera looking straight down both arguments are 0 and so is the yaw,
    // which still leaves a usable ground direction.
    const float yaw = std::atan2(forward.x, forward.z);
    const glm::vec3 f{std::sin(yaw), 0.f, std::cos(yaw)};  // along the ground
    auto ground = [&](const glm::vec3& from, float angle) {
        return glm::vec3(from.x, 0.f, from.z) + f * GroundDistance(from.y, angle);
    };
    glm::vec3 a, b;
    if (camera.orthographic) {
        // Orthographic rays are parallel, so the view's top and bottom edges share the pitch and
        // differ in where they start. The one-unit step along `f` widens the strip at both ends.
        const glm::vec3 up = glm::normalize(camera.GetTransform().Rotation() * glm::vec3(0.f, 1.f, 0.f));
        const float s = std::max(camera.orthographicSize, 1e-4f);
        a = ground(p + up * s, pitch) + f;
        b = ground(p - up * s, pitch) - f;
    } else {
        // Perspective edges start at one place and differ in angle. At height 10, pitch 45 and a
        // field of view of 60 degrees, the edges at 75 and 15 degrees land 2.68 and 37.32 out,
        // giving a center 20 ahead and a size of 34.64.
        const float half = glm::radians(std::clamp(camera.fieldOfView, 0.01f, 179.f)) * 0.5f;
        a = ground(p, pitch + half);
        b = ground(p, pitch - half);
    }
    MapView m;
    m.center = (a + b) * 0.5f;
    m.size = Finite(glm::length(a - b), 1.f);
    // A zero size would make the projection divide by zero.
    if (!(m.size > 1e-4f)) m.size = 1e-4f;
    // Undoes the yaw, then tips the world a quarter turn about X: the camera's ground direction
    // becomes view -Y and world up becomes view +Z, so the view looks down on the map.
    const glm::quat q = glm::angleAxis(kPi / 2.f, glm::vec3(1.f, 0.f, 0.f)) * glm::angleAxis(-yaw, glm::vec3(0.f, 1.f, 0.f));
    m.view = glm::translate(glm::mat4(1.f), -(q * m.center)) * glm::mat4_cast(q);
    const float half = m.size * 0.5f;
    // Bottom and top are swapped on purpose: with ground forward at view -Y, the swap puts it at
    // the top of the map. Depth covers heights from -250 to 250 around the ground.
    m.projection = glm::ortho(-half * aspect, half * aspect, half, -half, -250.f, 250.f);
    // A full turn minus the yaw is the same rotation as minus the yaw, so this turns world
    // directions into the map's heading.
    m.rotation = glm::mat4_cast(glm::angleAxis(2.f * kPi - yaw, glm::vec3(0.f, 1.f, 0.f)));
    return m;
}

void CustomDataPrerenderFeature::AddRenderPasses(const RenderFeatureContext& context, std::vector<RenderPassSettings>& passes) {
    const Camera3D& camera = context.camera;
    if ((camera.cullingMask & 1u) == 0) return;  // its shaders keep the maps of the last camera that made them
    // A zero height means not measured yet. The first camera to get here fixes the size by its
    // aspect, and later ones reuse it.
    if (_lightMapSize.y == 0) _lightMapSize = TextureSize(context.aspect, _lightsTextureVerticalSize);
    if (_utilsMapSize.y == 0) _utilsMapSize = TextureSize(context.aspect, _utilsTextureVerticalSize);

    const MapView map = ComputeMapView(camera, context.aspect);
    // The returned reference lasts only until the next call, since adding to the vector may move
    // its elements; each pass must be filled in completely before another is begun. The layer mask
    // starts empty, so a pass that draws objects has to name its layers.
    auto pass = [&](const char* name) -> RenderPassSettings& {
        RenderPassSettings& p = passes.emplace_back();
        p.name = name;
        p.event = _renderPassEvent;
        p.layerMask = 0;
        p.view = map.view;
        p.projection = map.projection;
        return p;
    };
    // The target's name doubles as the shader's texture name and as the prefix of its two figures.
    // They come from the real size, after clamping: 911 by 512 gives an aspect of about 1.78 and a
    // pixel of 1/512.
    auto publish = [](RenderPassSettings& p, const char* texture, glm::ivec2 size) {
        p.globalsAfter = true;
        p.globals.SetTexture(texture, texture);
        p.globals.SetFloat(std::string(texture) + "_Aspect", static_cast<float>(size.x) / static_cast<float>(size.y));
        p.globals.SetFloat(std::string(texture) + "_Pixel", 1.f / static_cast<float>(size.y));
    };

    RenderPassSettings& adjust = pass("Update Shader Globals");
    adjust.globals.SetFloat("_MapSize", map.size);
    adjust.globals.SetVector("_MapCenter", {map.center, 0.f});
    adjust.globals.SetMatrix("_MapRotation", map.rotation);
    adjust.globals.SetColor("_LightMapWaveColor", _waveColor);
    adjust.globals.SetColor("_UtilsFogColor", _fogColor);
    adjust.globals.SetFloat("_UtilsFogOffset", _fogOffset);
    adjust.globals.SetFloat("_UtilsFogDepth", _fogDepthMod);
    if (!_noize.empty()) adjust.globals.SetTexture("_GenericNoize", _noize);

    RenderPassSettings& lights = pass("Bake Lights");
    lights.target = rtLightMap;
    lights.targetSize = _lightMapSize;
    lights.clear = true;
    lights.clearColor = _lightMapBackgroundColor;
    lights.layerMask = _lightsLayersMask;
    lights.depthOff = true;
    publish(lights, rtLightMap, _lightMapSize);

    RenderPassSettings& utils = pass("Bake Utils");
    utils.target = rtUtilsMap;
    utils.targetSize = _utilsMapSize;
    // Of the passes that target this map only this one asks for a clear; the ones below add to
    // what it drew, so it has to come before them.
    utils.clear = true;
    utils.layerMask = _utilsLayersMask;
    utils.depthOff = true;
    publish(utils, rtUtilsMap, _utilsMapSize);

    if (!_depthOverrideMaterial.empty()) {
        RenderPassSettings& depth = pass("Update Depth");
        depth.target = rtUtilsMap;
        depth.targetSize = _utilsMapSize;
        depth.layerMask = _depthLayersMask;
        depth.cullWithCamera = true;
        depth.replacementMaterial = _depthOverrideMaterial;
        depth.globals.SetFloat("_GroundDepthOffset", _groundDepthOffset);
        depth.globals.SetFloat("_GroundDepthMod", _groundDepthMod);
    }
    if (!_shadowMaterial.empty()) {
        RenderPassSettings& shadows = pass("Update Shadows");
        shadows.target = rtUtilsMap;
        shadows.targetSize = _utilsMapSize;
        shadows.layerMask = _shadowLayersMask;
        shadows.replacementMaterial = _shadowMaterial;
        shadows.depthOff = true;
        shadows.globals.SetFloat("_ShadowPower", _shadowPower);
    }
    // Both materials are needed, since the blur goes to a buffer and back: a pass should not
    // sample the texture it is writing. The second pass leaves the result in the utility map, the
    // one that was published.
    if (!_shadowBlur1_Material.empty() && !_shadowBlur2_Material.empty()) {
        RenderPassSettings& there = pass("Blur Shadows");
        there.target = rtUtilsBufferMap;
        there.targetSize = _utilsMapSize;
        there.blitSource = rtUtilsMap;
        there.replacementMaterial = _shadowBlur1_Material;
        there.globals.SetTexture("_blurSrc", rtUtilsMap);
        RenderPassSettings& back = pass("Blur Shadows");
        back.target = rtUtilsMap;
        back.targetSize = _utilsMapSize;
        back.blitSource = rtUtilsBufferMap;
        back.replacementMaterial = _shadowBlur2_Material;
        back.globals.SetTexture("_blurSrc", rtUtilsBufferMap);
    }
    // The camera's own matrices come back with the next pass: each pass carries its view.
    pass("Restore View Matrix");
}

// Builds a new feature on each call. The texture heights are stored as authored and only limited
// later, in TextureSize; material names left empty switch off the depth, shadow or blur passes.
std::shared_ptr<engine::render::RenderFeature> CustomDataPrerenderFeature::Read(const engine::ComponentFields& f) {
    using Table = engine::render::RenderFeatureTable;
    auto feature = std::make_shared<CustomDataPrerenderFeature>();
    Table::ReadEvent(f, feature->_renderPassEvent);
    Table::ReadMask(f, "_lightsLayersMask", feature->_lightsLayersMask);
    f.Read("_lightsTextureVerticalSize", feature->_lightsTextureVerticalSize);
    f.Read("_lightMapBackgroundColor", feature->_lightMapBackgroundColor);
    f.Read("_waveColor", feature->_waveColor);
    Table::ReadMask(f, "_utilsLayersMask", feature->_utilsLayersMask);
    f.Read("_utilsTextureVerticalSize", feature->_utilsTextureVerticalSize);
    Table::ReadMask(f, "_shadowLayersMask", feature->_shadowLayersMask);
    f.Read("_shadowMaterial", feature->_shadowMaterial);
    f.Read("_shadowBlur1_Material", feature->_shadowBlur1_Material);
    f.Read("_shadowBlur2_Material", feature->_shadowBlur2_Material);
    f.Read("_shadowPower", feature->_shadowPower);
    f.Read("_fogColor", feature->_fogColor);
    f.Read("_fogOffset", feature->_fogOffset);
    f.Read("_fogDepthMod", feature->_fogDepthMod);
    f.Read("_noize", feature->_noize);
    Table::ReadMask(f, "_depthLayersMask", feature->_depthLayersMask);
    f.Read("_depthOverrideMaterial", feature->_depthOverrideMaterial);
    f.Read("_groundDepthOffset", feature->_groundDepthOffset);
    f.Read("_groundDepthMod", feature->_groundDepthMod);
    return feature;
}

void CustomDataPrerenderFeature::Register(engine::render::RenderFeatureTable& table) {
    table.Add("CustomDataPrerenderFeature", &CustomDataPrerenderFeature::Read);
}

// Zero heights make the next AddRenderPasses measure again, with the aspect of the camera it then
// gets.
void CustomDataPrerenderFeature::Dispose() {
    _lightMapSize = {0, 0};
    _utilsMapSize = {0, 0};
}

}  // namespace campfire
