/*
 * Counts amounts of one configured resource as they are added, and describes the goal with the
 * resource's name and icon. Subclasses add the go button's target and share the rest.
 */
#include "progression/missions/kinds/CollectResourcesMission.h"

#include "engine/di/Injector.h"
#include "world/resources/Resource.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

void CollectResourcesMission::GetParameters() {
    SetParameters(0, _config.Parameter);
    Describe();
    AMission::GetParameters();
}

void CollectResourcesMission::LoadParameters() {
    LoadCounting();
    Describe();
    AMission::LoadParameters();
}

void CollectResourcesMission::Describe() {
    const Resource* resource = _resources ? _resources->GetResource(_config.ResourceType) : nullptr;
    SetDescription({Idle(Params().TargetValue), resource ? resource->ResourceName() : std::string()});
    SetResourceIcon(_config.ResourceType);
}

void CollectResourcesMission::Subscribe() {
    if (!_resources) return;
    _subscription = _resources->OnAddResource.Subscribe([this](eResourceItem resource, double amount, bool wasRefund) {
        // A refund gives back what was already owned, so it is no progress: 10 gathered and 4
        // refunded count as 10.
        if (resource == _config.ResourceType && !wasRefund) Count(amount);
    });
}

}  // namespace campfire
