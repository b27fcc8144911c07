#pragma once

#include "world/highlight/HighlightMaskBase.h"

namespace campfire {

// On a highlighted element: leaves its area marked so a later shade spares it.
class HighlightUIUnmask final : public HighlightMaskBase {
public:
    HighlightUIUnmask() : HighlightMaskBase(eHighlightMaskKind::UIUnmask) {}
};

}  // namespace campfire
