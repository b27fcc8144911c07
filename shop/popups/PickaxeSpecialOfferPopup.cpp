/*
 * Fills a gear offer's popup from the offer's reward list: the first PickaxeItem reward supplies
 * title, icon, level and stats, and each Currency reward becomes a spawned row. The base class
 * sets the offer and binds the price before it calls SetData. The spawned rows live under
 * bonusRewardsRoot and are cleared before a refill and again after closing.
 */
#include "shop/popups/PickaxeSpecialOfferPopup.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <utility>

#include "base/enums/EnumExtensions.h"
#include "base/enums/eUnitStats.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/commands/PickaxeStartIdleSignal.h"
#include "pickaxe/hud/PickaxeStatLine.h"
#include "shop/ui/ShopOfferReward.h"
#include "shop/ui/ShopPickaxeItemIcon.h"
#include "ui/windows/WindowTemplates.h"

namespace campfire {

void PickaxeSpecialOfferPopup::ReadFields(PickaxeSpecialOfferPopup& c, const engine::ComponentFields& f) {
    f.ReadRef("titleText", c.titleText);
    f.ReadRef("itemIcon", c.itemIcon);
    f.ReadRef("itemLevelText", c.itemLevelText);
    f.ReadObject("bonusRewardsRoot", c.bonusRewardsRoot);
    f.Read("bonusRewardTemplate", c.bonusRewardTemplate);
    f.ReadRefs("stats", c.stats);
    c.ReadCommonFields(f);
}

std::string PickaxeSpecialOfferPopup::FormatLevel(int level) { return "LVL " + std::to_string(level); }

void PickaxeSpecialOfferPopup::Inject(engine::di::Injector& injector) {
    // The base call is needed: it fetches the shop and configs that the stats and icons here read,
    // and the signal that buys the offer.
    AShopOfferPopup::Inject(injector);
    _pickaxe = injector.TryGet<PickaxeModel>();
    _startIdle = injector.TryGet<PickaxeStartIdleSignal>();
}

void PickaxeSpecialOfferPopup::Uninject() {
    AShopOfferPopup::Uninject();
    _pickaxe = nullptr;
    _startIdle = nullptr;
}

void PickaxeSpecialOfferPopup::SetData() {
    // Clearing comes first, or a second opening would add its rows to the old ones.
    Clear();
    if (!_offer) return;
    const auto& rewards = _offer->GetRewards();
    const auto gear = std::find_if(rewards.begin(), rewards.end(),
                                   [](const ShopOfferRewardData& r) { return r.RewardType == eOfferRewardType::PickaxeItem; });
    // An offer without gear leaves the title, icon, level and stats as they were, while its
    // currency rows are still built.
    if (gear != rewards.end()) SetPickaxeItem(*gear);
    SetBonusRewards(rewards);
}

// Needs a non-null _offer, whose icon is handed over along with the item; SetData checks this
// before calling.
void PickaxeSpecialOfferPopup::SetPickaxeItem(const ShopOfferRewardData& reward) {
    if (titleText) {
        std::string name(EnumExtensions::exGetName(reward.Pickaxe.ItemId));
        // The cast to unsigned char matters: toupper is undefined for negative char values other
        // than EOF.
        for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        titleText->text = name;
    }
    if (itemIcon) itemIcon->sprite = ShopPickaxeItemIcon::Get(_configs, reward.Pickaxe.ItemId, _offer->Icon());
    if (itemLevelText) itemLevelText->text = FormatLevel(reward.Pickaxe.Level);
    SetStats(reward.Pickaxe.ItemId);
}

void PickaxeSpecialOfferPopup::SetStats(ePickaxeItems item) {
    const PickaxeItemOfferJson* json = _shop ? _shop->GetPickaxeItemOfferJson(item) : nullptr;
    if (!json) return;
    // The position in stats decides the meaning: first health, second damage, third the item's
    // special stat. With two lines the special stat is not shown; a fourth line would get no
    // value.
    const std::pair<eUnitStats, int> values[] = {
        {eUnitStats::Health, json->HealthValue}, {eUnitStats::Damage, json->AttackValue}, {json->SpecialStat, json->SpecialStatValue}};
    for (std::size_t i = 0; i < stats.size() && i < std::size(values); ++i)
        if (stats[i]) stats[i]->SetStat(values[i].first, static_cast<float>(values[i].second));
    // Runs after the values are set and covers every line, including those past the third.
    for (PickaxeStatLine* line : stats)
        if (line) line->SetUpgradeState();
}

void PickaxeSpecialOfferPopup::SetBonusRewards(const std::vector<ShopOfferRewardData>& rewards) {
    if (!bonusRewardsRoot) return;
    const auto* icons = _configs ? _configs->Get<CurrencyIconsConfig>() : nullptr;
    for (const auto& reward : rewards) {
        if (reward.RewardType != eOfferRewardType::Currency) continue;
        auto* item = WindowTemplates::Spawn<ShopOfferReward>(GetRuntime(), bonusRewardTemplate, bonusRewardsRoot);
        if (!item) {
            engine::log::Warning("Shop: no bonus reward template \"" + bonusRewardTemplate + "\" for the gear offer popup");
            // The same template serves every row, so the first failure ends the loop with one
            // warning instead of one per currency.
            return;
        }
        item->SetData(icons ? icons->Icons.GetSprite(reward.CurrencyType) : std::string(), reward.Amount);
    }
}

// Destroys everything under the root, so permanent objects must not be placed there.
void PickaxeSpecialOfferPopup::Clear() {
    if (!bonusRewardsRoot) return;
    for (engine::SceneObject* child : bonusRewardsRoot->Children()) child->Destroy();
}

void PickaxeSpecialOfferPopup::OnBeforeClose() {
    AShopOfferPopup::OnBeforeClose();
    // The signal goes out only when the pickaxe is active and in a mode other than Idle; otherwise
    // closing leaves the mode alone.
    if (_pickaxe && _startIdle && _pickaxe->IsPickaxeActive() && _pickaxe->CurrentMode() != ePickaxeMode::Idle) _startIdle->Dispatch();
}

void PickaxeSpecialOfferPopup::OnAfterClose() { Clear(); }

}  // namespace campfire
