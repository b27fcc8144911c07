/*
 * Asks the deposits model, one frame after Start, to sort itself around the campfire facility.
 */
#include "world/deposits/ResourcesSorterTrigger.h"

#include "base/utils/SceneObjectExtensions.h"
#include "world/deposits/MapDepositesModel.h"
#include "world/facilities/MapFacilitiesModel.h"

namespace campfire {

void ResourcesSorterTrigger::Inject(engine::di::Injector& injector) {
    _facilities = &injector.Get<MapFacilitiesModel>();
    _deposites = &injector.Get<MapDepositesModel>();
}

void ResourcesSorterTrigger::Start() {
    SceneObjectExtensions::exRunNextFrame(*this, [this] { TriggerModelSorting(); });
}

void ResourcesSorterTrigger::TriggerModelSorting() {
    if (!_facilities || !_deposites) return;
    // Counts requests, not results: a null campfire still adds one, though SortDeposites then
    // keeps the old order.
    ++_sorts;
    _deposites->SortDeposites(_facilities->GetFacility(eFacilityType::CampFire));
}

}  // namespace campfire
