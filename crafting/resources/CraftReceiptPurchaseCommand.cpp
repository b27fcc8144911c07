/*
 * Buys a locked recipe in a fixed order: look-up, coin check, payment, unlock. All checks come
 * before the payment, so a refusal leaves both coins and recipe untouched.
 */
#include "crafting/resources/CraftReceiptPurchaseCommand.h"

#include "crafting/resources/ResourcesCraftingModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {

CraftReceiptPurchaseCommand::CraftReceiptPurchaseCommand(engine::di::Injector& injector, const CraftReceiptPurchaseData& data)
    : _crafting(injector.Get<ResourcesCraftingModel>()),
      _storage(injector.Get<StorageModel>()),
      _data(data) {}

void CraftReceiptPurchaseCommand::Execute() {
    const auto* receipt = _crafting.GetReceipt(_data.ReceiptFor, _data.ReceiptD);
    // An unknown id or a repeated request stops here, so an owned recipe is not paid for again.
    if (!receipt || receipt->IsUnlocked()) return;
    const double price = receipt->UnlockPrice();
    if (!_storage.CanTake(eStorageItem::Soft, price)) return;
    _storage.Take(eStorageItem::Soft, price);
    _crafting.UnlockReceipt(_data.ReceiptFor, _data.ReceiptD);
}

}  // namespace campfire
