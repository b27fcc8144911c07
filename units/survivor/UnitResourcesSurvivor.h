#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Subscription.h"
#include "engine/routines/Routine.h"
#include "units/resources/UnitResources.h"

namespace engine {
class ComponentFields;
class SceneObject;
}  // namespace engine

namespace campfire {

class AudioService;
class IGatheringSpeedUp;
class IPoolService;
class ITutorialProgress;
class ResourcesAssetsConfig;
class UISpeedUpProcessing;

// What a survivor carries, shown as a small stack on its back (one object per started fifth of
// its capacity), and its gathering bar with the speed-up button over its head. A delivery throws
// the stack into the storage, top first.
class UnitResourcesSurvivor : public UnitResources {
public:
    static constexpr int RESOUCES_LIMIT = 5;
    static constexpr float kItemPopTime = 0.15f;
    static constexpr float kJumpTime = 0.33f;
    static constexpr float kDeliveryJumpPower = 3.f;
    static constexpr float kDeliveryJumpTime = 0.35f;
    static constexpr float kDeliveryInterval = 0.075f;
    static constexpr float kLoopBounce = 0.3f;

    static void ReadFields(UnitResourcesSurvivor& c, const engine::ComponentFields& f);

    engine::SceneObject* _resourceHolder = nullptr;
    UISpeedUpProcessing* _processingBar = nullptr;

    void Inject(engine::di::Injector& injector) override;
    void Init(Unit* unit) override;
    void Dispose() override;
    void AddResource(eResourceItem itemType, int count) override;
    int TakeResource(int count) override;
    int DisposeResourcesIn(engine::SceneObject* target) override;
    void StartProcessing() override;
    void UpdateProcessing(float progress) override;
    void ProcessingLoopFinish(bool isLastLoop) override;
    void EndProcessing() override;
    void ClickSpeedUpExternal() override;

    // A rewarded gather-speed bonus began or ended: a running gathering takes it at once.
    void OnBonusRewardUpdated();

    const std::vector<engine::SceneObject*>& Items() const { return _items; }
    // Objects flying to the storage, not yet back in the pool.
    std::size_t ItemsInFlight() const { return _inFlight; }

private:
    void UpdateItems();
    void AddItems(int count);
    void RemoveItems(int count);
    void OnResouceProcessingDone();
    engine::Routine ResoucesJumpRoutine();
    engine::Routine SendToStorageRoutine(std::vector<engine::SceneObject*> items, engine::SceneObject* target);
    void ProcessingSpeedUpButtonClick();
    void HidePointer();
    float GatherBonusTime() const;

    IPoolService* _pool = nullptr;
    AudioService* _audio = nullptr;
    ITutorialProgress* _tutorials = nullptr;
    IGatheringSpeedUp* _speedUp = nullptr;
    engine::Subscription _bonusToken;
    const ResourcesAssetsConfig* _assets = nullptr;
    std::vector<engine::SceneObject*> _items;
    std::vector<glm::vec3> _itemOrigins;
    engine::RoutineHandle _resoucesJumpRoutine;
    bool _canShowSpeedUpPointer = false;
    std::size_t _inFlight = 0;
    engine::Subscription _clickToken;
};

}  // namespace campfire
