/*
 * Shows which refined resources the next observatory level speeds up, with craft times before and
 * after it. ShowRows takes the level's upgrades from the model and, for each row, combines
 * ResourceLooks, RefineryBoost and CraftTime into texts for the row widget. Those three helpers
 * are static and take their models as arguments, so the benefits popup can use them without a
 * window. A tap on a locked row raises an alert, and the info button requests the popup.
 */
#include "crafting/ui/ObservatoryWindow.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "base/format/TextFormatterExtensions.h"
#include "crafting/resources/CraftingReceipt.h"
#include "crafting/resources/IGearCraftingEffects.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "crafting/ui/ObservatoryBenefitsRequest.h"
#include "crafting/ui/ResourceBenefitInfo.h"
#include "engine/log/Log.h"
#include "ui/alerts/AlertsModel.h"
#include "ui/alerts/CustomTextAlertRequest.h"
#include "world/resources/Resource.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

void ObservatoryWindow::InjectMore(engine::di::Injector& in) {
    _alerts = &in.Get<AlertsModel>();
    _resourcesModel = &in.Get<ResourcesModel>();
    _crafting = &in.Get<ResourcesCraftingModel>();
    _gear = in.TryGet<IGearCraftingEffects>();  // the gear, above crafting, binds it; none is no boost
}

void ObservatoryWindow::UninjectMore() {
    _alerts = nullptr;
    _resourcesModel = nullptr;
    _crafting = nullptr;
    _gear = nullptr;
}

// Both effects are time factors where 1 means no change, and their savings are added rather than
// multiplied. A speed factor of 0.9 and a gear factor of 0.8 give 0.1 + 1 + 0.2 = 1.3. A missing
// model or missing gear counts as 1, so with neither the result is 1.
float ObservatoryWindow::RefineryBoost(ResourcesCraftingModel* crafting, const IGearCraftingEffects* gear) {
    const float speed = crafting ? crafting->CraftUpgradeEffects().RefinerySpeedBoost : 1.f;
    const float time = gear ? gear->BoostRefineryTime() : 1.f;
    return (1.f - speed) + 1.f + (1.f - time);
}

void ObservatoryWindow::ResourceLooks(const ResourcesModel* resources, eResourceItem type, std::string& name, std::string& icon) {
    // Cleared first, so strings the caller reuses cannot keep an earlier resource's values when
    // the lookup finds nothing.
    name.clear();
    icon.clear();
    if (const Resource* resource = resources ? resources->GetResource(type) : nullptr) {
        name = resource->ResourceName();
        icon = resource->ResourceIcon();
    }
    name = TextFormatterExtensions::exToUpper(std::move(name));
}

// Only the refined recipe for the resource is considered. Its original time is handed over
// together with the boost and the observatory modifier, and FormatCraftTime does the division and
// adds the unit.
std::string ObservatoryWindow::CraftTime(const ResourcesCraftingModel* crafting, eResourceItem resource, float boost, float modifier) {
    const CraftingReceipt* recipe = crafting ? crafting->GetRecipeInfo(resource, eCraftingType::Refined) : nullptr;
    if (!recipe) {
        engine::log::Warning("OBSERVATORY :: no refinery recipe makes resource " + std::to_string(static_cast<int>(resource)) +
                             "; its row shows no times");
        return {};
    }
    return ResourceBenefitInfo::FormatCraftTime(recipe->OriginalTimeToCraft(), boost, modifier);
}

void ObservatoryWindow::ShowState(State state) {
    if (_upgradeContent) _upgradeContent->SetActive(state != State::Maxed);
    if (_upgradeMaxed) _upgradeMaxed->SetActive(state == State::Maxed);
}

// The maxed flag is not needed here, since ShowState hides the upgrade content at the last level.
void ObservatoryWindow::ShowRows(bool) {
    const auto entries = _model->GetUpgradesForLevel(_model->Level());
    const float boost = RefineryBoost();
    for (std::size_t i = 0; i < _resources.size(); ++i) {
        auto* row = _resources[i];
        if (!row) continue;
        row->Object().SetActive(i < entries.size());
        if (i >= entries.size()) continue;
        const auto& entry = entries[i];
        // A missing resources model makes the row locked rather than open.
        const bool locked = !_resourcesModel || !_resourcesModel->IsResourceUnlocked(entry.ResourceType);
        std::string name, icon;
        ResourceLooks(_resourcesModel, entry.ResourceType, name, icon);
        const std::string now = CraftTime(_crafting, entry.ResourceType, boost, entry.OldUpgradeModifier);
        // With no recipe the first call has already logged it, so the second is skipped and both
        // times stay empty.
        const std::string next = now.empty() ? now : CraftTime(_crafting, entry.ResourceType, boost, entry.NewUpgradeModifier);
        // The callback captures this window, so CloseMore has to drop it from the rows when the
        // window closes.
        row->Init(entry, locked, name, icon, now, next, [this] { OnLockedRowClicked(); });
    }
}

void ObservatoryWindow::OnLockedRowClicked() {
    if (!_alerts) return;
    auto request = std::make_shared<CustomTextAlertRequest>();
    request->Text = kLockedText;
    _alerts->RequestAlert(request);
}

void ObservatoryWindow::OnInfoClicked() {
    if (_windows) _windows->RequestWindow(std::make_shared<ObservatoryBenefitsRequest>());
}

void ObservatoryWindow::CloseMore() {
    for (auto* row : _resources)
        if (row) row->ClearCallbacks();
}

}  // namespace campfire
