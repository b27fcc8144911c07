#pragma once

#include "crafting/resources/CraftReceiptPurchaseData.h"
#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class ResourcesCraftingModel;
class StorageModel;

// Buys a recipe for coins, at its configured price.
class CraftReceiptPurchaseCommand : public engine::di::Command {
public:
    CraftReceiptPurchaseCommand(engine::di::Injector& injector, const CraftReceiptPurchaseData& data);
    void Execute() override;

private:
    ResourcesCraftingModel& _crafting;
    StorageModel& _storage;
    CraftReceiptPurchaseData _data;
};

}  // namespace campfire
