#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/IStencilMask.h"
#include "world/highlight/HighlightStencil.h"

namespace campfire {

// A UI stencil mask that differs from the plain one only at the outermost stencil level
// (see HighlightStencil). Enabled when active and on an object with a graphic. Holds the two
// stencil materials it made last; the canvas draws the graphic with `mask` and, after the
// children, the area again with `unmask`.
class HighlightMaskBase : public engine::Component, public engine::IStencilMask {
public:
    bool m_ShowMaskGraphic = true;

    bool MaskEnabled() const;
    // Enabled masks among the ancestors, up to the canvas that starts a sorting root.
    int StencilDepth() const;
    // The stencil pair for the graphic; none when the mask is off or nested too deep (the
    // graphic then draws with its own material).
    const std::optional<HighlightStencilPair>& GetModifiedMaterial();
    const std::optional<HighlightStencilPair>& Materials() const { return _materials; }
    // The canvas's stencil hook: the pair worked out afresh as the graphic is drawn.
    std::optional<engine::StencilPass> MaskPass() override;
    std::optional<engine::StencilPass> UnmaskPass() const override;
    // While the mask is on, only points inside its rectangle hit; otherwise all do.
    bool IsRaycastLocationValid(glm::vec2 screenPoint) const;

protected:
    explicit HighlightMaskBase(eHighlightMaskKind kind) : _kind(kind) {}
    void OnEnable() override;
    void OnDisable() override;

private:
    eHighlightMaskKind _kind;
    std::optional<HighlightStencilPair> _materials;
};

}  // namespace campfire
