#pragma once

#include "units/healthbars/HealthbarController.h"

namespace campfire {

// The bar of a map enemy (and of the expedition's foes): the plain bar.
class HealthbarEnemyController : public HealthbarController {};

}  // namespace campfire
