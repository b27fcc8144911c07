/*
 * Declares a window whose request carries no data: what it shows is pulled from the injected items
 * model at opening.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "pickaxe/gacha/GachaItemBenefit.h"
#include "pickaxe/gacha/ui/GachaItemsStatsPopupRequest.h"
#include "ui/windows/AWindowWithArgs.h"

namespace engine {
class ComponentFields;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class GachaItemBenefitSlot;
class GachaItemsModel;
class UIButtonComponent;

// What the worn gear gives in all: the base line, then one line per other benefit kind.
class GachaItemsStatsPopup : public AWindowWithArgs<GachaItemsStatsPopupRequest> {
public:
    static void ReadFields(GachaItemsStatsPopup& c, const engine::ComponentFields& f);

    eWindowType WindowType() const override { return eWindowType::Popup; }
    void Inject(engine::di::Injector& injector) override;
    // With the model gone, a later opening shows "+0%" and no lines.
    void Uninject() override { _items = nullptr; }

    std::string benefitTemplate;  // "Windows/<name>": a GachaItemBenefitSlot
    engine::SceneObject* benefitsRoot = nullptr;
    engine::Label* baseBenefitValueText = nullptr;
    UIButtonComponent* closeButton = nullptr;

    // Searches the children of benefitsRoot anew at each call, so the result is a snapshot. The
    // pointers in it should not be kept past the closing, which destroys the lines.
    std::vector<GachaItemBenefitSlot*> Lines() const;

protected:
    void OnOpened() override;
    void OnAfterClose() override;

private:
    GachaItemsModel* _items = nullptr;
    // A copy taken at opening. A change of worn gear while the popup is open does not show until
    // it is opened again.
    std::vector<GachaItemBenefit> _benefits;
    engine::Subscription _close;
};

}  // namespace campfire
