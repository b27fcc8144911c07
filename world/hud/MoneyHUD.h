#pragma once

#include "engine/core/Subscription.h"

#include <cstdint>

#include "base/enums/eStorageItem.h"
#include "ui/hud/AHudCounter.h"

namespace campfire {

class DataBinder_Med_IdleCurrency;
class StorageModel;
class UIButtonComponent;

// One wallet counter. It only shows the wallet: every reward is credited by its command, once,
// however many counters of its kind exist. A reward flagged to wait for its particles is shown
// when the first particle lands.
class MoneyHUD : public AHudCounter {
public:
    eStorageItem _currrencyType = eStorageItem::Soft;
    DataBinder_Med_IdleCurrency* _moneyInput = nullptr;
    UIButtonComponent* _button = nullptr;

    void CheckMoney() override;
    void UpdateImmediate();
    void UpdateFromAnimation() { CheckMoney(); }
    // A tap on the counter: the shop, on the tab and section that sell this currency.
    void ClickOnButton();

protected:
    void Inject(engine::di::Injector& injector) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    StorageModel* _storage = nullptr;
    engine::Subscription _add, _spend, _click;
};

}  // namespace campfire
