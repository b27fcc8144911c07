/*
 * Turns a mask's place in the scene into the stencil states its graphic is drawn with. MaskPass
 * recomputes the pair and keeps it in _materials; UnmaskPass only reads what is kept there, so it
 * relies on MaskPass having run first in the same draw.
 */
#include "world/highlight/HighlightMaskBase.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace campfire {

bool HighlightMaskBase::MaskEnabled() const { return IsActiveAndEnabled() && GetComponent<engine::Graphic>() != nullptr; }

// Counting starts at the parent, so a mask never counts itself. On each ancestor the mask test
// comes before the canvas test, so a mask on the sorting root itself still adds one.
int HighlightMaskBase::StencilDepth() const {
    int depth = 0;
    for (const engine::SceneObject* o = Object().Parent(); o; o = o->Parent()) {
        if (const auto* m = o->GetComponent<HighlightMaskBase>(); m && m->MaskEnabled()) ++depth;
        if (const auto* c = o->GetComponent<engine::Canvas>(); c && c->IsSortingRoot()) break;
    }
    return depth;
}

const std::optional<HighlightStencilPair>& HighlightMaskBase::GetModifiedMaterial() {
    // Cleared first, so a mask that has been switched off keeps no old pair.
    _materials.reset();
    if (MaskEnabled()) _materials = HighlightStencil::For(_kind, StencilDepth(), m_ShowMaskGraphic);
    return _materials;
}

std::optional<engine::StencilPass> HighlightMaskBase::MaskPass() {
    const auto& pair = GetModifiedMaterial();
    if (!pair) return std::nullopt;
    return engine::StencilPass{pair->mask.stencil, pair->mask.colorWrite};
}

std::optional<engine::StencilPass> HighlightMaskBase::UnmaskPass() const {
    if (!_materials) return std::nullopt;
    return engine::StencilPass{_materials->unmask.stencil, _materials->unmask.colorWrite};
}

bool HighlightMaskBase::IsRaycastLocationValid(glm::vec2 p) const {
    if (!MaskEnabled()) return true;
    const auto* rect = GetComponent<engine::RectTransform>();
    return !rect || rect->WorldRect().Contains(p.x, p.y);
}

void HighlightMaskBase::OnEnable() { GetModifiedMaterial(); }

void HighlightMaskBase::OnDisable() { _materials.reset(); }

}  // namespace campfire
