/*
 * Shows the carried count as a stack of pooled objects and runs the gathering bar with its
 * speed-up button. AddResource and TakeResource change the count and then call UpdateItems, which
 * works out a target number of objects and grows the stack to it, or clears it at 0. A delivery
 * moves the whole stack into a routine of its own, so _items is empty while the objects are still
 * in the air. The bar works between StartProcessing and EndProcessing, and button presses are
 * listened to only in that span.
 */
#include "units/survivor/UnitResourcesSurvivor.h"

#include <algorithm>
#include <cmath>

#include "config/ResourcesAssetsConfig.h"
#include "core/audio/AudioService.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/pools/IPoolService.h"
#include "core/tutorial/ITutorialProgress.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameClock.h"
#include "units/ai/tasks/gathering/IGatheringSpeedUp.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitStats.h"
#include "units/icons/UISpeedUpProcessing.h"

namespace campfire {

void UnitResourcesSurvivor::ReadFields(UnitResourcesSurvivor& c, const engine::ComponentFields& f) {
    f.ReadObject("_resourceHolder", c._resourceHolder);
    f.ReadRef("_processingBar", c._processingBar);
}

void UnitResourcesSurvivor::Inject(engine::di::Injector& injector) {
    _pool = &injector.Get<IPoolService>();
    _audio = injector.TryGet<AudioService>();  // none: silent, as without the audio module
    _tutorials = injector.TryGet<ITutorialProgress>();  // bound by the tutorials, above units
    _speedUp = injector.TryGet<IGatheringSpeedUp>();  // bound by the survivors, above units
    _assets = injector.Get<ConfigsProviderService>().Get<ResourcesAssetsConfig>();
}

void UnitResourcesSurvivor::Init(Unit* unit) {
    UnitResources::Init(unit);
    // The lists are emptied without storing anything in the pool, so Dispose must already have
    // returned the objects of an earlier use.
    _items.clear();
    _itemOrigins.clear();
    if (_processingBar) _processingBar->HideInstant();
    // Dropped before subscribing again, so a unit set up twice does not keep two subscriptions.
    _bonusToken.Reset();
    if (_speedUp) _bonusToken = _speedUp->SubscribeBonusRewardUpdated([this] { OnBonusRewardUpdated(); });
}

void UnitResourcesSurvivor::Dispose() {
    _clickToken.Reset();
    _bonusToken.Reset();
    // Stopped first, since the hop writes to the positions of the objects that are about to go
    // back to the pool.
    StopRoutine(_resoucesJumpRoutine);
    // A pooled unit comes back with an empty back.
    RemoveItems(static_cast<int>(_items.size()));
}

float UnitResourcesSurvivor::GatherBonusTime() const { return _speedUp ? _speedUp->GatherSpeedBonusTime() : 0.f; }

void UnitResourcesSurvivor::AddResource(eResourceItem itemType, int count) {
    UnitResources::AddResource(itemType, count);
    UpdateItems();
}

int UnitResourcesSurvivor::TakeResource(int count) {
    // Never more than is carried: asked for 10 with 7 on the back, it takes and returns 7. With no
    // resource type set it takes 0.
    const int taken = _collectedResource == eResourceItem::Undefined ? 0 : std::min(_collectedResourceCount, count);
    _collectedResourceCount -= taken;
    UpdateItems();
    return taken;
}

int UnitResourcesSurvivor::DisposeResourcesIn(engine::SceneObject* target) {
    const int count = DisposeResources();
    // The stack is copied and cleared before the first throw, so resources picked up during the
    // flight start a new stack from the bottom.
    std::vector<engine::SceneObject*> flying = _items;
    _items.clear();
    StopRoutine(_resoucesJumpRoutine);
    if (target && !flying.empty()) {
        // The whole stack is counted up front, although the objects leave one after another; each
        // landing takes one off.
        _inFlight += flying.size();
        StartRoutine(SendToStorageRoutine(std::move(flying), target));
    } else {
        // With no target to fly to, the objects go straight back to the pool.
        for (auto* item : flying)
            if (_pool) _pool->Store(item);
    }
    return count;
}

// One object per started fifth of the capacity: 1 of 100 shows one, a full load five.
void UnitResourcesSurvivor::UpdateItems() {
    // With no stats module the capacity is 0, which leaves the target at 0 and clears the stack.
    const float capacity = _unitModules && _unitModules->Stats ? _unitModules->Stats->GetStat(eUnitStats::Capacity).Current : 0.f;
    int target = 0;
    // With a capacity of 100, a count of 20 gives exactly 1 object, 21 gives 1.05 and so 2, and
    // 250 is held at 5.
    if (capacity > 0.f && _collectedResourceCount > 0)
        target = std::clamp(static_cast<int>(std::ceil(static_cast<float>(_collectedResourceCount) / capacity * RESOUCES_LIMIT)), 0, RESOUCES_LIMIT);
    // Called before the early return, so objects already on the back hop on every change, even
    // when their number stays the same.
    OnResouceProcessingDone();
    const int shown = static_cast<int>(_items.size());
    if (target == shown) return;
    if (target == 0) RemoveItems(shown);
    else if (target > shown) AddItems(target - shown);
}

void UnitResourcesSurvivor::AddItems(int count) {
    // A missing pool, config, holder, asset or template leaves the stack as it is; the resource
    // count is not affected.
    if (!_pool || !_assets || !_resourceHolder) return;
    const Storage3dAsset* asset = _assets->GetStorageObject(_collectedResource);
    if (!asset || asset->StorageAsset.empty()) return;
    auto tmpl = GetRuntime().GetAssets().LoadTemplate("Templates", asset->StorageAsset);
    if (!tmpl) return;  // logged by the loader
    for (int k = 0; k < count; ++k) {
        // The index sets the height: with a Height of 0.2 the third object, index 2, sits at 0.4.
        const std::size_t i = _items.size();
        engine::SceneObject& item = _pool->GetOrCreateObject(tmpl, true);
        item.SetParent(_resourceHolder, false);
        engine::Transform& t = item.GetTransform();
        const glm::vec3 origin{0.f, asset->Height * static_cast<float>(i), 0.f};
        // A pooled object may still have the pose and scale of its last use, for example from a
        // flight, so all three are set again. The scale starts at 0 and the tween pops it up to 1.
        t.SetLocalRotation(glm::quat{1.f, 0.f, 0.f, 0.f});
        t.SetLocalPosition(origin);
        t.SetLocalScale(glm::vec3{0.f});
        GetRuntime().Tweens().Scale(t, 1.f, kItemPopTime);
        _items.push_back(&item);
        // Origins are not removed when objects leave, so a slot is either added here or
        // overwritten.
        if (_itemOrigins.size() <= i) _itemOrigins.resize(i + 1);
        _itemOrigins[i] = origin;
    }
}

void UnitResourcesSurvivor::RemoveItems(int count) {
    count = std::min(count, static_cast<int>(_items.size()));
    for (int k = 0; k < count; ++k) {
        // Objects leave from the top, so those that remain keep the index that matches their
        // origin.
        engine::SceneObject* item = _items.back();
        _items.pop_back();
        // The pop tween may still be running; it must not go on scaling an object that lies in the
        // pool.
        GetRuntime().Tweens().Kill(&item->GetTransform());
        if (_pool) _pool->Store(item);
    }
}

void UnitResourcesSurvivor::OnResouceProcessingDone() {
    // A new change restarts the hop, so two routines never move the same objects at once.
    StopRoutine(_resoucesJumpRoutine);
    if (_items.empty()) return;
    _resoucesJumpRoutine = StartRoutine(ResoucesJumpRoutine());
}

// A bump that rises to its top at mid-time and falls back; higher objects hop higher.
engine::Routine UnitResourcesSurvivor::ResoucesJumpRoutine() {
    float t = 0.f;
    while (true) {
        co_await engine::NextFrame{};
        t += GetRuntime().Time().DeltaTime();
        // x goes 0, 1, 0 at the start, middle and end of kJumpTime. The next line rounds it off: a
        // quarter of the way through, x is 0.5 and a is 0.75.
        const float x = 1.f - std::abs(std::clamp(t / kJumpTime, 0.f, 1.f) - 0.5f) * 2.f;
        const float a = x * (2.f - x);
        // The list is read anew each frame, as objects may come or go during the hop. If it is
        // empty, the loop does not run and nothing is divided by 0.
        const float n = static_cast<float>(_items.size());
        for (std::size_t i = 0; i < _items.size() && i < _itemOrigins.size(); ++i) {
            // With five objects the lowest peaks at 0.3 and the highest at 4 / 5 * 0.7 + 0.3 =
            // 0.86.
            const float w = std::clamp(a * (static_cast<float>(i) / n * 0.7f + 0.3f), 0.f, 1.f);
            _items[i]->GetTransform().SetLocalPosition(_itemOrigins[i] + glm::vec3{0.f, w, 0.f});
        }
        // Tested after the move, so the last frame, where x is 0, puts the objects back on their
        // origins.
        if (t >= kJumpTime) break;
    }
    _resoucesJumpRoutine = {};
}

engine::Routine UnitResourcesSurvivor::SendToStorageRoutine(std::vector<engine::SceneObject*> items, engine::SceneObject* target) {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        engine::SceneObject* item = *it;
        item->SetParent(target, true);
        IPoolService* pool = _pool;
        std::size_t* inFlight = &_inFlight;
        GetRuntime()
            .Tweens()
            .Jump(item->GetTransform(), target->GetTransform().Position(), kDeliveryJumpPower, 1, kDeliveryJumpTime)
            .OnComplete([pool, item, inFlight] {
                if (pool) pool->Store(item);
                if (*inFlight > 0) --*inFlight;
            });
        // No wait follows the last object. A stack of five leaves over 4 * 0.075 = 0.3 seconds,
        // and the last one lands about 0.35 seconds later.
        if (std::next(it) != items.rend()) co_await engine::WaitSeconds{kDeliveryInterval};
    }
}

