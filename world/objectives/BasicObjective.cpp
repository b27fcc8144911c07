#include "world/objectives/BasicObjective.h"

#include "engine/anim/TweenManager.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameClock.h"
#include "ui/alerts/AlertsModel.h"
#include "ui/alerts/UpgradeCampfireAlertRequest.h"
#include "ui/tweens/TweenExtensions.h"
#include "ui/windows/AWindowBase.h"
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
    _alerts = injector.TryGet<AlertsModel>();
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
    const auto alive = std::weak_ptr<int>(_alive);
    _unlockedToken = _objectives->OnObjectiveUnlocked.Add([this, alive](MapObjective* o) {
        if (!alive.expired() && o && o->ConfigID() == _objectiveID) SetToUnlocked(false);
    });
    _completedToken = _objectives->OnObjectiveCompleted.Add([this, alive](MapObjective* o) {
        if (!alive.expired() && o && o->ConfigID() == _objectiveID) SetToCompleted(false);
    });
    if (_windows)
        _windowClosedToken = _windows->OnWindowClosed.Add([this, alive](AWindowBase& w) {
            if (!alive.expired()) OnWindowClosed(w);
        });
}

void BasicObjective::Update() {
    if (!_bouncing || !_objectiveClickView) return;
    _nextBounceIn -= GetRuntime().Time().DeltaTime();
    if (_nextBounceIn > 0.f) return;
    _nextBounceIn = kBounceTime + kBouncePause;
    _bounceRunning = true;
    const auto alive = std::weak_ptr<int>(_alive);
    TweenExtensions::DoFancyBounce(_objectiveClickView->GetTransform(), kBounceTime, kBounceJumpPower, [this, alive] {
        if (!alive.expired()) _bounceRunning = false;
    });
}

void BasicObjective::OnWindowClosed(AWindowBase& window) {
    // Any objectives popup: the one that shrank this marker may have been opened by another view.
    if (_windows && _windows->ClassNameOf(window) == "MapObjectivesPopup") ScaleMarkerHolder(1.f);
}

void BasicObjective::ScaleMarkerHolder(float scale) {
    if (!_objectiveClickMeshHolder) return;
    auto& tr = _objectiveClickMeshHolder->GetTransform();
    auto& tweens = GetRuntime().Tweens();
    tweens.Kill(&tr);
    tweens.Scale(tr, scale, kMarkerScaleTime);
}

void BasicObjective::OnDestroy() {
    Unsubscribe();
    if (_windows && _windowClosedToken) _windows->OnWindowClosed.Remove(_windowClosedToken);
    _windowClosedToken = 0;
    if (_objectives && _mapObjective) {
        _objectives->OnObjectiveUnlocked.Remove(_unlockedToken);
        _objectives->OnObjectiveCompleted.Remove(_completedToken);
        _objectives->UnregisterObjective(_objectiveID);
    }
    _mapObjective = nullptr;
}

void BasicObjective::Clicked() {
    ++_clicks;
    if (!_mapObjective || _mapObjective->Completed()) return;
    if (!_mapObjective->ReadyToComplete()) {
        if (!_alerts) return;
        auto request = std::make_shared<UpgradeCampfireAlertRequest>();
        request->CampfireLevel = _mapObjective->Info().CampfireRequired;
        _alerts->RequestAlert(request);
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
    ScaleMarkerHolder(0.f);
}

void BasicObjective::Subscribe() {
    Unsubscribe();
    const auto alive = std::weak_ptr<int>(_alive);
    if (_storage)
        _currencyToken = _storage->OnCurrencyUpdated.Add([this, alive](eStorageItem item) {
            if (!alive.expired() && Requires(static_cast<int>(item), -1)) UpdateRequireItems();
        });
    if (_resources)
        _resourceToken = _resources->OnResourceUpdated.Add([this, alive](eResourceItem item) {
            if (!alive.expired() && Requires(-1, static_cast<int>(item))) UpdateRequireItems();
        });
}

void BasicObjective::Unsubscribe() {
    if (_storage && _currencyToken) _storage->OnCurrencyUpdated.Remove(_currencyToken);
    if (_resources && _resourceToken) _resources->OnResourceUpdated.Remove(_resourceToken);
    _currencyToken = _resourceToken = 0;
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

void BasicObjective::SetToCompleted(bool instant) {
    SetActive(_clickTrigger, false);
    Unsubscribe();
    // The bounce ends first, so that ending it does not also end the pop-out.
    SetToCannotComplete();
    if (_objectiveClickView) {
        if (instant || !_objectiveClickView->ActiveSelf())
            _objectiveClickView->SetActive(false);
        else
            TweenExtensions::DoHideFancy(*_objectiveClickView, kPopOutTime, nullptr);
    }
}

void BasicObjective::SetToUnlocked(bool instant) {
    SetActive(_clickTrigger, true);
    if (_objectiveClickView) {
        if (instant)
            _objectiveClickView->SetActive(true);
        else
            TweenExtensions::DoShowFancy(*_objectiveClickView, kPopInTime, nullptr);
    }
    Subscribe();
    _canComplete = eComplteState::Undefined;
    UpdateRequireItems();
}

void BasicObjective::SetToLocked() {
    SetActive(_clickTrigger, true);
    SetActive(_objectiveClickView, false);
    Unsubscribe();
    SetToCannotComplete();
}

void BasicObjective::SetToCanComplete() {
    _bouncing = true;
    _nextBounceIn = 0.f;
}

void BasicObjective::SetToCannotComplete() {
    _bouncing = false;
    // A bounce under way jumps to its end.
    if (_bounceRunning && _objectiveClickView) GetRuntime().Tweens().Kill(&_objectiveClickView->GetTransform(), true);
    _bounceRunning = false;
}

}  // namespace campfire
