/*
 * Answers questions about an offer's rewards and its analytics name from the data it was built
 * with, without changing the offer.
 */
#include "shop/offers/ShopOffer.h"

#include <algorithm>
#include <cctype>

namespace campfire {

ShopOffer::ShopOffer(ShopOfferJson json, ShopOfferData data) : _json(std::move(json)), _data(std::move(data)) {}

const ShopOfferRewardData& ShopOffer::GetFirstReward() const {
    // Static because the method returns a reference, which has to stay valid after the call.
    static const ShopOfferRewardData kNone{};
    return _json.Rewards.empty() ? kNone : _json.Rewards.front();
}

bool ShopOffer::HasFirstPurchaseBonus() const {
    return std::any_of(_json.Rewards.begin(), _json.Rewards.end(), [](const ShopOfferRewardData& r) { return r.Bonus > 0.f; });
}

std::pair<eStorageItem, float> ShopOffer::GetFirstPurchaseBonus() const {
    for (const auto& r : _json.Rewards)
        if (r.Bonus > 0.f) return {r.CurrencyType, r.Bonus};
    return {eStorageItem::Undefined, 0.f};
}

std::string ShopOffer::GetAnalyticsPurchaseSource() const {
    std::string source = "shop_" + _data.Id;
    // The parameter is unsigned char because std::tolower is undefined for negative char values.
    std::transform(source.begin(), source.end(), source.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return source;
}

}  // namespace campfire
