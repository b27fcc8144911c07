/*
 * Caches waits by duration; unordered_map never relocates its elements, so returned references
 * survive later insertions.
 */
#include "base/utils/YieldsUtil.h"

#include <unordered_map>

namespace campfire {

const engine::WaitSeconds& YieldsUtil::Wait(float seconds) {
    static std::unordered_map<float, engine::WaitSeconds> yields;
    auto [it, inserted] = yields.try_emplace(seconds, engine::WaitSeconds{seconds});
    return it->second;
}

}  // namespace campfire
