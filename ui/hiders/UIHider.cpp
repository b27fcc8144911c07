/*
 * Combines the checkers below an object into one visibility and passes it to an optional animation
 * and effect. Awake collects them, Start injects and sets them up, and later changes arrive
 * through FiltersUpdate.
 */
#include "ui/hiders/UIHider.h"

#include "engine/scene/SceneObject.h"
#include "ui/hiders/AUIHideChecker.h"
#include "ui/hiders/AUIHiderAnimation.h"
#include "ui/hiders/AUIHiderFX.h"

namespace campfire {

void UIHider::Awake() {
    View::Awake();
    _filters.clear();
    Object().GetComponentsInChildren<AUIHideChecker>(_filters);
}

void UIHider::Start() {
    _started = true;
    InitFilters();
    // Needed even after setup: checkers that stay true never call back, so nothing else would
    // apply the first state.
    FiltersUpdate();
}

void UIHider::InitFilters() {
    for (auto* checker : _filters) {
        checker->InjectChecker(ViewInjector());
        checker->Setup([this] { FiltersUpdate(); });
    }
}

void UIHider::FiltersUpdate() {
    bool visible = true;
    for (auto* checker : _filters)
        if (!checker->CanShow) {
            visible = false;
            break;
        }
    SetVisibility(visible);
}

void UIHider::SetVisibility(bool visible) {
    // Repeated equal states are passed on too, so Show and Hide must bear being called twice.
    _shown = visible;
    if (_animator) {
        if (visible) _animator->Show();
        else _animator->Hide();
    }
    if (_fx) {
        if (visible) _fx->Show();
        else _fx->Hide();
    }
}

void UIHider::OnDestroy() {
    // Before Start no checker has been set up, so there is nothing to dispose.
    if (!_started) return;
    for (auto* checker : _filters) checker->Dispose();
}

}  // namespace campfire
