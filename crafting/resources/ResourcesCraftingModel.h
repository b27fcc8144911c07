#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "config/CraftingFacilityJson.h"
#include "config/CraftingReceiptJson.h"
#include "base/enums/eResourceItem.h"
#include "core/saves/ASavableModel.h"
#include "crafting/eCraftingType.h"
#include "crafting/resources/CraftingReceipt.h"
#include "crafting/resources/CraftingSlot.h"
#include "crafting/resources/ResourcesCraftUpgradeEffects.h"
#include "crafting/resources/ResourcesCraftingModelSave.h"
#include "engine/core/Event.h"

namespace engine {
class Random;
}

namespace campfire {

class GameUpdateProviderService;
class IGearCraftingEffects;
class ObservatoryModel;
class ResourcesModel;

// The refinery and the workshop: their slots and recipes, and the production that takes a
// recipe's inputs, counts its time down and adds its output, cycle after cycle.
class ResourcesCraftingModel : public ASavableModel<ResourcesCraftingModelSave> {
public:
    static constexpr std::string_view RefineryJsonList = "RefineryReceipts";
    static constexpr std::string_view WorkbenchJsonList = "WorkbenchReceipts";
    // A slot short of inputs tries again after this long.
    static constexpr float kRetryDelay = 0.33f;

    struct Balance {
        CraftingFacilityJson Refinery, Workbench;
        std::vector<CraftingReceiptJson> RefineryReceipts, WorkbenchReceipts;
    };

    explicit ResourcesCraftingModel(engine::di::Injector& injector);
    // From the given configuration instead of the documents (benchmarks, model tests).
    ResourcesCraftingModel(engine::di::Injector& injector, Balance balance);
    ~ResourcesCraftingModel() override;

    // The refinery's record for Refined, the workshop's for Items.
    CraftSaveData& Facility(eCraftingType type);
    const CraftSaveData& Facility(eCraftingType type) const;

    bool IsUnlocked(eCraftingType type) const { return Facility(type).IsFeatureUnlocked; }
    // Some slot of the facility is making a product now.
    bool IsCraftingNow(eCraftingType type) const;
    // Some slot has a recipe set but is not making it (its inputs are missing).
    bool HasActiveRecipesWithoutResources(eCraftingType type) const;

    // Empty for a type that is neither facility.
    const std::vector<CraftingSlot>& GetSlotsFor(eCraftingType type) const;
    const std::vector<CraftingReceipt>& GetReceiptsFor(eCraftingType type) const;
    const std::vector<CraftingSlot>& RefinerySlots() const { return _refinerySlots; }
    const std::vector<CraftingSlot>& WorkbenchSlots() const { return _workbenchSlots; }
    const std::vector<CraftingReceipt>& RefineryReceipts() const { return _refineryReceipts; }
    const std::vector<CraftingReceipt>& WorkbenchReceipts() const { return _workbenchReceipts; }
    ResourcesCraftUpgradeEffects& CraftUpgradeEffects() { return _craftUpgradeEffects; }

    CraftingSlot* GetSlot(eCraftingType type, std::int32_t id);
    const CraftingReceipt* GetReceipt(eCraftingType type, std::int32_t id) const;
    std::int32_t GetLastUnlockedReceiptOrderID(eCraftingType type) const { return Facility(type).LastUnlockedOrderID; }
    bool IsSlotUnlocked(eCraftingType type, std::int32_t slotID) const;
    bool IsRecipeUnlocked(eCraftingType type, std::int32_t receiptID) const;
    // 0 when no recipe of the facility makes that resource.
    std::int32_t GetRecipeIdByResourceType(eResourceItem resource, eCraftingType type) const;
    const CraftingReceipt* GetRecipeInfo(eResourceItem resource, eCraftingType type) const;

    void UnlockFeature(eCraftingType type);
    void UnlockSlot(eCraftingType type, std::int32_t index);
    void UnlockReceipt(eCraftingType type, std::int32_t index);
    // -1 clears the slot. Refused (nothing changes) for a locked or unknown slot or recipe.
    bool SetReceiptToSlot(eCraftingType type, std::int32_t slotID, std::int32_t receiptID);
    // A craft under way in that slot gives its inputs back; the slot is left as it is.
    void TryRefundResource(eCraftingType type, std::int32_t slotID);

    // Subscribes the slots' tick to the frame updates; once.
    void StartModelTick();
    bool IsTicking() const { return _tick.Active(); }
    void ModelTick(float delta);
    // One step of the catch-up for the time away: no events, a starting craft counts the step.
    void ModelTickByOffline(float delta);
    // The catch-up for that many seconds away, in whole one-second steps; one save after it.
    void ReplayOffline(double seconds);

    // Whether a finished craft of the facility yields twice its output.
    bool CanCraftDoubleResource(eCraftingType type);

    engine::Event<eCraftingType> OnFeatureUnlocked;
    engine::Event<eCraftingType, std::int32_t> OnSlotUnlocked;
    engine::Event<eCraftingType, std::int32_t> OnReceiptUnlocked;
    engine::Event<eCraftingType, std::int32_t> OnSlotHasNewReceipt;
    engine::Event<eCraftingType, std::int32_t> OnCraftProcesingStarted;
    engine::Event<eCraftingType, std::int32_t> OnSomethingCrafted;

private:
    static Balance ReadBalance(engine::di::Injector& injector);
    void CheckRanges();
    void CheckConfiguration() const;
    void InitData();
    void InitSlots(eCraftingType type);
    void InitReceipts(eCraftingType type);
    void CheckUnlockOrder(eCraftingType type);
    void CheckUnlockResources();
    void TickFacility(eCraftingType type, float delta, bool offline);
    void TryStartCraft(eCraftingType type, SlotSaveData& slot, float delta, bool offline);
    void TickCraftProgress(eCraftingType type, SlotSaveData& slot, float delta, bool offline);
    void Changed(bool offline);
    const CraftingFacilityJson& FacilityJson(eCraftingType type) const;
    const std::vector<CraftingReceiptJson>& ReceiptsJson(eCraftingType type) const;
    static bool IsFacility(eCraftingType type) { return type == eCraftingType::Refined || type == eCraftingType::Items; }

    GameUpdateProviderService& _updates;
    ResourcesModel& _resources;
    ObservatoryModel& _observatory;
    const IGearCraftingEffects* _gear = nullptr;
    engine::Random& _random;
    Balance _balance;
    std::vector<CraftingSlot> _refinerySlots, _workbenchSlots;
    std::vector<CraftingReceipt> _refineryReceipts, _workbenchReceipts;
    ResourcesCraftUpgradeEffects _craftUpgradeEffects;
    bool _offlineChanged = false;
    engine::Subscription _tick;
};

}  // namespace campfire
