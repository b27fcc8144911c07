/*
 * Binds the crafting windows, popups and their parts to the field data they are loaded from.
 * RegisterCraftingUiComponents gives the registry, for each type name, a reader that copies named
 * fields into the members of a component. ReadRef fills links to components, ReadRefs lists of
 * them, ReadObject links to scene objects, and Read plain values such as template names and sizes.
 * The readers capture nothing and share no state, so their order of registration does not matter
 * to them. ReadTimedUpgradeFields holds the part that two of the windows have in common.
 */
#include "crafting/ui/CraftingUiComponents.h"

#include <string>

#include "crafting/ui/CraftUpgradeCurrencyItem.h"
#include "crafting/ui/CraftUpgradeItem.h"
#include "crafting/ui/CraftUpgradePopup.h"
#include "crafting/ui/CraftUpgradeResourceItem.h"
#include "crafting/ui/CraftUpgradesNotificationChecker.h"
#include "crafting/ui/CraftUpgradesWindow.h"
#include "crafting/ui/CraftingReceiptsWindow.h"
#include "crafting/ui/LostTempleBenefitInfo.h"
#include "crafting/ui/LostTempleWindow.h"
#include "crafting/ui/ObservatoryBenefitsPopup.h"
#include "crafting/ui/ObservatoryResourceBenefit.h"
#include "crafting/ui/ObservatoryWindow.h"
#include "crafting/ui/ResourceBenefitInfo.h"
#include "crafting/ui/ReceiptSlot.h"
#include "crafting/ui/ResourcesCraftingItem.h"
#include "crafting/ui/ResourcesCraftingNavBar.h"
#include "crafting/ui/ResourcesCraftingSlot.h"
#include "crafting/ui/ResourcesCraftingWindow.h"
#include "engine/assets/ComponentFields.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/buttons/UIButtonAnimator.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/buttons/UIButtonVisualsRV.h"
#include "ui/scroll/LimitedScrollRect.h"
#include "ui/widgets/ScrollRectMover.h"
#include "ui/widgets/UIProgressBar.h"

