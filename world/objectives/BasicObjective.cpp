#include "world/objectives/BasicObjective.h"

#include "engine/assets/ComponentFields.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "world/currencies/StorageModel.h"
#include "world/objectives/MapObjectivesModel.h"
#include "world/objectivespopup/MapObjectivesPopupRequest.h"
#include "ui/windows/WindowsService.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

void BasicObjective::ReadFields(BasicObjective& c, const engine::ComponentFields& f) {
    f.Read("_objectiveID", c._objectiveID);
    f.ReadObject("_objectiveClickView", c._objectiveClickView);
    f.ReadObject("_objectiveClickMeshHolder", c._objectiveClickMeshHolder);
    f.ReadObject("_clickTrigger", c._clickTrigger);
}

void BasicObjective::Inject(engine::di::Injector& injector) {
    _objectives = injector.TryGet<MapObjectivesModel>();
    _storage = injector.TryGet<StorageModel>();
    _resources = injector.TryGet<ResourcesModel>();
    _windows = injector.TryGet<WindowsService>();
}

void BasicObjective::SetActive(engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

void BasicObjective::Start() {
    if (!_objectives) return;
    _mapObjective = _objectives->RegisterObjective(_objectiveID, this);
    if (!_mapObjective) {
        SetActive(_objectiveClickView, false);
        return;
    }
    if (_mapObjective->Completed())
        SetToCompleted(true);
    else if (!_mapObjective->ReadyToComplete())
        SetToLocked();
    else
        SetToUnlocked(true);
    _unlocked = _objectives->OnObjectiveUnlocked.Subscribe([this](MapObjective* o) {
        if (o && o->ConfigID() == _objectiveID) SetToUnlocked(false);
    });
    _completed = _objectives->OnObjectiveCompleted.Subscribe([this](MapObjective* o) {
        if (o && o->ConfigID() == _objectiveID) SetToCompleted(false);
    });
}

void BasicObjective::OnDestroy() {
    Unsubscribe();
    _unlocked.Reset();
    _completed.Reset();
    if (_objectives && _mapObjective) _objectives->UnregisterObjective(_objectiveID);
    _mapObjective = nullptr;
}

void BasicObjective::Clicked() {
    ++_clicks;
    if (!_mapObjective || _mapObjective->Completed()) return;
    if (!_mapObjective->ReadyToComplete()) {
        engine::log::Info("OBJECTIVES :: objective " + std::to_string(_objectiveID) + " needs campfire level " +
                          std::to_string(_mapObjective->Info().CampfireRequired));
        return;
    }
    engine::log::Info("OBJECTIVES :: objective " + std::to_string(_objectiveID) + " tapped");
    if (!_windows) return;
    for (const auto& open : _windows->GetOpenedWindowsNameList())
        if (open == "MapObjectivesPopup") return;
    auto request = std::make_shared<MapObjectivesPopupRequest>();
    request->ObjectiveID = _objectiveID;
    request->ShowWithShading = false;
    _windows->RequestWindow(request);
}

void BasicObjective::Subscribe() {
    Unsubscribe();
    if (_storage)
        _currencyUpdated = _storage->OnCurrencyUpdated.Subscribe([this](eStorageItem item) {
            if (Requires(static_cast<int>(item), -1)) UpdateRequireItems();
        });
    if (_resources)
        _resourceUpdated = _resources->OnResourceUpdated.Subscribe([this](eResourceItem item) {
            if (Requires(-1, static_cast<int>(item))) UpdateRequireItems();
        });
}

void BasicObjective::Unsubscribe() {
    _currencyUpdated.Reset();
    _resourceUpdated.Reset();
}

bool BasicObjective::Requires(int storageItem, int resourceItem) const {
    if (!_mapObjective) return false;
    for (const auto& c : _mapObjective->Require().Currency)
        if (static_cast<int>(c.Type) == storageItem) return true;
    for (const auto& r : _mapObjective->Require().Resource)
        if (static_cast<int>(r.Type) == resourceItem) return true;
    return false;
}

void BasicObjective::UpdateRequireItems() {
    if (!_mapObjective) return;
    bool can = true;
    for (const auto& c : _mapObjective->Require().Currency) can = can && _storage && _storage->Count(c.Type) >= c.Count;
    for (const auto& r : _mapObjective->Require().Resource) can = can && _resources && _resources->ResourceAmount(r.Type) >= r.Count;
    const auto state = can ? eComplteState::CanComplete : eComplteState::CanNotComplete;
    if (state == _canComplete) return;
    _canComplete = state;
    if (can)
        SetToCanComplete();
    else
        SetToCannotComplete();
}

void BasicObjective::SetToCompleted(bool /*instant*/) {
    SetActive(_clickTrigger, false);
    SetActive(_objectiveClickView, false);
    Unsubscribe();
    SetToCannotComplete();
}

void BasicObjective::SetToUnlocked(bool /*instant*/) {
    SetActive(_clickTrigger, true);
    SetActive(_objectiveClickView, true);
    Subscribe();
    _canComplete = eComplteState::Undefined;
    UpdateRequireItems();
}

void BasicObjective::SetToLocked() {
    SetActive(_clickTrigger, true);
    SetActive(_objectiveClickView, false);
    Unsubscribe();
}

void BasicObjective::SetToCanComplete() {}
void BasicObjective::SetToCannotComplete() {}

}  // namespace campfire
