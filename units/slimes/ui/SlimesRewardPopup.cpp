/*
 * Closes the popup from its button, listening only from OnOpened until OnBeforeClose, so a window
 * that is opened again subscribes afresh.
 */
#include "units/slimes/ui/SlimesRewardPopup.h"

#include "engine/assets/ComponentFields.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

void SlimesRewardPopup::ReadFields(SlimesRewardPopup& c, const engine::ComponentFields& f) {
    f.ReadRef("_rewardOrigin", c._rewardOrigin);
    f.ReadRef("_closeButton", c._closeButton);
    f.ReadRef("_rewardCount", c._rewardCount);
}

void SlimesRewardPopup::OnOpened() {
    // The button is optional; without it no subscription is made.
    if (_closeButton) _close = _closeButton->OnClicked.Subscribe([this] { Close(); });
}

void SlimesRewardPopup::OnBeforeClose() { _close.Reset(); }

}  // namespace campfire
