/*
 * Declares the popup that compares craft times now and at the last level. It is filled once per
 * opening, from models it points to but does not own, and its button subscriptions last from
 * OnOpened to OnBeforeClose.
 */
#pragma once

#include <vector>

#include "crafting/ui/ObservatoryBenefitsRequest.h"
#include "engine/core/Subscription.h"
#include "ui/windows/AWindowWithArgs.h"

namespace campfire {

class IGearCraftingEffects;
class ObservatoryModel;
class ObservatoryResourceBenefit;
class ResourcesCraftingModel;
class ResourcesModel;
class UIButtonComponent;

// Every resource the observatory speeds up, with its craft time now and at the last level.
class ObservatoryBenefitsPopup : public AWindowWithArgs<ObservatoryBenefitsRequest> {
public:
    UIButtonComponent* _closeButton = nullptr;
    UIButtonComponent* _okButton = nullptr;
    // Filled by index from the model's list; null entries are skipped and surplus rows hidden.
    std::vector<ObservatoryResourceBenefit*> _resources;

    eWindowType WindowType() const override { return eWindowType::Popup; }
    void Inject(engine::di::Injector& injector) override;
    void Uninject() override;

protected:
    void OnOpened() override;
    void OnBeforeClose() override;

private:
    void Fill();

    ObservatoryModel* _model = nullptr;
    ResourcesModel* _resourcesModel = nullptr;
    ResourcesCraftingModel* _crafting = nullptr;
    // May be null, in which case the gear adds no boost.
    IGearCraftingEffects* _gear = nullptr;
    engine::Subscription _close, _ok;
};

}  // namespace campfire
