#pragma once

#include "engine/scene/Component.h"

namespace campfire {

// The hand that points at what to tap. Its object's origin is the fingertip, so mirroring it
// keeps the tip where it points.
class TutorialPointer : public engine::Component {
public:
    void Show();
    void Hide();
    // Mirrored unless `isRight`; upside down when `isUpend`.
    void SetSide(bool isRight, bool isUpend);
};

}  // namespace campfire
