/*
 * Drives the marker of one objective from registration to completion. Start registers the view,
 * sets the first state without animation and then subscribes; later unlock and completion events
 * go through the same setters with animation. While the objective is unlocked, changes in
 * currencies and resources check the price again, and a payable one makes the marker bounce from
 * Update. A tap requests the popup or, below the needed campfire level, an alert; nothing is paid
 * here. OnDestroy ends the subscriptions before it gives up the registration.
 */
#include "world/objectives/BasicObjective.h"

#include <algorithm>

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
#include "world/storage/StorageModel.h"
#include "world/objectives/MapObjectivesModel.h"
#include "world/objectives/MapObjectivesPopupRequest.h"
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
    _objectives = &injector.Get<MapObjectivesModel>();
    _alerts = &injector.Get<AlertsModel>();
    _storage = &injector.Get<StorageModel>();
    _resources = &injector.Get<ResourcesModel>();
    _windows = &injector.Get<WindowsService>();
}

void BasicObjective::SetActive(engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

void BasicObjective::Start() {
    if (!_objectives) return;
    // Null means the id has no configuration. The early return then skips every subscription, and
    // Clicked stops at its null check.
    _mapObjective = _objectives->RegisterObjective(_objectiveID, this);
    if (!_mapObjective) {
        SetActive(_objectiveClickView, false);
        return;
    }
    // Completed is asked first: ReadyToComplete is also false for a finished objective, which
    // would otherwise show as locked.
    if (_mapObjective->Completed())
        SetToCompleted(true);
    else if (!_mapObjective->ReadyToComplete())
        SetToLocked();
    else
        SetToUnlocked(true);
    // The event is raised for whichever objective was unlocked, so each view picks out its own id.
    _unlocked = _objectives->OnObjectiveUnlocked.Subscribe([this](MapObjective* o) {
        if (o && o->ConfigID() == _objectiveID) SetToUnlocked(false);
    });
    _completed = _objectives->OnObjectiveCompleted.Subscribe([this](MapObjective* o) {
        if (o && o->ConfigID() == _objectiveID) SetToCompleted(false);
    });
    if (_windows) _windowClosed = _windows->OnWindowClosed.Subscribe([this](AWindowBase& w) { OnWindowClosed(w); });
}

// Bounces at once when _nextBounceIn is 0, then waits 0.85 + 3 = 3.85 seconds from one start to
// the next. _bounceLeft runs down beside it, so that SetToCannotComplete knows whether a bounce is
// still playing.
void BasicObjective::Update() {
    if (!_bouncing || !_objectiveClickView) return;
    const float dt = GetRuntime().Time().DeltaTime();
    _bounceLeft = std::max(0.f, _bounceLeft - dt);
    _nextBounceIn -= dt;
    if (_nextBounceIn > 0.f) return;
    _nextBounceIn = kBounceTime + kBouncePause;
    _bounceLeft = kBounceTime;
    TweenExtensions::DoFancyBounce(_objectiveClickView->GetTransform(), kBounceTime, kBounceJumpPower, nullptr);
}

void BasicObjective::OnWindowClosed(AWindowBase& window) {
    // Any objectives popup: the one that shrank this marker may have been opened by another view.
    if (_windows && _windows->ClassNameOf(window) == "MapObjectivesPopup") ScaleMarkerHolder(1.f);
}

// The running scale tween is killed first, so a popup closed within the 0.25 seconds of shrinking
// does not leave two tweens pulling the marker both ways.
void BasicObjective::ScaleMarkerHolder(float scale) {
    if (!_objectiveClickMeshHolder) return;
    auto& tr = _objectiveClickMeshHolder->GetTransform();
    auto& tweens = GetRuntime().Tweens();
    tweens.Kill(&tr);
    tweens.Scale(tr, scale, kMarkerScaleTime);
}

// The handlers capture this, so they go first. Unregistering destroys the MapObjective, which is
// why the pointer is cleared afterwards.
void BasicObjective::OnDestroy() {
    Unsubscribe();
    _unlocked.Reset();
    _completed.Reset();
    _windowClosed.Reset();
    if (_objectives && _mapObjective) _objectives->UnregisterObjective(_objectiveID);
    _mapObjective = nullptr;
}

// Counts every tap, even one that leads nowhere. A completed objective ignores it, a locked one
// asks for the campfire alert, and a ready one opens the popup whether or not the price can be
// paid.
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
    // A popup already open is left alone, and the marker is not shrunk for a request that was
    // never made.
    for (const auto& open : _windows->GetOpenedWindowsNameList())
        if (open == "MapObjectivesPopup") return;
    auto request = std::make_shared<MapObjectivesPopupRequest>();
    request->ObjectiveID = _objectiveID;
    request->ShowWithShading = false;
    _windows->RequestWindow(request);
    // OnWindowClosed brings the marker back to full size.
    ScaleMarkerHolder(0.f);
}

// Dropping the old subscriptions first keeps a second unlock from handling each update twice.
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

// Tells whether a changed item is part of the price, so that other changes cost no full check.
// Callers pass -1 for the kind they do not ask about; a currency change comes in as (item, -1).
bool BasicObjective::Requires(int storageItem, int resourceItem) const {
    if (!_mapObjective) return false;
    for (const auto& c : _mapObjective->Require().Currency)
        if (static_cast<int>(c.Type) == storageItem) return true;
    for (const auto& r : _mapObjective->Require().Resource)
        if (static_cast<int>(r.Type) == resourceItem) return true;
    return false;
}

// Every entry must be covered: with 10 and 5 needed, holding 10 and 4 is not enough. An empty
// price counts as payable, while a missing storage or resources model makes its entries unpayable.
void BasicObjective::UpdateRequireItems() {
    if (!_mapObjective) return;
    bool can = true;
    for (const auto& c : _mapObjective->Require().Currency) can = can && _storage && _storage->Count(c.Type) >= c.Count;
    for (const auto& r : _mapObjective->Require().Resource) can = can && _resources && _resources->ResourceAmount(r.Type) >= r.Count;
    const auto state = can ? eComplteState::CanComplete : eComplteState::CanNotComplete;
    // Acts only on a change; otherwise each new coin would set _nextBounceIn to 0 and restart the
    // bounce without its pause.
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
        // A marker that is already hidden has nothing to animate.
        if (instant || !_objectiveClickView->ActiveSelf())
            _objectiveClickView->SetActive(false);
        else
            TweenExtensions::DoHideFancy(*_objectiveClickView, kPopOutTime, nullptr);
    }
}

// Also used by Start for an objective that is ready from the beginning.
void BasicObjective::SetToUnlocked(bool instant) {
    SetActive(_clickTrigger, true);
    if (_objectiveClickView) {
        if (instant)
            _objectiveClickView->SetActive(true);
        else
            TweenExtensions::DoShowFancy(*_objectiveClickView, kPopInTime, nullptr);
    }
    Subscribe();
    // No check yields Undefined, so the one below always differs and sets the bounce, even if the
    // result is the same as before.
    _canComplete = eComplteState::Undefined;
    UpdateRequireItems();
}

void BasicObjective::SetToLocked() {
    // The trigger stays on while the marker is hidden: a tap on a locked objective must still
    // reach Clicked to show the alert.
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
    if (_bounceLeft > 0.f && _objectiveClickView) GetRuntime().Tweens().Kill(&_objectiveClickView->GetTransform(), true);
    _bounceLeft = 0.f;
}

}  // namespace campfire