void UnitResourcesSurvivor::StartProcessing() {
    const float bonus = GatherBonusTime();
    _canShowSpeedUpPointer = _tutorials && !_tutorials->IsSpeedUpPointerShowed();
    if (_processingBar) {
        _processingBar->SetProgress(0.f);
        _processingBar->Show();
        if (_canShowSpeedUpPointer) _processingBar->ShowTutorialPointer();
        // The bonus is already in the loop time: the press only gives the bar its sped-up look.
        if (bonus > 0.f) _processingBar->ClickOnSpeedUpButton();
    }
    SetCollectingStatus(true);
    SetSpeedUpStatus(bonus > 0.f);
    // The new subscription is made after the press above, so a bonus that is already running does
    // not go through ProcessingSpeedUpButtonClick as a player's press would.
    _clickToken.Reset();
    if (_processingBar) _clickToken = _processingBar->OnSpeedUpButtonClick.Subscribe([this] { ProcessingSpeedUpButtonClick(); });
}

void UnitResourcesSurvivor::UpdateProcessing(float progress) {
    if (_processingBar) _processingBar->SetProgress(progress);
}

void UnitResourcesSurvivor::ProcessingLoopFinish(bool isLastLoop) {
    if (!_processingBar) return;
    _processingBar->Bounce(kLoopBounce);
    if (!isLastLoop) _processingBar->NewLoopRefresh();
}

