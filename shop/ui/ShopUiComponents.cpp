/*
 * Ties the component names used in templates to their C++ types, each with a reader that copies
 * template fields into the component's members. The small Read helpers hold field sets that
 * several types share, and a type's reader combines them with the fields it has on its own. The
 * quoted keys are data names, so a member can be renamed here freely, while a changed key must be
 * changed in the templates too.
 */
#include "shop/ui/ShopUiComponents.h"

#include "engine/assets/ComponentFields.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "shop/ui/CalendarShopTab.h"
#include "shop/ui/ConsumablesShopSection.h"
#include "shop/ui/ConsumablesShopTab.h"
#include "shop/ui/DailyOffersShopSection.h"
#include "shop/ui/FreeLootBoxShopSection.h"
#include "shop/ui/FreeOfferShopSection.h"
#include "shop/ui/GearUpShopTab.h"
#include "shop/ui/LootBoxesShopSection.h"
#include "shop/ui/LootBoxesShopTab.h"
#include "shop/ui/OfflineOfferShopSection.h"
#include "shop/ui/PickaxeOfferShopSection.h"
#include "shop/ui/ShopFreeLootBoxItem.h"
#include "shop/ui/ShopFreeOfferItem.h"
#include "shop/ui/ShopItemConsumable.h"
#include "shop/ui/ShopItemConsumableSpeedToken.h"
#include "shop/ui/ShopItemConsumableTicket.h"
#include "shop/ui/ShopItemDaily.h"
#include "shop/ui/ShopItemLootBox.h"
#include "shop/ui/ShopItemOfflineOffer.h"
#include "shop/ui/ShopItemSpecialOffer.h"
#include "shop/ui/ShopNavigationBar.h"
#include "shop/ui/ShopNavigationButton.h"
#include "shop/ui/ShopNotificationChecker.h"
#include "shop/ui/ShopOfferReward.h"
#include "shop/ui/ShopPickaxeOfferItem.h"
#include "shop/ui/ShopWindow.h"
#include "shop/ui/SpecialOffersShopTab.h"
#include "shop/ui/ShopTab.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/buttons/UIButtonVisualsRV.h"
#include "ui/widgets/ScrollRectMover.h"
#include "ui/widgets/UIProgressBar.h"

