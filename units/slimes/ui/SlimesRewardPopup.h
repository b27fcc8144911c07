#pragma once

#include "engine/core/Subscription.h"
#include "ui/windows/AWindowWithArgs.h"
#include "units/slimes/ui/SlimesRewardPopupRequest.h"

namespace engine {
class ComponentFields;
class Label;
class RectTransform;
}  // namespace engine

namespace campfire {

class UIButtonComponent;

// A plain popup for a finished wave, with a close button. Nothing in the game opens it yet.
class SlimesRewardPopup : public AWindowWithArgs<SlimesRewardPopupRequest> {
public:
    static void ReadFields(SlimesRewardPopup& c, const engine::ComponentFields& f);

    eWindowType WindowType() const override { return eWindowType::Popup; }

    engine::RectTransform* _rewardOrigin = nullptr;
    UIButtonComponent* _closeButton = nullptr;
    engine::Label* _rewardCount = nullptr;

    // Grants nothing.
    void GiveReward() {}

protected:
    void OnOpened() override;
    void OnBeforeClose() override;

private:
    engine::Subscription _close;
};

}  // namespace campfire