namespace campfire {

namespace {
// The fields both timed-upgrade windows share.
template <class W>
void ReadTimedUpgradeFields(W& w, const engine::ComponentFields& f) {
    // W needs no common base class, only members with these exact names; a window lacking one
    // fails to compile. The strings are the lookup keys, so a member can be renamed freely in C++,
    // while a key has to stay equal to the name in the stored data.
    f.ReadRef("_closeButton", w._closeButton);
    f.ReadRef("_closeBg", w._closeBg);
    f.ReadRef("_infoButton", w._infoButton);
    f.ReadRef("_progressBar", w._progressBar);
    f.ReadRef("_progressTimer", w._progressTimer);
    f.ReadObject("_toUpgradeHolder", w._toUpgradeHolder);
    f.ReadRef("_upgradeButton", w._upgradeButton);
    f.ReadRef("_upgradePrice", w._upgradePrice);
    f.ReadRef("_upradeLevelCurrent", w._upradeLevelCurrent);
    f.ReadRef("_upradeLevelNext", w._upradeLevelNext);
    f.ReadObject("_upgradeProgressHolder", w._upgradeProgressHolder);
    f.ReadRef("_skipRV", w._skipRV);
    f.ReadRef("_skipRVVisuals", w._skipRVVisuals);
    f.ReadRef("_reduceTimBy", w._reduceTimBy);
    // The token skip button and its price are not read here, because the two windows store them
    // under different keys; each window's own reader adds them.
    f.ReadRef("_maxLevel", w._maxLevel);
}
}  // namespace

// The calls here only store the readers; fields are read later, when the registry runs one on a
// component. A new serialized member needs a line in its type's reader as well, or it keeps its
// in-class default: without its line, _slimSize of CraftingReceiptsWindow would stay at 875
// whatever the data says.
void RegisterCraftingUiComponents(engine::ComponentRegistry& r) {
    r.Register<ResourcesCraftingItem>("ResourcesCraftingItem", [](ResourcesCraftingItem& c, const engine::ComponentFields& f) {
        f.ReadRef("_icon", c._icon);
        f.ReadRef("_count", c._count);
        f.ReadObject("_exclamationMark", c._exclamationMark);
        // These two are values held by the component itself, hence Read and not ReadRef.
        f.Read("_default", c._default);
        f.Read("_notEnough", c._notEnough);
    });
    r.Register<ResourcesCraftingSlot>("ResourcesCraftingSlot", [](ResourcesCraftingSlot& s, const engine::ComponentFields& f) {
        // The locked, empty and active states each have their own root object, and the prefixes of
        // the fields below tell which state they go with.
        f.ReadObject("_holder", s._holder);
        f.ReadObject("_lockedState", s._lockedState);
        f.ReadObject("_emptyState", s._emptyState);
        f.ReadObject("_activeState", s._activeState);
        f.ReadRef("_lockedText", s._lockedText);
        f.ReadRef("_lockedPurchasePrice", s._lockedPurchasePrice);
        f.ReadRef("_lockedPurchaseButton", s._lockedPurchaseButton);
        f.ReadRef("_emptySlotText", s._emptySlotText);
        f.ReadRef("_emptySelectButton", s._emptySelectButton);
        f.ReadRef("_activeOutput", s._activeOutput);
        // One key fills the whole list of inputs, so the number of input views comes from the data
        // and not from this code.
        f.ReadRefs("_activeInputs", s._activeInputs);
        f.ReadRef("_activeCraftTime", s._activeCraftTime);
        f.ReadRef("_activeCraftProgress", s._activeCraftProgress);
        f.ReadRef("_activeReplaceButton", s._activeReplaceButton);
        f.ReadRef("_activeClearButton", s._activeClearButton);
        f.ReadRef("_skipTimeButton", s._skipTimeButton);
        // Here the key and the member agree. ObservatoryWindow uses the same key for a member
        // called _tokensPrice, so a search by key alone finds both.
        f.ReadRef("_ticketsPrice", s._ticketsPrice);
        f.ReadObject("_progressTimeTutorial", s._progressTimeTutorial);
        f.ReadObject("_skipTimeTutorial", s._skipTimeTutorial);
        f.ReadObject("_resourceOutputTutorial", s._resourceOutputTutorial);
    });
    r.Register<ResourcesCraftingNavBar>("ResourcesCraftingNavBar", [](ResourcesCraftingNavBar& n, const engine::ComponentFields& f) {
        // The tab fields are read by the class itself, so their keys are to be looked up in
        // ReadTabs and not here.
        ResourcesCraftingNavBar::ReadTabs(n, f, 2);
    });
    r.Register<ResourcesCraftingWindow>("ResourcesCraftingWindow", [](ResourcesCraftingWindow& w, const engine::ComponentFields& f) {
        f.ReadObject("_slotsList", w._slotsList);
        f.Read("_slotTemplate", w._slotTemplate);
        f.ReadRef("_navigationBar", w._navigationBar);
        f.ReadRef("_closeButton", w._closeButton);
    });
    r.Register<ReceiptSlot>("ReceiptSlot", [](ReceiptSlot& s, const engine::ComponentFields& f) {
        // CraftingReceiptsWindow also uses this object: on opening during the refinery tutorial it
        // puts the button marker on the first row's _holder, and skips the marker when that link
        // is null.
        f.ReadObject("_holder", s._holder);
        f.ReadObject("_unavailableState", s._unavailableState);
        f.ReadObject("_lockedState", s._lockedState);
        f.ReadObject("_purchasedState", s._purchasedState);
        f.ReadRef("_resourceName", s._resourceName);
        f.ReadRef("_unavailableIcon", s._unavailableIcon);
        f.ReadRef("_requiredReciept", s._requiredReciept);
        f.ReadRef("_unavailableButton", s._unavailableButton);
        f.ReadRef("_icon", s._icon);
        f.ReadRef("_unlockPrice", s._unlockPrice);
        f.ReadRef("_unlockButton", s._unlockButton);
        f.ReadRef("_activeOutput", s._activeOutput);
        f.ReadRefs("_activeInputs", s._activeInputs);
        f.ReadRef("_activeCraftTime", s._activeCraftTime);
        // Passed on as the marked button in that same tutorial step, so it has a use outside the
        // row.
        f.ReadRef("_activeSelectButton", s._activeSelectButton);
    });
    r.Register<CraftingReceiptsWindow>("CraftingReceiptsWindow", [](CraftingReceiptsWindow& w, const engine::ComponentFields& f) {
        // The window copes with several links left null: without _closeButton no close handler is
        // attached, without _listMover the focused row still pulses but the list does not scroll,
        // without _slotsList the rows go under the window's own object, and without _resizeTarget
        // the height is left alone.
        f.ReadRef("_closeButton", w._closeButton);
        f.ReadRef("_listMover", w._listMover);
        f.ReadObject("_slotsList", w._slotsList);
        // Needed for the list to show anything: if no row can be spawned from this name,
        // UpdateReceipts stops at the first recipe and one error is logged.
        f.Read("_rowTemplate", w._rowTemplate);
        f.ReadRef("_resizeTarget", w._resizeTarget);
        // Heights for the resize target: _slimSize applies up to 2 recipes, _fullSize from 3 on.
        f.Read("_slimSize", w._slimSize);
        f.Read("_fullSize", w._fullSize);
    });
    r.Register<CraftUpgradeItem>("CraftUpgradeItem", [](CraftUpgradeItem& i, const engine::ComponentFields& f) {
        f.ReadRef("backgroundImage", i.backgroundImage);
        f.ReadRef("iconImage", i.iconImage);
        f.ReadRef("levelText", i.levelText);
        f.ReadRef("rectTransform", i.rectTransform);
        f.ReadRef("button", i.button);
        f.ReadRef("buttonAnimator", i.buttonAnimator);
        f.ReadObject("locker", i.locker);
        f.ReadObject("purchasedOutline", i.purchasedOutline);
        f.ReadObject("notification", i.notification);
        // Colours and sprites go through Read as values; the images they are meant for are links,
        // read above.
        f.Read("lockedWaypointColor", i.lockedWaypointColor);
        f.Read("unlockedWaypointColor", i.unlockedWaypointColor);
        f.Read("baseItemSprite", i.baseItemSprite);
        f.Read("purchasedItemSprite", i.purchasedItemSprite);
    });
    r.Register<CraftUpgradesWindow>("CraftUpgradesWindow", [](CraftUpgradesWindow& w, const engine::ComponentFields& f) {
        // A RectTransform is a component and so comes through ReadRef, while waypointsRoot is a
        // scene object and needs ReadObject. The method has to follow the member's type.
        f.ReadRef("contentRoot", w.contentRoot);
        f.ReadObject("waypointsRoot", w.waypointsRoot);
        // The three templates are strings, so a wrong name is not noticed while reading, only when
        // something is spawned from it.
        f.Read("itemTemplate", w.itemTemplate);
        f.Read("importantItemTemplate", w.importantItemTemplate);
        f.Read("linkTemplate", w.linkTemplate);
        f.ReadRef("upgradesPanel", w.upgradesPanel);
        f.ReadRef("scrollRect", w.scrollRect);
        f.ReadRef("closeButton", w.closeButton);
    });
    r.Register<CraftUpgradeResourceItem>("CraftUpgradeResourceItem", [](CraftUpgradeResourceItem& i, const engine::ComponentFields& f) {
        f.ReadRef("resourceIcon", i.resourceIcon);
        f.ReadRef("amountText", i.amountText);
        f.Read("notEnoughColor", i.notEnoughColor);
        // The one field kind that the currency line below has no counterpart for; the two line
        // types are otherwise read alike but registered separately.
        f.ReadRef("clicker", i.clicker);
    });
    r.Register<CraftUpgradeCurrencyItem>("CraftUpgradeCurrencyItem", [](CraftUpgradeCurrencyItem& i, const engine::ComponentFields& f) {
        f.ReadRef("currencyIcon", i.currencyIcon);
        f.ReadRef("amountText", i.amountText);
        f.Read("notEnoughColor", i.notEnoughColor);
    });
    r.Register<CraftUpgradePopup>("CraftUpgradePopup", [](CraftUpgradePopup& p, const engine::ComponentFields& f) {
        f.ReadRef("upgradeIconImage", p.upgradeIconImage);
        f.ReadRef("upgradeTitle", p.upgradeTitle);
        f.ReadRef("upgradeDescription", p.upgradeDescription);
        f.ReadRef("descriptionIcon", p.descriptionIcon);
        f.ReadRef("craftButton", p.craftButton);
        f.ReadRef("craftButtonAnimator", p.craftButtonAnimator);
        f.ReadRef("craftButtonImage", p.craftButtonImage);
        f.ReadRef("craftButtonText", p.craftButtonText);
        f.ReadObject("craftedButton", p.craftedButton);
        f.ReadObject("resourcesInfo", p.resourcesInfo);
        f.ReadObject("resourcesRoot", p.resourcesRoot);
        f.ReadObject("lockedHint", p.lockedHint);
        f.ReadRef("closeButton", p.closeButton);
        // Two line templates, one for resources and one for currency, kept as names and not as
        // links to live objects.
        f.Read("resourceLineTemplate", p.resourceLineTemplate);
        f.Read("currencyLineTemplate", p.currencyLineTemplate);
        // Sprites and colours come in active and inactive pairs; a change to one half usually
        // calls for the other.
        f.Read("activeButtonSprite", p.activeButtonSprite);
        f.Read("inactiveButtonSprite", p.inactiveButtonSprite);
        f.Read("activeColor", p.activeColor);
        f.Read("inactiveColor", p.inactiveColor);
    });
    r.Register<CraftUpgradesNotificationChecker>("CraftUpgradesNotificationChecker",
                                                 [](CraftUpgradesNotificationChecker& c, const engine::ComponentFields& f) {
                                                     f.ReadObject("notification", c.notification);
                                                 });
    r.Register<ResourceBenefitInfo>("ResourceBenefitInfo", [](ResourceBenefitInfo& i, const engine::ComponentFields& f) {
        // Several keys here, such as _currentProcessing and _maxProcessing, appear again in
        // ObservatoryResourceBenefit. The readers are independent, so renaming a key in one leaves
        // the other as it was.
        f.ReadObject("_lockIcon", i._lockIcon);
        f.ReadRef("_frameGroup", i._frameGroup);
        f.ReadRef("_lockedButton", i._lockedButton);
        f.ReadRef("_resourceName", i._resourceName);
        f.ReadRef("_resourceIcon", i._resourceIcon);
        f.ReadRef("_currentProcessing", i._currentProcessing);
        f.ReadObject("_arrow", i._arrow);
        f.ReadRef("_maxProcessing", i._maxProcessing);
    });
    r.Register<LostTempleBenefitInfo>("LostTempleBenefitInfo", [](LostTempleBenefitInfo& i, const engine::ComponentFields& f) {
        f.ReadRef("_resourceName", i._resourceName);
        f.ReadRef("_resourceIcon", i._resourceIcon);
        // This type has _currentValue and _maxValue where ResourceBenefitInfo has
        // _currentProcessing and _maxProcessing, so the two sets of stored data are not
        // interchangeable.
        f.ReadRef("_currentValue", i._currentValue);
        f.ReadObject("_arrow", i._arrow);
        f.ReadRef("_maxValue", i._maxValue);
        f.ReadObject("_maxIcon", i._maxIcon);
    });
    r.Register<ObservatoryWindow>("ObservatoryWindow", [](ObservatoryWindow& w, const engine::ComponentFields& f) {
        // Shared fields first, then the window's own. The keys do not overlap, so neither call
        // overwrites what the other has set.
        ReadTimedUpgradeFields(w, f);
        // Key and member differ here: the data says tickets and the code says tokens, for this
        // button and for the price below. Making the strings match the members would break the
        // lookup in existing data.
        f.ReadRef("_skipTickets", w._skipTokens);
        f.ReadRef("_ticketsPrice", w._tokensPrice);
        f.ReadObject("_upgradeContent", w._upgradeContent);
        f.ReadObject("_upgradeMaxed", w._upgradeMaxed);
        f.ReadRefs("_resources", w._resources);
    });
    r.Register<ObservatoryResourceBenefit>("ObservatoryResourceBenefit", [](ObservatoryResourceBenefit& i, const engine::ComponentFields& f) {
        f.ReadRef("_canvasGroup", i._canvasGroup);
        f.ReadRef("_resourceIcon", i._resourceIcon);
        f.ReadRef("_resourceName", i._resourceName);
        f.ReadRef("_currentProcessing", i._currentProcessing);
        f.ReadObject("_arrow", i._arrow);
        f.ReadRef("_maxProcessing", i._maxProcessing);
        // Two separate objects for the unlocked and locked looks, where ResourceBenefitInfo reads
        // a single _lockIcon.
        f.ReadObject("_unlockedState", i._unlockedState);
        f.ReadObject("_lockedState", i._lockedState);
    });
    r.Register<ObservatoryBenefitsPopup>("ObservatoryBenefitsPopup", [](ObservatoryBenefitsPopup& p, const engine::ComponentFields& f) {
        f.ReadRef("_closeButton", p._closeButton);
        f.ReadRef("_okButton", p._okButton);
        // Same key as the list in ObservatoryWindow, but each component is read from its own
        // fields, so the two lists are filled separately.
        f.ReadRefs("_resources", p._resources);
    });
    r.Register<LostTempleWindow>("LostTempleWindow", [](LostTempleWindow& w, const engine::ComponentFields& f) {
        ReadTimedUpgradeFields(w, f);
        // Again a key unlike its member: _skipTokens is stored as _skipTokensButton here and as
        // _skipTickets in ObservatoryWindow, which is why the shared helper leaves it out.
        f.ReadRef("_skipTokensButton", w._skipTokens);
        f.ReadRef("_tokensPrice", w._tokensPrice);
        f.ReadObject("_maxedHolder", w._maxedHolder);
        f.ReadRef("_progressBarMaxed", w._progressBarMaxed);
        f.ReadRefs("_stats", w._stats);
        f.ReadObject("_tipObject", w._tipObject);
    });
}

}  // namespace campfire
