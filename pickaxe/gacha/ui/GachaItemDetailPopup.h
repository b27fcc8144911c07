/*
 * Declares the popup that presents a single gear item taken from its request. OnOpened sets up the
 * item, the upgrade lock and the three button subscriptions, and OnAfterClose drops the item and
 * the subscriptions again. The public pointers and colours are read from the template by
 * ReadFields; a pointer may stay null, so the code tests it before use.
 */
#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "engine/math/Color.h"
#include "pickaxe/gacha/ui/GachaItemDetailPopupRequest.h"
#include "ui/windows/AWindowWithArgs.h"

namespace engine {
class ComponentFields;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class GachaItem;
class GachaItemBenefitSlot;
class GachaItemUI;
class GachaItemsModel;
class UIButtonActiveVisual;
class UIButtonComponent;
class WindowsService;

// One gear item: what it gives now and at its top level, its benefits, equip, and the way to
// the merge popup. Opening it clears the item's new mark.
class GachaItemDetailPopup : public AWindowWithArgs<GachaItemDetailPopupRequest> {
public:
    static void ReadFields(GachaItemDetailPopup& c, const engine::ComponentFields& f);

    eWindowType WindowType() const override { return eWindowType::Popup; }
    void Inject(engine::di::Injector& injector) override;
    void Uninject() override;

    GachaItemUI* itemUI = nullptr;
    engine::Label* itemNameText = nullptr;
    engine::Label* itemRarityText = nullptr;
    std::vector<GachaItemBenefitSlot*> benefitSLots;
    engine::Label* levelText = nullptr;
    engine::Label* currentProfitValue = nullptr;
    engine::Label* nextProfitValue = nullptr;
    engine::SceneObject* profitArrow = nullptr;
    UIButtonComponent* upgradeButton = nullptr;
    UIButtonComponent* equipButton = nullptr;
    // When set, these two visuals are switched in place of the buttons' own interactivity.
    UIButtonActiveVisual* upgradeButtonActive = nullptr;
    UIButtonActiveVisual* equipButtonActive = nullptr;
    UIButtonComponent* closeButton = nullptr;
    engine::Color commonCardColor = engine::Color::White();
    engine::Color rareCardColor = engine::Color::White();
    engine::Color epicCardColor = engine::Color::White();

    // Null before the first opening, after closing, and when the requested item was not owned.
    GachaItem* Item() const { return _item; }
    bool IsUpgradeButtonLocked() const { return _isUpgradeButtonLocked; }
    void ClickOnUpgradeButton();
    void ClickOnEquipButton();

protected:
    void OnOpened() override;
    void OnAfterClose() override;

private:
    void Fill(GachaItem& item);
    void SetUpgradeButton(bool open);

    GachaItemsModel* _items = nullptr;
    WindowsService* _windows = nullptr;
    // Not owned: the popup never deletes the item and forgets it in OnAfterClose.
    GachaItem* _item = nullptr;
    // Starts locked, so no upgrade click can pass until Fill has looked at an item.
    bool _isUpgradeButtonLocked = true;
    engine::Subscription _upgrade;
    engine::Subscription _equip;
    engine::Subscription _close;
};

}  // namespace campfire
