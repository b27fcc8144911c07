/*
 * Clamps the configured texture size in Create, then has AddRenderPasses append one repeating pass
 * that uses it.
 */
#include "engine/render/CloneScreenFeature.h"

#include <algorithm>

namespace engine::render {

void CloneScreenFeature::Create(const RenderFeatureContext&) {
    // A width of 0 becomes 1 and 5000 becomes 4096; later changes to the fields wait for the next
    // Create.
    _size = {std::clamp(_texWidth, 1, 4096), std::clamp(_texHeight, 1, 4096)};
}

void CloneScreenFeature::AddRenderPasses(const RenderFeatureContext&, std::vector<RenderPassSettings>& passes) {
    RenderPassSettings& p = passes.emplace_back();
    p.name = "Set To Global";
    p.event = _renderPassEvent;
    p.target = rtName;
    p.targetSize = _size;
    p.clear = true;
    p.layerMask = _layerMask;
    p.queueMax = kOpaqueQueueMax;
    p.filter = RenderPassSettings::Filter::Point;
    p.repeat = true;
    p.globalsAfter = true;
    p.globals.SetTexture(rtName, rtName);
}

}  // namespace engine::render
