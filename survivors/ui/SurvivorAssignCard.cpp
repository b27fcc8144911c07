/*
 * Runs a selectable survivor card that moves between slots of the assign panel. Clicks are raised
 * with the card itself, so a listener can read its survivor, slot and selection. MoveToSlot
 * re-parents the card and then either snaps it into place, slides it from where it was, or pops it
 * in by scale.
 */
#include "survivors/ui/SurvivorAssignCard.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "survivors/ui/SurvivorAssignCardSlot.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/tutorial/TutorialMarkers.h"

namespace campfire {

void SurvivorAssignCard::Awake() {
    if (button) _click = button->OnClicked.Subscribe([this] { OnClickedButton.Raise(this); });
}

void SurvivorAssignCard::DisableAssignedResource() {
    if (resourceContainer) resourceContainer->SetActive(false);
}

void SurvivorAssignCard::SetAssignedResource(const std::string& sprite) {
    if (resourceContainer) resourceContainer->SetActive(true);
    if (resourceImage) resourceImage->sprite = sprite;
}

// The two outlines exclude each other, so the card has one of them in either state.
void SurvivorAssignCard::SetSelectedState(bool selected) {
    _selected = selected;
    if (yellowOutline) yellowOutline->SetActive(selected);
    if (whiteOutline) whiteOutline->SetActive(!selected);
}

void SurvivorAssignCard::MoveToSlot(SurvivorAssignCardSlot* slot, bool withAnim, bool withAppearAnim) {
    _slot = slot;
    if (!slot) return;
    // Marks the new slot only; the flag of the slot the card leaves is not touched here. It is set
    // before the parent check, so a card already in place still claims its slot.
    slot->SetBusy(true);
    if (Object().Parent() == &slot->Object()) return;
    auto& tweens = GetRuntime().Tweens();
    auto* rect = GetComponent<engine::RectTransform>();
    // A tween left running from an earlier move would keep writing over the position set below.
    tweens.Kill(&GetTransform());
    if (rect) tweens.Kill(rect);
    // Re-parented keeping its place on screen: the offset from the slot is what slides away.
    glm::vec2 from{0.f};
    if (rect) {
        const auto before = rect->WorldRect();
        // Zeroed after the first measurement and before the second, so the second gives the
        // resting place in the slot. A card at x 300 moving to a slot at x 100 gets an offset of
        // 200 and slides from 200 to 0.
        rect->anchoredPosition = {0.f, 0.f};
        Object().SetParent(&slot->Object(), false);
        const auto after = rect->WorldRect();
        from = {before.x - after.x, before.y - after.y};
    } else {
        Object().SetParent(&slot->Object(), false);
    }
    if (!rect) return;
    // withAppearAnim counts only together with withAnim; without withAnim the card snaps into
    // place.
    if (withAnim && !withAppearAnim) {
        rect->anchoredPosition = from;
        tweens.AnchoredMove(*rect, {0.f, 0.f}, kMoveTime);
        return;
    }
    rect->anchoredPosition = {0.f, 0.f};
    if (withAnim && withAppearAnim) {
        GetTransform().SetLocalScale(glm::vec3(0.f));
        tweens.Scale(GetTransform(), 1.f, kMoveTime).SetEase(engine::anim::EaseCurve::OutBack);
    }
}

void SurvivorAssignCard::AddTutorialButtonMarkerComponent(const std::string& markerName) {
    TutorialMarkers::AddButtonMarker(Object(), button, markerName, nullptr);
}

}  // namespace campfire