namespace campfire {

namespace {
using F = engine::ComponentFields;

// The price is held by value inside its item, so its keys are read from the item's own field set.
// An item can therefore carry one price, and its other fields must not reuse these five keys.
void ReadPrice(ShopItemPrice& p, const F& f) {
    f.ReadObject("priceGroup", p.priceGroup);
    f.ReadRef("priceText", p.priceText);
    f.ReadRef("priceIcon", p.priceIcon);
    f.ReadObject("priceLabelGroup", p.priceLabelGroup);
    f.ReadRef("priceLabelText", p.priceLabelText);
}

// A template because ShopSection is one itself: sections of different offer classes have no common
// base that declares these members.
template <class S>
void ReadSection(S& s, const F& f) {
    // Selects the offers the section stands for; SpecialOffersShopTab, for one, passes it to
    // GetOffers, so another value here fills the section from another list.
    f.Read("SectionOfferType", s.SectionOfferType);
    // May stay null, in which case MakeItem puts the item views under the section's own object.
    f.ReadObject("content", s.content);
    // MakeItem spawns from this path; when that yields no item, it returns null and the section
    // logs the error just once.
    f.Read("itemTemplate", s.itemTemplate);
}

template <class T>
void ReadTab(T& t, const F& f) {
    // ShopWindow finds the tab and decides its unlocking by this value, and CheckNotification asks
    // for the free offers of it. If two tabs had the same category, TabOf would return the one
    // listed first in the window.
    f.Read("Category", t.Category);
    f.ReadRef("scrollRect", t.scrollRect);
    // Without a button the tab still keeps its notification flag, which can make it the start tab;
    // only the dot is missing.
    f.ReadRef("navigationButton", t.navigationButton);
}

// Takes the base type by reference, so the speed token and ticket readers can run it on themselves
// and then add their info button.
void ReadConsumable(ShopItemConsumable& c, const F& f) {
    f.ReadObject("root", c.root);
    f.ReadRef("icon", c.icon);
    f.ReadRef("valueText", c.valueText);
    f.ReadRef("titleText", c.titleText);
    ReadPrice(c.price, f);
    f.ReadObject("firstPurchase", c.firstPurchase);
    f.ReadRef("firstPurchaseText", c.firstPurchaseText);
    f.ReadRef("firstPurchaseIcon", c.firstPurchaseIcon);
    f.ReadObject("freePriceGroup", c.freePriceGroup);
    f.ReadRef("button", c.button);
}

// Relies only on the member names, so it fits both free items; a new type can use it if it has all
// seven members.
template <class I>
void ReadFree(I& i, const F& f) {
    f.ReadRef("titleText", i.titleText);
    f.ReadRef("rewardIcon", i.rewardIcon);
    f.ReadObject("notification", i.notification);
    f.ReadObject("timerContainer", i.timerContainer);
    f.ReadRef("timeText", i.timeText);
    f.ReadRef("progressBar", i.progressBar);
    f.ReadRef("button", i.button);
}
}  // namespace

void RegisterShopUiComponents(engine::ComponentRegistry& r) {
    // ReadConsumable already has the shape of a reader and is passed directly; the derived types
    // below wrap it in a lambda to read one more field.
    r.Register<ShopItemConsumable>("ShopItemConsumable", ReadConsumable);
    r.Register<ShopItemConsumableSpeedToken>("ShopItemConsumableSpeedToken", [](ShopItemConsumableSpeedToken& c, const F& f) {
        ReadConsumable(c, f);
        f.ReadRef("infoButton", c.infoButton);
    });
    r.Register<ShopItemConsumableTicket>("ShopItemConsumableTicket", [](ShopItemConsumableTicket& c, const F& f) {
        ReadConsumable(c, f);
        f.ReadRef("infoButton", c.infoButton);
    });
    r.Register<ShopFreeOfferItem>("ShopFreeOfferItem", [](ShopFreeOfferItem& i, const F& f) {
        ReadFree(i, f);
        f.ReadRef("valueText", i.valueText);
    });
    r.Register<ShopFreeLootBoxItem>("ShopFreeLootBoxItem", [](ShopFreeLootBoxItem& i, const F& f) {
        ReadFree(i, f);
        f.ReadRef("rvButton", i.rvButton);
        f.ReadRef("rvVisuals", i.rvVisuals);
        f.ReadRef("infoButton", i.infoButton);
    });
    // Three layouts, each with its own group object: the first has a single reward reference, the
    // other two have lists.
    r.Register<ShopItemDaily>("ShopItemDaily", [](ShopItemDaily& i, const F& f) {
        f.ReadObject("oneItemGroup", i.oneItemGroup);
        f.ReadRef("oneItemReward", i.oneItemReward);
        f.ReadObject("twoItemsGroup", i.twoItemsGroup);
        f.ReadRefs("twoItemsRewards", i.twoItemsRewards);
        f.ReadObject("threeItemsGroup", i.threeItemsGroup);
        f.ReadRefs("threeItemsRewards", i.threeItemsRewards);
        ReadPrice(i.price, f);
        f.ReadRef("button", i.button);
    });
    r.Register<ShopItemLootBox>("ShopItemLootBox", [](ShopItemLootBox& i, const F& f) {
        f.ReadRef("icon", i.icon);
        f.ReadRef("titleText", i.titleText);
        ReadPrice(i.price, f);
        f.ReadRef("button", i.button);
        f.ReadRef("infoButton", i.infoButton);
    });
    r.Register<ShopItemOfflineOffer>("ShopItemOfflineOffer", [](ShopItemOfflineOffer& i, const F& f) {
        f.ReadRef("titleText", i.titleText);
        f.ReadRef("valueText", i.valueText);
        ReadPrice(i.price, f);
        f.ReadObject("enabledText", i.enabledText);
        f.ReadRef("buyButton", i.buyButton);
        f.ReadRef("infoButton", i.infoButton);
    });
    r.Register<ShopPickaxeOfferItem>("ShopPickaxeOfferItem", [](ShopPickaxeOfferItem& i, const F& f) {
        f.ReadRef("itemNameText", i.itemNameText);
        f.ReadRef("itemIcon", i.itemIcon);
        f.ReadRef("itemLevelText", i.itemLevelText);
        // List order is slot order: SetData puts the first currency reward into the first entry,
        // and the list's length caps how many are shown.
        f.ReadRefs("additionalRewards", i.additionalRewards);
        ReadPrice(i.price, f);
        f.ReadRef("buyButton", i.buyButton);
        f.ReadRef("infoButton", i.infoButton);
    });
    // The empty reader makes the name known to the registry although no field is read from the
    // template.
    r.Register<ShopItemSpecialOffer>("ShopItemSpecialOffer", [](ShopItemSpecialOffer&, const F&) {});

    // ReadSection is a template, so it is called from a lambda that fixes its type by the
    // argument; sections without fields of their own need nothing more.
    r.Register<ConsumablesShopSection>("ConsumablesShopSection", [](ConsumablesShopSection& s, const F& f) { ReadSection(s, f); });
    r.Register<DailyOffersShopSection>("DailyOffersShopSection", [](DailyOffersShopSection& s, const F& f) {
        ReadSection(s, f);
        f.ReadRef("refreshTimeText", s.refreshTimeText);
    });
    r.Register<FreeLootBoxShopSection>("FreeLootBoxShopSection", [](FreeLootBoxShopSection& s, const F& f) { ReadSection(s, f); });
    r.Register<FreeOfferShopSection>("FreeOfferShopSection", [](FreeOfferShopSection& s, const F& f) { ReadSection(s, f); });
    r.Register<LootBoxesShopSection>("LootBoxesShopSection", [](LootBoxesShopSection& s, const F& f) { ReadSection(s, f); });
    r.Register<OfflineOfferShopSection>("OfflineOfferShopSection", [](OfflineOfferShopSection& s, const F& f) { ReadSection(s, f); });
    r.Register<PickaxeOfferShopSection>("PickaxeOfferShopSection", [](PickaxeOfferShopSection& s, const F& f) { ReadSection(s, f); });

    r.Register<ShopNavigationButton>("ShopNavigationButton", [](ShopNavigationButton& b, const F& f) {
        f.Read("buttonType", b.buttonType);
        f.ReadRef("button", b.button);
        f.ReadObject("selectPanel", b.selectPanel);
        f.ReadObject("notificationDot", b.notificationDot);
    });
    r.Register<ShopNavigationBar>("ShopNavigationBar", [](ShopNavigationBar& b, const F& f) { f.ReadRefs("buttons", b.buttons); });
    r.Register<ShopNotificationChecker>("ShopNotificationChecker",
                                        [](ShopNotificationChecker& c, const F& f) { f.ReadObject("notification", c.notification); });

    // Both references may be null: with no section the tab shows the note, and with no note it
    // only handles the section.
    r.Register<SpecialOffersShopTab>("SpecialOffersShopTab", [](SpecialOffersShopTab& t, const F& f) {
        ReadTab(t, f);
        f.ReadRef("offlineOfferSection", t.offlineOfferSection);
        f.ReadObject("youBoughtAllOffers", t.youBoughtAllOffers);
    });
    r.Register<GearUpShopTab>("GearUpShopTab", [](GearUpShopTab& t, const F& f) {
        ReadTab(t, f);
        f.ReadRef("freeOfferSection", t.freeOfferSection);
        f.ReadRef("pickaxeOfferSection", t.pickaxeOfferSection);
        f.ReadRef("pickaxesSection", t.pickaxesSection);
    });
    r.Register<CalendarShopTab>("CalendarShopTab", [](CalendarShopTab& t, const F& f) {
        ReadTab(t, f);
        f.ReadRef("dailyOffersSection", t.dailyOffersSection);
    });
    // Registered under its concrete type, which ShopWindow relies on: it casts the consumables tab
    // to this class to jump to a section.
    r.Register<ConsumablesShopTab>("ConsumablesShopTab", [](ConsumablesShopTab& t, const F& f) {
        ReadTab(t, f);
        f.ReadRef("scrollMover", t.scrollMover);
        f.ReadRef("freeOfferSection", t.freeOfferSection);
        f.ReadRefs("consumablesSections", t.consumablesSections);
    });
    r.Register<LootBoxesShopTab>("LootBoxesShopTab", [](LootBoxesShopTab& t, const F& f) {
        ReadTab(t, f);
        f.ReadRef("freeLootBoxSection", t.freeLootBoxSection);
        f.ReadRef("lootBoxesShopSection", t.lootBoxesShopSection);
    });
    r.Register<ShopWindow>("ShopWindow", [](ShopWindow& w, const F& f) {
        f.ReadRef("navigationBar", w.navigationBar);
        // The order matters beyond layout: CheckStartTab takes the first unlocked tab with a
        // notification, so earlier entries win.
        f.ReadRefs("tabs", w.tabs);
        f.ReadRef("closeButton", w.closeButton);
    });
}

}  // namespace campfire
