#pragma once

#include "engine/di/View.h"

namespace campfire {

// A counter a flying reward refreshes when its first particle lands. The wallet's counters
// live above this folder, so the effect knows them only through this.
class AHudCounter : public engine::di::View {
public:
    virtual void CheckMoney() = 0;
};

}  // namespace campfire
