#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;

// Where a UI element sits inside its parent's rectangle: anchors (0,0 top-left .. 1,1
// bottom-right of the parent), a pivot, an offset from the anchors and a size added to the
// anchors' span. Reference pixels, y down.
class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.f, 0.f};
    glm::vec2 sizeDelta{100.f, 100.f};

    // The rectangle in reference pixels, through the parents up to the canvas.
    render::Rect WorldRect() const;
    render::Rect RectIn(const render::Rect& parent) const;

private:
    void Relink() const;

    // The canvas it fills (when it tops a canvas tree) or the parent rectangle it sits in,
    // looked up again only after the object tree changed.
    mutable std::uint64_t _linkedAt = ~std::uint64_t{0};
    mutable const Canvas* _rootCanvas = nullptr;
    mutable const RectTransform* _parentRect = nullptr;
};

}  // namespace engine
