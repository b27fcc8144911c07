/*
 * Appends two passes that draw the masked layers again, one for the opaque queues and one for the
 * transparent queues, each with its own replacement.
 */
#include "engine/render/ReplacementMaterialFeature.h"

namespace engine::render {

void ReplacementMaterialFeature::AddRenderPasses(const RenderFeatureContext&, std::vector<RenderPassSettings>& passes) {
    RenderPassSettings& opaque = passes.emplace_back();
    opaque.name = _opaquePass;
    opaque.event = RenderPassSettings::Event::AfterOpaque;
    opaque.layerMask = _layerMask;
    opaque.queueMax = kOpaqueQueueMax;
    opaque.replacementMaterial = _overrideOpaque;
    // This append can move the vector's elements, so `opaque` must be completely filled in before
    // it.
    RenderPassSettings& blended = passes.emplace_back();
    blended.name = _transparentPass;
    blended.event = RenderPassSettings::Event::AfterTransparent;
    blended.layerMask = _layerMask;
    blended.queueMin = kTransparentQueueMin;
    blended.queueMax = kTransparentQueueMax;
    blended.replacementMaterial = _overrideTransparent;
}

}  // namespace engine::render
