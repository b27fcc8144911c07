#include "crafting/ui/ObservatoryWindow.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "crafting/resources/CraftingReceipt.h"
#include "crafting/resources/IGearCraftingEffects.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "crafting/ui/ResourceBenefitInfo.h"
#include "ui/alerts/AlertsModel.h"
#include "ui/alerts/CustomTextAlertRequest.h"
#include "world/resources/Resource.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

void ObservatoryWindow::InjectMore(engine::di::Injector& in) {
    _alerts = in.TryGet<AlertsModel>();
    _resourcesModel = in.TryGet<ResourcesModel>();
    _crafting = in.TryGet<ResourcesCraftingModel>();
    _gear = in.TryGet<IGearCraftingEffects>();
}

void ObservatoryWindow::UninjectMore() {
    _alerts = nullptr;
    _resourcesModel = nullptr;
    _crafting = nullptr;
    _gear = nullptr;
}

float ObservatoryWindow::RefineryBoost() const {
    const float speed = _crafting ? _crafting->CraftUpgradeEffects().RefinerySpeedBoost : 1.f;
    const float gear = _gear ? _gear->BoostRefineryTime() : 1.f;
    return (1.f - speed) + 1.f + (1.f - gear);
}

void ObservatoryWindow::ShowState(State state) {
    if (_upgradeContent) _upgradeContent->SetActive(state != State::Maxed);
    if (_upgradeMaxed) _upgradeMaxed->SetActive(state == State::Maxed);
}

void ObservatoryWindow::ShowRows(bool) {
    const auto entries = _model->GetUpgradesForLevel(_model->Level());
    const float boost = RefineryBoost();
    for (std::size_t i = 0; i < _resources.size(); ++i) {
        auto* row = _resources[i];
        if (!row) continue;
        row->Object().SetActive(i < entries.size());
        if (i >= entries.size()) continue;
        const auto& entry = entries[i];
        const bool locked = !_resourcesModel || !_resourcesModel->IsResourceUnlocked(entry.ResourceType);
        std::string name, icon;
        if (_resourcesModel)
            if (const Resource* resource = _resourcesModel->GetResource(entry.ResourceType)) {
                name = resource->ResourceName();
                icon = resource->ResourceIcon();
            }
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        const CraftingReceipt* recipe = _crafting ? _crafting->GetRecipeInfo(entry.ResourceType, eCraftingType::Refined) : nullptr;
        std::string now, next;
        if (recipe) {
            now = ResourceBenefitInfo::FormatCraftTime(recipe->OriginalTimeToCraft(), boost, entry.OldUpgradeModifier);
            next = ResourceBenefitInfo::FormatCraftTime(recipe->OriginalTimeToCraft(), boost, entry.NewUpgradeModifier);
        } else {
            engine::log::Warning("OBSERVATORY :: no refinery recipe makes " + name + "; its row shows no times");
        }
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
    auto request = _windows ? _windows->NewRequestByName("ObservatoryBenefitsPopup") : nullptr;
    if (!request) {
        engine::log::Info("OBSERVATORY :: the benefits list is not in the game yet");
        return;
    }
    _windows->RequestWindow(std::move(request));
}

void ObservatoryWindow::CloseMore() {
    for (auto* row : _resources)
        if (row) row->ClearCallbacks();
}

}  // namespace campfire
