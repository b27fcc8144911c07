#pragma once

#include "world/highlight/HighlightMaskBase.h"

namespace campfire {

// On a shade: draws it only where no highlighted element marked the stencil.
class HighlightMask final : public HighlightMaskBase {
public:
    HighlightMask() : HighlightMaskBase(eHighlightMaskKind::Mask) {}
};

}  // namespace campfire
