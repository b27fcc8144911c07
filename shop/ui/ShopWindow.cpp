/*
 * Opens the shop, chooses which tab to show first and keeps one tab visible at a time. Inject
 * fills the context, and on each opening Init hands it to the bar and the unlocked tabs, picks the
 * start tab and then either jumps to a requested section or schedules a scroll reset. Closing
 * undoes the subscriptions but keeps the unlock and initialized flags, which the next opening uses
 * to tell tabs whether they were set up before.
 */
#include "shop/ui/ShopWindow.h"

#include "base/constants/Gameplay.h"
#include "base/enums/eTutorials.h"
#include "core/audio/AudioService.h"
#include "core/configs/ConfigsProviderService.h"
#include "engine/di/Injector.h"
#include "progression/tutorial/TutorialModel.h"
#include "shop/offers/ShopModel.h"
#include "shop/purchases/PurchaseShopOfferSignal.h"
#include "shop/rewarded/RewardedModel.h"
#include "shop/ui/ConsumablesShopTab.h"
#include "shop/ui/ShopNavigationBar.h"
#include "shop/ui/ShopTab.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/windows/WindowsService.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {

void ShopWindow::Inject(engine::di::Injector& in) {
    Context.Shop = &in.Get<ShopModel>();
    Context.Configs = &in.Get<ConfigsProviderService>();
    Context.Windows = &in.Get<WindowsService>();
    Context.Storage = &in.Get<StorageModel>();
    Context.Rewarded = &in.Get<RewardedModel>();
    Context.Facilities = &in.Get<MapFacilitiesModel>();
    Context.Purchase = &in.Get<PurchaseShopOfferSignal>();
    Context.Audio = in.TryGet<AudioService>();  // none: silent
    Context.Tutorials = &in.Get<TutorialModel>();
}

bool ShopWindow::IsTabUnlocked(eShopCategory category) const {
    // Without the facilities model the campfire counts as level 0.
    const int campfire = Context.Facilities ? Context.Facilities->GetFacilityLevel(eFacilityType::CampFire) : 0;
    switch (category) {
        case eShopCategory::SpecialOffers:
        case eShopCategory::Consumables:
            return true;
        case eShopCategory::GearUp:
        case eShopCategory::LootBoxes:
            return campfire >= Constants::Gameplay::PickaxeUnlockCampfireLevel;
        case eShopCategory::Calendar:
            return campfire >= Constants::Gameplay::CalendarShopUnlockCampfireLevel;
    }
    return false;
}

ShopTab* ShopWindow::TabOf(eShopCategory category) const {
    for (auto* tab : tabs)
        if (tab && tab->Category == category) return tab;
    return nullptr;
}

void ShopWindow::OnOpened() {
    if (closeButton) _close = closeButton->OnClicked.Subscribe([this] { Close(); });
    Init();
}

void ShopWindow::Init() {
    if (!WindowArgs) SetArgs(NewRequest());
    // The bar's flag is true on the first opening, the reverse of the flag given to the tabs.
    if (navigationBar) navigationBar->Init(Context, !_isInitialized);
    for (auto* tab : tabs) {
        if (!tab) continue;
        tab->Show(false);
        const bool unlocked = IsTabUnlocked(tab->Category);
        if (unlocked) {
            // Must run before SetUnlocked, since it asks whether the tab was already unlocked at
            // an earlier opening. A tab unlocked between the first and second opening gets false
            // on the second and true on the third.
            tab->Init(Context, tab->IsUnlocked() && _isInitialized);
            tab->SetUnlocked();
        }
        if (navigationBar) navigationBar->SetButtonUnlock(tab->Category, unlocked);
    }
    // Comes after the loop because it reads the unlock and notification flags the tabs have by
    // then. The result is written back, since CheckFocusOnOffer reads StartTab from the arguments.
    WindowArgs->StartTab = CheckStartTab();
    ShowTab(WindowArgs->StartTab);
    if (navigationBar) {
        navigationBar->SetButtonActive(WindowArgs->StartTab);
        _barClicks = navigationBar->OnButtonClicked.Subscribe([this](eShopCategory category) { OnNavigationButtonClicked(category); });
    }
    _isInitialized = true;
    CheckFocusOnOffer();
}

eShopCategory ShopWindow::CheckStartTab() const {
    // The shop tutorial outranks even a requested offer.
    if (Context.Tutorials && Context.Tutorials->IsTutorialActive(eTutorials::T11_ShopIntroduction)) return eShopCategory::Consumables;
    if (WindowArgs->NeedFocusOnOffer) return WindowArgs->StartTab;
    for (auto* tab : tabs)
        if (tab && tab->IsUnlocked() && tab->IsNotificationActive()) return tab->Category;
    return IsTabUnlocked(eShopCategory::LootBoxes) ? eShopCategory::LootBoxes : eShopCategory::Consumables;
}

void ShopWindow::ShowTab(eShopCategory tabType) {
    ShopTab* found = TabOf(tabType);
    // A category without a tab leaves the present tab on screen.
    if (!found) return;
    if (_activeTab) _activeTab->Show(false);
    _activeTab = found;
    _activeTab->Show(true);
}

void ShopWindow::CheckFocusOnOffer() {
    // A reset still waiting from before would otherwise scroll the view away from the focused
    // section.
    StopRoutine(_reset);
    if (WindowArgs->NeedFocusOnOffer && WindowArgs->StartTab == eShopCategory::Consumables) {
        if (auto* consumables = dynamic_cast<ConsumablesShopTab*>(TabOf(eShopCategory::Consumables)))
            consumables->FocusOnSection(WindowArgs->FocusOffer);
        return;
    }
    _reset = StartRoutine([this] { return ResetScrollsNextFrame(); });
}

engine::Routine ShopWindow::ResetScrollsNextFrame() {
    co_await engine::NextFrame{};
    for (auto* tab : tabs)
        if (tab) tab->ResetScrollRect();
}

void ShopWindow::OnBeforeClose() {
    StopRoutine(_reset);
    // Init ran only for unlocked tabs, so only they have anything to unsubscribe.
    for (auto* tab : tabs)
        if (tab && tab->IsUnlocked()) tab->Unsubscribe();
    _barClicks.Reset();
    _close.Reset();
}

void ShopWindow::OnAfterClose() {
    for (auto* tab : tabs)
        if (tab) tab->Show(false);
    // The next opening then starts with no previous tab to hide.
    _activeTab = nullptr;
}

void ShopWindow::OnDestroy() {
    _barClicks.Reset();
    _close.Reset();
    AWindowWithArgs<ShopWindowWindowRequest>::OnDestroy();
}

}  // namespace campfire
