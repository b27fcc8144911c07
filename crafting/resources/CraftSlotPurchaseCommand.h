/*
 * Declares the slot purchase. The request is copied, so the caller's data may go after
 * construction, while the models are held by reference and must outlive the command.
 */
#pragma once

#include "crafting/resources/CraftSlotPurchaseData.h"
#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class AnalyticsModel;
class ResourcesCraftingModel;
class StorageModel;

// Buys a slot for coins, at its discounted price.
class CraftSlotPurchaseCommand : public engine::di::Command {
public:
    CraftSlotPurchaseCommand(engine::di::Injector& injector, const CraftSlotPurchaseData& data);
    void Execute() override;

private:
    ResourcesCraftingModel& _crafting;
    StorageModel& _storage;
    AnalyticsModel& _analytics;
    CraftSlotPurchaseData _data;
};

}  // namespace campfire
