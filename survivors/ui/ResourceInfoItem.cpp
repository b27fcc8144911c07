/*
 * Shows one raw resource with its rate and its workers, and passes the workers' remove and swap
 * clicks on as events of the row. Init fills everything once; later changes arrive through
 * UpdateSlots, which matches the slots to the resource's list of assigned IDs, and in assigning
 * mode through the model's event, which refreshes the rate alone. The row does not change
 * assignments itself: listeners do that, and the row then redraws from the resource.
 */
#include "survivors/ui/ResourceInfoItem.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "base/format/TextFormatterExtensions.h"
#include "base/json/TryEnum.h"
#include "core/tutorial/ITutorialProgress.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/ui/ResourceSurvivorSlot.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/tutorial/TutorialMarkers.h"
#include "world/resources/RawResource.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

namespace {
std::string Upper(std::string text) { return TextFormatterExtensions::exToUpper(std::move(text)); }
}  // namespace

void ResourceInfoItem::Init(const ManagementWindowContext& context, RawResource* resource, bool canAssign) {
    _context = context;
    _resource = resource;
    _canAssign = canAssign;
    // With a null resource the row keeps whatever it showed before.
    if (!resource) return;
    // Warned once per row. With three slots, for example, a fourth worker counts in the rate but
    // has no card.
    if (static_cast<int>(survivorSlots.size()) < kMinSlots && !_reportedFewSlots) {
        _reportedFewSlots = true;
        engine::log::Warning("SURVIVORS :: a resource row has " + std::to_string(survivorSlots.size()) + " worker slots, fewer than " +
                             std::to_string(kMinSlots) + "; workers past them are not shown");
    }
    SetResourceData();
    UpdateResourceRate();
    SetSlots();
    if (canAssign && _context.ResourcesModel) {
        _assignUpdated.Reset();
        _assignUpdated = _context.ResourcesModel->OnResourceAssignUpdated.Subscribe([this](eResourceItem t) { OnResourceAssignUpdated(t); });
    }
}

void ResourceInfoItem::ActivateButton() {
    if (!button) return;
    _click = button->OnClicked.Subscribe([this] {
        // _resource is read at the click, so the event carries the resource of the latest Init.
        OnButtonClick.Raise(_resource);
        _context.PlayTap();
    });
}

void ResourceInfoItem::SetResourceData() {
    if (resourceName) resourceName->text = Upper(_resource->ResourceName());
    if (resourceImage) resourceImage->sprite = _resource->ResourceIcon();
}

void ResourceInfoItem::UpdateResourceRate() {
    if (!_resource) return;
    double rate = 0.0;
    // Without workers the rate stays 0 and the model is not asked.
    if (!_resource->AssignedSurvivors().empty() && _context.SurvivorsModel)
        rate = _context.SurvivorsModel->CalculateResourceRateFormula(_resource->ResourceType());
    if (resourceRateText) resourceRateText->text = RateText(rate);
}

std::string ResourceInfoItem::RateText(double rate) { return TextFormatterExtensions::exToIdleFormat(rate, 1, 1) + "/s"; }

// Slots that are still busy keep their card, so a row reused for a resource with fewer workers
// needs Clear first.
void ResourceInfoItem::SetSlots() {
    const auto ids = _resource->AssignedSurvivors();
    for (std::size_t i = 0; i < ids.size() && i < survivorSlots.size(); ++i) {
        Survivor* s = _context.SurvivorsModel ? _context.SurvivorsModel->GetSurvivor(ids[i]) : nullptr;
        if (s && survivorSlots[i]) survivorSlots[i]->SetSurvivor(s, true, false);
    }
    // Old subscriptions go first; otherwise a second Init would deliver each click twice.
    _slotEvents.clear();
    for (auto* slot : survivorSlots) {
        if (!slot) continue;
        if (!slot->IsBusy()) slot->SetAvailableStatus();
        _slotEvents.push_back(slot->OnRemoveSurvivor.Subscribe([this](Survivor* s) { RemoveSurvivor(s); }));
        _slotEvents.push_back(slot->OnSwapSurvivor.Subscribe([this](Survivor* s) { SwapSurvivor(s); }));
        // This must follow SetSurvivor, which puts a card into its remove state on a fresh slot;
        // SetNotAssignStatus then takes that state back for the list.
        if (_canAssign) slot->SetAssignStatus();
        else slot->SetNotAssignStatus();
    }
}

