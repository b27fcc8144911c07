/*
 * Appends one pass description to the caller's list on each call; nothing is drawn here.
 */
#include "engine/render/ObjectHighlighterFeature.h"

namespace engine::render {

StencilState ObjectHighlighterFeature::Stencil() {
    StencilState s;
    s.enabled = true;
    s.compare = StencilState::Compare::Always;
    s.pass = StencilState::Op::Replace;
    s.reference = 1;
    return s;
}

void ObjectHighlighterFeature::AddRenderPasses(const RenderFeatureContext&, std::vector<RenderPassSettings>& passes) {
    RenderPassSettings& p = passes.emplace_back();
    p.name = "ObjectHighlighterPass";
    p.event = RenderPassSettings::Event::AfterOpaque;
    p.layerMask = _layerMask;
    // queueMin keeps its default of 0, so queues 0 to 2500 are redrawn, both ends included.
    p.queueMax = kOpaqueQueueMax;
    p.stencil = Stencil();
}

}  // namespace engine::render
