#include "world/hud/MoneyHUD.h"

#include "engine/log/Log.h"
#include "ui/hud/DataBinder_Med_IdleCurrency.h"
#include "base/enums/EnumInfo.h"
#include "world/storage/StorageModel.h"

namespace campfire {

void MoneyHUD::Inject(engine::di::Injector& injector) {
    _storage = &injector.Get<StorageModel>();
    if (!EnumInfo<eStorageItem>::IsMember(_currrencyType) || _currrencyType == eStorageItem::Undefined) {
        engine::log::Warning("HUD :: the counter " + Object().Path() + " shows an unknown currency (" +
                             std::to_string(static_cast<int>(_currrencyType)) + "); it stays empty");
        _storage = nullptr;
    }
}

void MoneyHUD::OnEnable() {
    if (!_moneyInput) _moneyInput = GetComponent<DataBinder_Med_IdleCurrency>();
    if (!_storage) return;
    // Any currency's change refreshes this counter from its own currency; only an add that a
    // flying reward will land later leaves it waiting.
    _add = _storage->OnAddCurrency.Subscribe([this](const AddCurrencyData& data) {
        if (!data.NotUpdateInstant) CheckMoney();
    });
    _spend = _storage->OnSpendCurrency.Subscribe([this](eStorageItem, double) { CheckMoney(); });
    UpdateImmediate();
}

void MoneyHUD::OnDisable() {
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
