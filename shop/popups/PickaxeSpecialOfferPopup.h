#pragma once

#include <string>
#include <vector>

#include "base/enums/ePickaxeItems.h"
#include "config/ShopOfferRewardData.h"
#include "shop/offers/PickaxeSpecialOfferPopupRequest.h"
#include "shop/popups/AShopOfferPopup.h"

namespace engine {
class ComponentFields;
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class PickaxeModel;
class PickaxeStartIdleSignal;
class PickaxeStatLine;

// An expedition gear offer in detail: the piece, its stats as gains, the currencies that come
// with it and its buy button. Closed while the hero is out on a run or a fight, it sends the hero
// back to idle, as leaving the defeat popup does.
class PickaxeSpecialOfferPopup : public AShopOfferPopup<PickaxeSpecialOfferPopupRequest> {
public:
    static void ReadFields(PickaxeSpecialOfferPopup& c, const engine::ComponentFields& f);
    // "LVL {0}".
    static std::string FormatLevel(int level);

    void Inject(engine::di::Injector& injector) override;
    void Uninject() override;

    engine::Label* titleText = nullptr;
    engine::Image* itemIcon = nullptr;
    engine::Label* itemLevelText = nullptr;
    engine::SceneObject* bonusRewardsRoot = nullptr;
    // The template of one bonus reward ("Folder/Name" under the content), a ShopOfferReward.
    std::string bonusRewardTemplate;
    std::vector<PickaxeStatLine*> stats;

    void SetPickaxeItem(const ShopOfferRewardData& reward);
    void SetBonusRewards(const std::vector<ShopOfferRewardData>& rewards);
    void SetStats(ePickaxeItems item);
    void Clear();

protected:
    void SetData() override;
    void OnBeforeClose() override;
    void OnAfterClose() override;

private:
    PickaxeModel* _pickaxe = nullptr;
    PickaxeStartIdleSignal* _startIdle = nullptr;
};

}  // namespace campfire
