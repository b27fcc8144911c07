/*
 * Keeps one counter in step with the storage: while enabled it listens for adds and spends and
 * reads the balance afresh each time, holding no amount of its own. Inject decides whether the
 * currency is usable; if not, a null `_storage` turns off the subscriptions and updates, while
 * taps still work. A tap builds a shop request aimed at this currency's offer.
 */
#include "world/hud/MoneyHUD.h"

#include <memory>

#include "base/constants/Gameplay.h"
#include "engine/log/Log.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/windows/ShopWindowWindowRequest.h"
#include "ui/windows/WindowsService.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "ui/hud/DataBinder_Med_IdleCurrency.h"
#include "base/enums/EnumInfo.h"
#include "world/storage/StorageModel.h"

namespace campfire {

void MoneyHUD::Inject(engine::di::Injector& injector) {
    _storage = &injector.Get<StorageModel>();
    // Undefined is tested by itself because registration stores it for a currency name it cannot
    // resolve.
    if (!EnumInfo<eStorageItem>::IsMember(_currrencyType) || _currrencyType == eStorageItem::Undefined) {
        engine::log::Warning("HUD :: the counter " + Object().Path() + " shows an unknown currency (" +
                             std::to_string(static_cast<int>(_currrencyType)) + "); it stays empty");
        _storage = nullptr;
    }
}

void MoneyHUD::OnEnable() {
    if (!_moneyInput) _moneyInput = GetComponent<DataBinder_Med_IdleCurrency>();
    // Subscribed before the storage check, so a counter without a valid currency still opens the
    // shop.
    if (_button) _click = _button->OnClicked.Subscribe([this] { ClickOnButton(); });
    if (!_storage) return;
    // Any currency's change refreshes this counter from its own currency; only an add that a
    // flying reward will land later leaves it waiting.
    _add = _storage->OnAddCurrency.Subscribe([this](const AddCurrencyData& data) {
        if (!data.NotUpdateInstant) CheckMoney();
    });
    _spend = _storage->OnSpendCurrency.Subscribe([this](eStorageItem, double) { CheckMoney(); });
    // Changes made while the counter was disabled sent it no event, so it catches up here.
    UpdateImmediate();
}

void MoneyHUD::OnDisable() {
    // Released ahead of the storage check, as it was taken without one.
    _click.Reset();
    if (!_storage) return;
    _add.Reset();
    _spend.Reset();
}

void MoneyHUD::CheckMoney() {
    if (_storage && _moneyInput) _moneyInput->SetCurrencyInput(_storage->Peek(_currrencyType));
}

void MoneyHUD::UpdateImmediate() {
    if (_storage && _moneyInput) _moneyInput->SetImmediateValue(_storage->Peek(_currrencyType));
}

}  // namespace campfire

namespace campfire {

void MoneyHUD::ClickOnButton() {
    // Looked up at the tap: the HUD wakes before the window manager is bound.
    auto* windows = ViewInjector().TryGet<WindowsService>();
    auto* facilities = ViewInjector().TryGet<MapFacilitiesModel>();
    // Without a window service the tap does nothing.
    if (!windows) return;
    auto request = std::make_shared<ShopWindowWindowRequest>();
    request->NeedFocusOnOffer = true;
    request->QueueType = eWindowQueueType::Force;
    request->StartTab = eShopCategory::Consumables;
    switch (_currrencyType) {
        case eStorageItem::Hard: request->FocusOffer = eShopOfferType::Gems; break;
        case eStorageItem::AdTicket: request->FocusOffer = eShopOfferType::AdsTickets; break;
        case eStorageItem::SpeedUpToken: request->FocusOffer = eShopOfferType::SpeedUpTokens; break;
        // Sets no FocusOffer, only the tab. If the facilities model is absent, the request stays
        // on the consumables tab.
        case eStorageItem::Pickaxe:
            // The gear-up tab exists from the expedition's campfire level on; before, the consumables.
            if (facilities && facilities->GetFacilityLevel(eFacilityType::CampFire) >= Constants::Gameplay::PickaxeUnlockCampfireLevel)
                request->StartTab = eShopCategory::GearUp;
            break;
        default: request->FocusOffer = eShopOfferType::Consumable; break;
    }
    windows->RequestWindow(std::move(request));
}

}  // namespace campfire
