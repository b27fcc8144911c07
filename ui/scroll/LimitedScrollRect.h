#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/ScrollRect.h"
#include "ui/scroll/ScrollRectLimits.h"

namespace campfire {

// A scroll view whose content never leaves a hard rectangle of positions, whatever the drag, the
// inertia or the elasticity do; drags with two or more fingers down are ignored. The limits are
// y-up: the content may sit from MaxY below its start to MinY above it.
class LimitedScrollRect : public engine::ScrollRect {
public:
    // The limits in force (the window may change the record's fields later).
    void Init(ScrollRectLimits* limits) { _limits = limits; }
    void ClampContentPosition();

    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    glm::vec2 velocity{0.f, 0.f};

protected:
    void LateUpdate() override;

private:
    bool MultiTouch() const;
    ScrollRectLimits* _limits = nullptr;
};

}  // namespace campfire
