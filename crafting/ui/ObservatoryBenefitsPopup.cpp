/*
 * Lists the model's full set of observatory upgrades in a popup that either button closes. Inject
 * collects the models, OnOpened subscribes the buttons and calls Fill, and OnBeforeClose drops the
 * subscriptions. Fill borrows the static helpers of ObservatoryWindow for boost, looks and craft
 * time, so both screens work out their numbers in the same way. Inject has to run before OnOpened,
 * because Fill uses _model without a check.
 */
#include "crafting/ui/ObservatoryBenefitsPopup.h"

#include <string>

#include "crafting/observatory/ObservatoryModel.h"
#include "crafting/resources/IGearCraftingEffects.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "crafting/ui/ObservatoryResourceBenefit.h"
#include "crafting/ui/ObservatoryWindow.h"
#include "engine/di/Injector.h"
#include "engine/scene/SceneObject.h"
#include "ui/buttons/UIButtonComponent.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

void ObservatoryBenefitsPopup::Inject(engine::di::Injector& in) {
    _model = &in.Get<ObservatoryModel>();
    _resourcesModel = &in.Get<ResourcesModel>();
    _crafting = &in.Get<ResourcesCraftingModel>();
    _gear = in.TryGet<IGearCraftingEffects>();  // the gear, above crafting, binds it; none is no boost
}

void ObservatoryBenefitsPopup::Uninject() {
    _model = nullptr;
    _resourcesModel = nullptr;
    _crafting = nullptr;
    _gear = nullptr;
}

void ObservatoryBenefitsPopup::OnOpened() {
    if (_closeButton) _close = _closeButton->OnClicked.Subscribe([this] { Close(); });
    if (_okButton) _ok = _okButton->OnClicked.Subscribe([this] { Close(); });
    Fill();
}

void ObservatoryBenefitsPopup::OnBeforeClose() {
    _close.Reset();
    _ok.Reset();
}

void ObservatoryBenefitsPopup::Fill() {
    const auto entries = _model->GetAllUpgradesInfo();
    // The boost does not depend on the resource, so one value serves all rows.
    const float boost = ObservatoryWindow::RefineryBoost(_crafting, _gear);
    for (std::size_t i = 0; i < _resources.size(); ++i) {
        auto* row = _resources[i];
        if (!row) continue;
        // Rows and upgrades are paired by index, and rows left over are hidden.
        row->Object().SetActive(i < entries.size());
        if (i >= entries.size()) continue;
        const auto& entry = entries[i];
        // Without a resources model nothing can be confirmed as unlocked, so the row counts as
        // locked.
        const bool locked = !_resourcesModel || !_resourcesModel->IsResourceUnlocked(entry.ResourceType);
        std::string name, icon;
        ObservatoryWindow::ResourceLooks(_resourcesModel, entry.ResourceType, name, icon);
        const std::string now = ObservatoryWindow::CraftTime(_crafting, entry.ResourceType, boost, entry.OldUpgradeModifier);
        // An empty current time means there is no refinery recipe, so the second lookup would fail
        // too; skipping it keeps the warning to one per row. The target here is the last level's
        // modifier, where the window's rows use the next level's.
        const std::string max = now.empty() ? now : ObservatoryWindow::CraftTime(_crafting, entry.ResourceType, boost, entry.MaxUpgradeModifier);
        row->Init(entry, locked, name, icon, now, max);
    }
}

}  // namespace campfire
