#pragma once

#include <cstdint>

#include "units/core/AUnitModule.h"
#include "world/camera/IClickableObject.h"

namespace engine {
class ComponentFields;
namespace particles {
class ParticleSystem;
}
class SceneObject;
}  // namespace engine

namespace campfire {

class AudioService;
class TutorialButtonsHandler;

// A tap on a slime: 1 damage, a "-1" over its bar, a squash of its body and a splash. Picked
// before every other clickable.
class UnitTapSlime : public AUnitModule, public IClickableObject {
public:
    static constexpr int kPriority = 15;
    static constexpr float kSquashTime = 0.2f;
    static constexpr int kSquashVibrato = 3;

    static void ReadFields(UnitTapSlime& c, const engine::ComponentFields& f);

    engine::particles::ParticleSystem* _tapParticles = nullptr;
    // The body that squashes.
    engine::SceneObject* _squishTransform = nullptr;

    int Priority() const override { return kPriority; }
    void Clicked() override;
    void Inject(engine::di::Injector& injector) override;
    void Init(Unit* unit) override;

private:
    AudioService* _audio = nullptr;
    // The tutorial's marker under the slime, looked up again once a handler was made or deleted
    // anywhere, or when the one found has left the slime.
    TutorialButtonsHandler* TutorialHandler(engine::SceneObject& slime);
    TutorialButtonsHandler* _tutorialHandler = nullptr;
    std::uint64_t _tutorialGeneration = ~std::uint64_t{0};
};

}  // namespace campfire
