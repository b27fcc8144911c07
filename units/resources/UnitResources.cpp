/*
 * Keeps the load a unit carries: one kind of resource and its count. AddResource fills it,
 * TakeResource removes part of it, and DisposeResources empties it and returns what was there.
 */
#include "units/resources/UnitResources.h"

#include <algorithm>

#include "units/core/UnitControllers.h"
#include "units/core/UnitInfo.h"

namespace campfire {

void UnitResources::AddResource(eResourceItem itemType, int count) {
    const UnitInfo* info = _unitModules ? _unitModules->Info : nullptr;
    if (!info || itemType != info->AssignedResource()) return;
    // After TakeResource has emptied the load its kind still blocks another one; DisposeResources
    // clears the kind.
    if (_collectedResource != eResourceItem::Undefined && _collectedResource != itemType) return;
    _collectedResource = itemType;
    _collectedResourceCount += count;
}

int UnitResources::TakeResource(int count) {
    if (_collectedResource == eResourceItem::Undefined) return 0;
    // Carrying 5, a request for 8 gives 5 and a request for -2 gives 0.
    const int taken = std::clamp(count, 0, _collectedResourceCount);
    _collectedResourceCount -= taken;
    return taken;
}

int UnitResources::DisposeResources() {
    const int count = _collectedResourceCount;
    _collectedResource = eResourceItem::Undefined;
    _collectedResourceCount = 0;
    return count;
}

int UnitResources::DisposeResourcesIn(engine::SceneObject* /*target*/) { return DisposeResources(); }

}  // namespace campfire
