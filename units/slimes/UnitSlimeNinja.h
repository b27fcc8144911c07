#pragma once

#include <map>
#include <string>
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Subscription.h"
#include "engine/routines/RoutineScheduler.h"
#include "units/core/AUnitModule.h"

namespace engine {
class CanvasGroup;
class ComponentFields;
namespace physics {
class Collider;
}
namespace render {
class MeshRenderer;
struct Material;
}  // namespace render
}  // namespace engine

namespace campfire {

// How strong one shared body material's sheen is when the ninja shows and when it fades.
struct SlimeMaterialSetup {
    std::string Material;
    float MatcapParams_Visible = 0.25f;
    float MatcapParams_Hidden = 0.f;
};

// A ninja slime fades out of sight and back every few seconds; faded, it cannot be tapped.
// A hit shows it again for a full phase. Only this slime's own copies of its materials change.
class UnitSlimeNinja : public AUnitModule {
public:
    static void ReadFields(UnitSlimeNinja& c, const engine::ComponentFields& f);

    static constexpr float kFadeTime = 0.33f;
    static constexpr float kShowOnSpawnTime = 0.05f;
    static constexpr float kShowOnHitTime = 0.25f;
    static constexpr float kFadedBarAlpha = 0.075f;

    float _visualSwapDelay = 3.f;
    engine::CanvasGroup* _healthbarHolder = nullptr;
    engine::physics::Collider* _clicker = nullptr;
    std::vector<engine::render::MeshRenderer*> _renderers;
    std::vector<SlimeMaterialSetup> _materialParams;

    void Init(Unit* unit) override;
    void Dispose() override;

    virtual void ChangeToVisible(float time);
    virtual void ChangeToFaded(float time);
    virtual void CloneMaterials();
    void OnUnitHit();

    bool IsFaded() const { return _faded; }
    // This slime's copy of each renderer's material.
    const std::map<engine::render::MeshRenderer*, std::shared_ptr<engine::render::Material>>& ReplacedMaterials() const {
        return _replacedMaterials;
    }

private:
    engine::Routine SwapVisualsRoutine();
    void RestartSwaps();
    void FadeTo(float alpha, bool visible, float time);

    std::map<engine::render::MeshRenderer*, std::shared_ptr<engine::render::Material>> _replacedMaterials;
    std::vector<engine::anim::Tween> _fades;
    engine::RoutineHandle _swapVisualsRoutine;
    engine::Subscription _hit;
    bool _faded = false;
};

}  // namespace campfire