void UnitResourcesSurvivor::ProcessingSpeedUpButtonClick() {
    SetSpeedUpStatus(true);
    OnSpeedUpCollection.Raise();
    if (_canShowSpeedUpPointer) HidePointer();
    if (_audio) _audio->PlaySound(eSoundType::SpeedUp);
}

void UnitResourcesSurvivor::HidePointer() {
    // Cleared here as well as reported to the tutorials, so EndProcessing does not report it again
    // after a press.
    _canShowSpeedUpPointer = false;
    if (_processingBar) _processingBar->HideTutorialPointer();
    if (_tutorials) _tutorials->SetSpeedUpPointerShowed();
}

void UnitResourcesSurvivor::OnBonusRewardUpdated() {
    // Only a bonus above 0 during a gathering presses the button; when a bonus ends, the bar is
    // left as it is.
    if (_isCollectingResource && GatherBonusTime() > 0.f && _processingBar) _processingBar->ClickOnSpeedUpButton();
}

void UnitResourcesSurvivor::ClickSpeedUpExternal() {
    if (_processingBar) _processingBar->ClickOnSpeedUpButton();
}

void UnitResourcesSurvivor::EndProcessing() {
    SetCollectingStatus(false);
    SetSpeedUpStatus(false);
    if (_processingBar) {
        _processingBar->HideSpeedUpIcon(false);
        _processingBar->Hide();
    }
    _clickToken.Reset();
    // A pointer that was never pressed also counts as shown once the gathering ends.
    if (_canShowSpeedUpPointer) HidePointer();
    // Raised last, so listeners find the statuses, the bar and the subscription already reset.
    OnEndProcessing.Raise();
}

}  // namespace campfire
