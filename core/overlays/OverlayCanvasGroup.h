#pragma once

namespace engine {
class CanvasGroup;
}

namespace campfire {

// Shows or hides an overlay layer through its canvas group: alpha 1 and taking touches, or
// alpha 0 and letting them through. A missing group is ignored.
class OverlayCanvasGroup {
public:
    static void Set(engine::CanvasGroup* group, bool shown);
};

}  // namespace campfire
