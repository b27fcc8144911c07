/*
 * Counts sold amounts of one configured resource and opens the storage on the tab where that
 * resource lies. The resources model supplies both the name in the description and the sale
 * events; without it the name stays empty and nothing is counted.
 */
#include "progression/missions/kinds/SellResourceMission.h"

#include <memory>

#include "engine/di/Injector.h"
#include "ui/windows/WindowsService.h"
#include "world/resources/Resource.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageWindowRequest.h"

namespace campfire {

void SellResourceMission::GetParameters() {
    SetParameters(0, _config.Parameter);
    Describe();
    AMission::GetParameters();
}

void SellResourceMission::LoadParameters() {
    LoadCounting();
    Describe();
    AMission::LoadParameters();
}

void SellResourceMission::Describe() {
    const Resource* resource = _resources ? _resources->GetResource(_config.ResourceType) : nullptr;
    SetDescription({Idle(Params().TargetValue), resource ? resource->ResourceName() : std::string()});
    SetResourceIcon(_config.ResourceType);
}

void SellResourceMission::Subscribe() {
    if (!_resources) return;
    _subscription = _resources->OnResourceSell.Subscribe([this](eResourceItem resource, double amount) {
        // Progress is the amount sold, not the number of sales: one sale of 20 adds 20.
        if (resource == _config.ResourceType) Count(amount);
    });
}

void SellResourceMission::FocusOnMissionTarget() {
    if (!_windows) return;
    auto request = std::make_shared<StorageWindowRequest>();
    const Resource* resource = _resources ? _resources->GetResource(_config.ResourceType) : nullptr;
    // An unknown resource is taken as raw, and whatever is neither refined nor an item opens the
    // Resources tab, so the window has a start tab in each case.
    const eResourceSubtype subtype = resource ? resource->ResourceSubtype() : eResourceSubtype::Raw;
    request->StartTab = subtype == eResourceSubtype::Refined ? eStorageTab::Refined
                        : subtype == eResourceSubtype::Item  ? eStorageTab::Items
                                                             : eStorageTab::Resources;
    _windows->RequestWindow(request);
}

}  // namespace campfire
