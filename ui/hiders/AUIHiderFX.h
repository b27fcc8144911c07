#pragma once

#include "engine/di/View.h"

namespace campfire {

// An effect a hider plays with its animation.
class AUIHiderFX : public engine::di::View {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace campfire
