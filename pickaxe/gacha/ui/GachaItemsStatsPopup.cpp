/*
 * Fills the gear stats window at each opening and empties it after closing. OnOpened takes the
 * active benefits from the model, puts the base one in a label of its own and spawns a line under
 * benefitsRoot for the others. OnAfterClose drops the click subscription, the list and the lines,
 * so lines do not pile up from one opening to the next.
 */
#include "pickaxe/gacha/ui/GachaItemsStatsPopup.h"

#include "engine/assets/ComponentFields.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "pickaxe/gacha/GachaItemsModel.h"
#include "pickaxe/gacha/ui/GachaItemBenefitSlot.h"
#include "pickaxe/gacha/ui/GachaTexts.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/windows/WindowTemplates.h"

namespace campfire {

void GachaItemsStatsPopup::ReadFields(GachaItemsStatsPopup& c, const engine::ComponentFields& f) {
    f.Read("benefitTemplate", c.benefitTemplate);
    f.ReadObject("benefitsRoot", c.benefitsRoot);
    f.ReadRef("baseBenefitValueText", c.baseBenefitValueText);
    f.ReadRef("closeButton", c.closeButton);
}

void GachaItemsStatsPopup::Inject(engine::di::Injector& injector) { _items = injector.TryGet<GachaItemsModel>(); }

void GachaItemsStatsPopup::OnOpened() {
    if (closeButton) _close = closeButton->OnClicked.Subscribe([this] { Close(); });
    _benefits = _items ? _items->GetListOfActiveBenefits() : std::vector<GachaItemBenefit>{};
    // This text stays when there is no model or no base benefit. If several entries are marked as
    // base, the last one wins; a value of 7.5 gives "+7.5%".
    std::string base = "+0%";
    for (const auto& benefit : _benefits)
        if (benefit.IsBase) base = GachaTexts::Percent(benefit.Value);
    if (baseBenefitValueText) baseBenefitValueText->text = base;
    for (const auto& benefit : _benefits) {
        if (benefit.IsBase) continue;
        auto* line = benefitsRoot ? WindowTemplates::Spawn<GachaItemBenefitSlot>(GetRuntime(), benefitTemplate, benefitsRoot) : nullptr;
        // The line is null if the root is unset or the spawn fails. The remaining benefits would
        // use the same template and root, so the loop stops after one warning instead of repeating
        // it for each benefit.
        if (!line) {
            engine::log::Warning("GACHA :: the gear stats popup cannot make a line from \"" + benefitTemplate + "\"");
            break;
        }
        line->Show(true);
        line->SetData(benefit.Name, benefit.Value, benefit.IsIncrease);
    }
}

std::vector<GachaItemBenefitSlot*> GachaItemsStatsPopup::Lines() const {
    std::vector<GachaItemBenefitSlot*> lines;
    if (!benefitsRoot) return lines;
    // A destroyed child can still be in the list, so it is passed over, as is a child without the
    // slot component.
    for (auto* child : benefitsRoot->Children())
        if (auto* line = child->GetComponent<GachaItemBenefitSlot>(); line && !child->IsDestroyed()) lines.push_back(line);
    return lines;
}

void GachaItemsStatsPopup::OnAfterClose() {
    _close.Reset();
    _benefits.clear();
    if (benefitsRoot)
        for (auto* child : benefitsRoot->Children()) child->Destroy();
}

}  // namespace campfire
