#pragma once

#include <string>

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class ConfigsProviderService;
class ShopOffer;
class StorageModel;

// The price corner every paid card shares: a Direct offer shows its label ("GET"), any other
// offer its amount and currency icon.
class ShopItemPrice {
public:
    static constexpr const char* kDirectPriceText = "GET";

    engine::SceneObject* priceGroup = nullptr;       // amount and currency icon
    engine::Label* priceText = nullptr;
    engine::Image* priceIcon = nullptr;
    engine::SceneObject* priceLabelGroup = nullptr;  // the Direct offer's label
    engine::Label* priceLabelText = nullptr;

    void Show(const ShopOffer& offer, const ConfigsProviderService* configs);
    // True when the offer is paid in game currency and the player holds the price.
    static bool CanAfford(const ShopOffer& offer, StorageModel* storage);
    static bool IsGameCurrency(const ShopOffer& offer);
    static bool IsDirect(const ShopOffer& offer);
    static const std::string& CurrencyIcon(const ConfigsProviderService* configs, int currency);
};

}  // namespace campfire
