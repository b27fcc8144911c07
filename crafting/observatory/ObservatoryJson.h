#pragma once

#include <vector>

namespace campfire {

// The observatory's per-level table: element L holds the step from level L to L + 1; element 0
// is a placeholder.
struct ObservatoryJson {
    std::vector<float> UpgradeTime{0.f};
    std::vector<double> UpgradePrice{0.0};
    std::vector<double> UpgradeSkipPrice{0.0};
};

}  // namespace campfire
