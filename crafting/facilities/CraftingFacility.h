#pragma once

#include "engine/core/Subscription.h"

#include <cstdint>
#include <vector>

#include "crafting/eCraftingType.h"
#include "engine/routines/RoutineScheduler.h"
#include "world/camera/IClickableObject.h"
#include "world/facilities/BasicFacility.h"

namespace engine {
class SceneObject;
namespace particles {
class ParticleSystem;
}
}  // namespace engine

namespace campfire {

class AudioService;
class ConfigsProviderService;
class CraftingFacilityPlaceholder;
class IPoolService;
class ResourcesCraftingModel;
class WindowsService;

// The refinery and the workshop: hidden and untappable until their feature is unlocked, busy
// while a slot crafts, an exclamation mark while a slot has a recipe it cannot run, and a
// product icon popping over the roof for each finished product.
class CraftingFacility : public BasicFacility, public IClickableObject {
public:
    static void ReadCraftingFields(CraftingFacility& c, const engine::ComponentFields& f);

    static constexpr float kMarkCheckPeriod = 0.5f;
    static constexpr float kMarkScaleTime = 0.35f;
    static constexpr float kShowTime = 0.2f;
    // How long a spot stays taken when no label can be shown (a label's own pop and rise).
    static constexpr float kProductLabelTime = 1.6f;

    virtual eCraftingType CraftingType() const = 0;
    void Clicked() override;

    bool IsWorking() const { return _working; }
    bool IsExclamationMarkActive() const { return _isExclamationMarkActive; }
    // The placeholders whose product is showing, oldest first.
    const std::vector<CraftingFacilityPlaceholder*>& ActiveAnimations() const { return _activeAnimations; }

    engine::Component* _clickTrigger = nullptr;
    engine::SceneObject* _visuals = nullptr;
    engine::particles::ParticleSystem* _workingParticles = nullptr;
    engine::SceneObject* _exclamationMark = nullptr;
    std::vector<CraftingFacilityPlaceholder*> _animationPlaceholders;

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void InitView() override;
    // The refinery's saw turns while it works.
    virtual void SetWorkingExtras(bool /*working*/) {}

private:
    void CheckCraftingVisuals();
    void CheckUnlocked(bool fast);
    void OnSomethingCrafted(std::int32_t receiptId);
    CraftingFacilityPlaceholder* ChoosePlaceholder();
    void ShowProduct(CraftingFacilityPlaceholder& placeholder, std::int32_t receiptId);
    engine::Routine ExclamationRoutine();
    void SetClickable(bool on);

    WindowsService* _windows = nullptr;
    ResourcesCraftingModel* _crafting = nullptr;
    AudioService* _audio = nullptr;
    ConfigsProviderService* _configs = nullptr;
    IPoolService* _pool = nullptr;
    std::vector<CraftingFacilityPlaceholder*> _activeAnimations;
    bool _isExclamationMarkActive = false;
    bool _working = false;
    bool _warnedNoPlaceholders = false;
    engine::RoutineHandle _markRoutine;
    engine::Subscription _startedToken, _receiptToken, _craftedToken, _unlockedToken;
};

}  // namespace campfire
