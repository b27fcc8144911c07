#include "world/hud/WorldHudComponents.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/enums/EnumInfo.h"
#include "ui/hud/DataBinder_Med_IdleCurrency.h"
#include "world/hud/MoneyHUD.h"

namespace campfire {

void RegisterWorldHudComponents(engine::ComponentRegistry& r) {
    r.Register<MoneyHUD>("MoneyHUD", [](MoneyHUD& c, const engine::ComponentFields& f) {
        std::string currency;
        f.Read("_currrencyType", currency);
        // An unknown name leaves the counter without a currency; it says so when it wakes.
        if (!currency.empty()) c._currrencyType = EnumInfo<eStorageItem>::FromName(currency).value_or(eStorageItem::Undefined);
        f.ReadRef("_moneyInput", c._moneyInput);
        f.ReadRef("_button", c._button);
    });
}

}  // namespace campfire
