#pragma once

#include "engine/di/Command.h"
#include <glm/glm.hpp>

#include "engine/di/Injector.h"
#include "base/enums/eStorageItem.h"
#include "ui/hud/eParticleAnimationType.h"

namespace campfire {

class CameraController;
class ShowHUDParticleAnimationSignal;
class StorageModel;

// Credits a rewarded currency. The amount is in the wallet when the command runs; flying
// particles, where the HUD shows them, only animate the counter.
class AddCurrencyCommand : public engine::di::Command {
public:
    AddCurrencyCommand(engine::di::Injector& injector, const eStorageItem& currencyType, const double& count);
    void Execute() override;

    // Particles to fly for an amount: the whole part, at most 5.
    static int ParticleCount(double amount);
    static eParticleAnimationType GetAnimType(eStorageItem currency);
    // The HUD point the particles start from: where the point 5 units in front of the camera
    // shows on the canvas; the canvas middle without a camera.
    static glm::vec3 StartPoint(engine::di::Injector& injector);

private:
    StorageModel& _storage;
    ShowHUDParticleAnimationSignal* _particles = nullptr;
    glm::vec3 _start;
    eStorageItem _currencyType;
    double _count;
};

}  // namespace campfire
