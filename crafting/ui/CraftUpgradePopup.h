/*
 * Declares the popup that shows one craft-upgrade node and offers to buy it. The public pointers
 * and strings are the view's parts and template names, and the code checks the pointers for null
 * before use. The private pointers are the services that Inject fills and Uninject clears. The
 * line lists, the subscriptions and the purchase flag belong to a single opening and are reset
 * between openings.
 */
#pragma once

#include <string>
#include <vector>

#include "base/enums/eResourceItem.h"
#include "base/enums/eStorageItem.h"
#include "crafting/ui/CraftUpgradePopupRequest.h"
#include "engine/core/Subscription.h"
#include "engine/math/Color.h"
#include "ui/windows/AWindowWithArgs.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class ConfigsProviderService;
class CraftUpgradeCurrencyItem;
class CraftUpgradeResourceItem;
class CraftUpgradesModel;
class NoeEnoughResourcesForCraftUpgradeSignal;
class PurchaseCraftUpgradeSignal;
class ResourcesModel;
class StorageModel;
class UIButtonAnimator;
class UIButtonComponent;

// One node of the tree: its title, description, cost lines and the craft button, which buys
// at most once per opening.
class CraftUpgradePopup : public AWindowWithArgs<CraftUpgradePopupRequest> {
public:
    static constexpr const char* kCraftButtonMarker = "CraftUpgradePopupButton";

    eWindowType WindowType() const override { return eWindowType::Popup; }
    void Inject(engine::di::Injector& injector) override;
    void Uninject() override;

    engine::Image* upgradeIconImage = nullptr;
    engine::Label* upgradeTitle = nullptr;
    engine::Label* upgradeDescription = nullptr;
    engine::Image* descriptionIcon = nullptr;
    UIButtonComponent* craftButton = nullptr;
    UIButtonAnimator* craftButtonAnimator = nullptr;
    engine::Image* craftButtonImage = nullptr;
    engine::Label* craftButtonText = nullptr;
    // Takes the place of craftButton once the node is purchased.
    engine::SceneObject* craftedButton = nullptr;
    engine::SceneObject* resourcesInfo = nullptr;
    // Parent of the generated cost lines; when it is null, no lines are made and the rest of the
    // popup still works.
    engine::SceneObject* resourcesRoot = nullptr;
    engine::SceneObject* lockedHint = nullptr;  // shown while the node's parent is not bought
    UIButtonComponent* closeButton = nullptr;
    std::string resourceLineTemplate;  // "Folder/Name"
    std::string currencyLineTemplate;
    // The two sprites and the two colours below switch together in UpdateButton.
    std::string activeButtonSprite;
    std::string inactiveButtonSprite;
    engine::Color activeColor = engine::Color::White();
    engine::Color inactiveColor{0.6f, 0.6f, 0.6f, 1.f};

    // Both lists are filled while opening and emptied after closing, so the pointers must not be
    // kept beyond that.
    const std::vector<CraftUpgradeResourceItem*>& ResourceLines() const { return _resourceItems; }
    const std::vector<CraftUpgradeCurrencyItem*>& CurrencyLines() const { return _currencyItems; }
    // Repeats the state and cost checks itself, so calling it directly cannot skip them.
    void OnCraftClicked();

protected:
    void Awake() override;
    void OnOpened() override;
    void OnBeforeClose() override;
    void OnAfterClose() override;

private:
    void Fill();
    void UpdateButton();
    void OnResourceUpdated(eResourceItem resource);
    void OnCurrencyUpdated(eStorageItem currency);
    void OnResourceLineClicked(eResourceItem resource);

    ResourcesModel* _resources = nullptr;
    CraftUpgradesModel* _model = nullptr;
    StorageModel* _storage = nullptr;
    ConfigsProviderService* _configs = nullptr;
    PurchaseCraftUpgradeSignal* _purchase = nullptr;
    NoeEnoughResourcesForCraftUpgradeSignal* _notEnough = nullptr;
    // Not owned; it comes from the request and must stay valid while the popup is open.
    const campfire::CraftUpgrade* _craftUpgrade = nullptr;
    std::vector<CraftUpgradeResourceItem*> _resourceItems;
    std::vector<CraftUpgradeCurrencyItem*> _currencyItems;
    // True from the accepted craft tap until the next opening.
    bool _onCraftClicked = false;
    engine::Subscription _craftClick, _closeClick, _resourceUpdated, _currencyUpdated;
};

}  // namespace campfire
