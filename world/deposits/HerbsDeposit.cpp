#include "world/deposits/HerbsDeposit.h"

namespace campfire {

namespace {
constexpr StoneDeposit::Step kHerbsSteps[3] = {
    {{1.f, 0.9f, 1.f}, {0.f, 0.f, 0.f}, 0.07f, EaseType::easeOut_x2},
    {{1.f, 1.1f, 1.f}, {0.f, 0.f, 0.f}, 0.15f, EaseType::easeInOut_x2},
    {{1.f, 1.f, 1.f}, {0.f, 0.f, 0.f}, 0.1f, EaseType::easeIn_x2},
};
}  // namespace

const StoneDeposit::Step* HerbsDeposit::Steps() const { return kHerbsSteps; }

}  // namespace campfire
