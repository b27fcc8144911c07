/*
 * Sends a storage item drop on the shared flight from the owner given to Init; calling Animate
 * again restarts it.
 */
#include "units/drops/WorldStorageItemDrop.h"

#include "units/drops/WorldDropFlight.h"

namespace campfire {

void WorldStorageItemDrop::Animate(glm::vec3 offset, float delay, std::function<void()> callback) {
    WorldDropFlight::Launch(*this, _routine, _owner, offset, delay, std::move(callback));
}

}  // namespace campfire