// Closes gaps so that slot i shows the i-th assigned worker. With A, B and C shown and A removed,
// slot 0 is empty and the list is B, C: B moves to slot 0 and slot 1 empties, then C moves to slot
// 1 and slot 2 empties.
void ResourceInfoItem::UpdateSlots(bool withAnim) {
    if (!_resource) return;
    UpdateResourceRate();
    const auto ids = _resource->AssignedSurvivors();
    auto survivorOf = [this](std::int32_t id) { return _context.SurvivorsModel ? _context.SurvivorsModel->GetSurvivor(id) : nullptr; };
    for (std::size_t i = 0; i < ids.size() && i < survivorSlots.size(); ++i) {
        ResourceSurvivorSlot* slot = survivorSlots[i];
        Survivor* wanted = survivorOf(ids[i]);
        if (!slot || !wanted) continue;
        if (slot->IsBusy() && slot->GetSurvivor() == wanted) continue;
        const bool wasEmpty = !slot->IsBusy();
        slot->SetSurvivor(wanted, false, withAnim);
        // A slot that held someone else is simply overwritten; the copy this can leave further
        // along is removed by the pass below.
        if (!wasEmpty) continue;
        // The survivor moved up: the slot it was shown in before empties.
        for (auto* other : survivorSlots)
            if (other && other != slot && other->IsBusy() && other->GetSurvivor() == wanted) {
                other->SetAvailableStatus();
                break;
            }
    }
    // Empties slots whose worker is no longer assigned or already appears earlier. With A, B shown
    // and the list now B, slot 0 has become B and the old B in slot 1 goes here.
    std::vector<Survivor*> seen;
    for (auto* slot : survivorSlots) {
        if (!slot || !slot->IsBusy()) continue;
        Survivor* s = slot->GetSurvivor();
        const bool listed = std::any_of(ids.begin(), ids.end(), [&](std::int32_t id) { return survivorOf(id) == s; });
        if (!listed || std::find(seen.begin(), seen.end(), s) != seen.end()) slot->SetAvailableStatus();
        else seen.push_back(s);
    }
    // Cards set above were given no button state, so the remove state is applied to all busy slots
    // at the end.
    SetToRemoveState();
}

void ResourceInfoItem::SetToRemoveState() {
    for (auto* slot : survivorSlots)
        if (slot) slot->SetCardRemoveState();
}

void ResourceInfoItem::SetToSwapState() {
    for (auto* slot : survivorSlots)
        if (slot) slot->SetCardSwapState();
}

void ResourceInfoItem::OnResourceAssignUpdated(eResourceItem resourceType) {
    if (_resource && resourceType == _resource->ResourceType()) UpdateResourceRate();
}

void ResourceInfoItem::RemoveSurvivor(Survivor* survivor) {
    // Listeners must take the survivor off the resource during this call; UpdateSlots reads the
    // list right after and would show the survivor again if it were still there.
    OnRemoveSurvivor.Raise(survivor);
    UpdateSlots(false);
}

// Unlike a removal this does not redraw, so the slot stays empty until UpdateSlots is next called.
void ResourceInfoItem::SwapSurvivor(Survivor* survivor) { OnSwapSurvivor.Raise(survivor); }

void ResourceInfoItem::ShowResourceBounceAnimation() {
    Bounce(resourceTransform);
    Bounce(resourceNameTransform);
}

void ResourceInfoItem::Bounce(engine::SceneObject* object) {
    if (!object) return;
    auto& tweens = GetRuntime().Tweens();
    engine::Transform& target = object->GetTransform();
    // A bounce cut short would leave an odd scale, so the scale returns to 1 before the new punch
    // starts from it.
    tweens.Kill(&target);
    target.SetLocalScale(glm::vec3(1.f));
    tweens.PunchScale(target, glm::vec3(0.25f, 0.25f, 0.f), 0.6f, 2, 1.f).SetDelay(0.4f);
}

void ResourceInfoItem::AddTutorialButtonMarkerComponent(bool isFirstTutorial) {
    // The first tutorial points at slot 0, a later one at slot 1; if that slot is missing, the
    // marker gets a null pointer target.
    const std::size_t index = isFirstTutorial ? 0 : 1;
    engine::Transform* pointer = index < survivorSlots.size() && survivorSlots[index] ? &survivorSlots[index]->GetTransform() : nullptr;
    TutorialMarkers::AddButtonMarker(holder ? *holder : Object(), button, kMarker, pointer);
}

// Frees the slots and the click but keeps the subscription to assignment changes, which
// Unsubscribe ends; OnDestroy therefore calls both.
void ResourceInfoItem::Clear() {
    for (auto* slot : survivorSlots)
        if (slot) slot->Reset();
    _slotEvents.clear();
    _click.Reset();
}

void ResourceInfoItem::OnDestroy() {
    Clear();
    Unsubscribe();
}

}  // namespace campfire
