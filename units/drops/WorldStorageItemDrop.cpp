#include "units/drops/WorldStorageItemDrop.h"

#include "units/drops/WorldDropFlight.h"

namespace campfire {

void WorldStorageItemDrop::Animate(glm::vec3 offset, float delay, std::function<void()> callback) {
    StopRoutine(_routine);
    _routine = StartRoutine([this, offset, delay, callback = std::move(callback)]() mutable {
        return WorldDropFlight::Run(*this, _owner, offset, delay, [this, callback = std::move(callback)] {
            _routine = {};
            if (callback) callback();
        });
    });
}

}  // namespace campfire
