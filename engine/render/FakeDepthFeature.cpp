/*
 * Queues three passes at one event: the first clears the picture and sets the two depth globals,
 * the second draws the masked objects with the replacement material, and the third copies the
 * picture into the named texture. Create fixes that texture's size and AddRenderPasses only reads
 * it, so a changed scale counts from the next Create.
 */
#include "engine/render/FakeDepthFeature.h"

#include <algorithm>
#include <cmath>

namespace engine::render {
namespace {
// std::clamp would let a NaN through, so non-finite values take the fallback.
float Within(float v, float lo, float hi, float fallback) { return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback; }
}  // namespace

glm::ivec2 FakeDepthFeature::TextureSize(glm::vec2 screen, float scaleDown) {
    const float s = Within(scaleDown, 1.f, 4.f, 1.f);
    auto side = [&](float pixels) {
        // Clamped before the cast, since converting an out-of-range float to int is undefined. A
        // side of 1080 at scale 2 gives 540; 100 at scale 4 gives 25, raised to 32.
        const float v = std::isfinite(pixels) ? std::clamp(std::floor(pixels / s), 0.f, 4096.f) : 0.f;
        return std::max(static_cast<int>(v), 32);
    };
    return {side(screen.x), side(screen.y)};
}

void FakeDepthFeature::Create(const RenderFeatureContext& context) { _size = TextureSize(context.screenSize, _textureScaleDown); }

void FakeDepthFeature::AddRenderPasses(const RenderFeatureContext&, std::vector<RenderPassSettings>& passes) {
    if (_objectsUnitMaterial.empty()) return;
    RenderPassSettings& config = passes.emplace_back();
    config.name = "Set Slice";
    config.event = _renderPassEvent;
    config.clear = true;
    config.layerMask = 0;
    config.globals.SetFloat("_DepthMod", Within(_depthMod, 0.1f, 20.f, 5.f));
    config.globals.SetFloat("_DepthOffset", Within(_depthOffsetSlice, -12.f, 12.f, 0.f));

    // This emplace_back may reallocate the vector and leave `config` dangling, so each pass is
    // filled in before the next is added.
    RenderPassSettings& baker = passes.emplace_back();
    baker.name = "FakeDepthPass_Baker";
    baker.event = _renderPassEvent;
    baker.layerMask = _objectsMask;
    baker.queueMax = kOpaqueQueueMax;
    baker.replacementMaterial = _objectsUnitMaterial;

    RenderPassSettings& release = passes.emplace_back();
    release.name = "Copy Buffer";
    release.event = _renderPassEvent;
    release.target = rtName;
    release.targetSize = _size;
    release.blitSource = RenderPassSettings::kPicture;
    release.filter = RenderPassSettings::Filter::Trilinear;
    release.repeat = true;
    release.globalsAfter = true;
    release.globals.SetTexture(rtName, rtName);
}

}  // namespace engine::render
