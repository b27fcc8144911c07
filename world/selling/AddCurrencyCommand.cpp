#include "world/selling/AddCurrencyCommand.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/ui/UiEventSystem.h"
#include "ui/hud/ShowHUDParticleAnimationSignal.h"
#include "world/camera/CameraController.h"
#include "world/storage/StorageModel.h"

namespace campfire {

AddCurrencyCommand::AddCurrencyCommand(engine::di::Injector& injector, const eStorageItem& currencyType, const double& count)
    : _storage(injector.Get<StorageModel>()),
      _particles(&injector.Get<ShowHUDParticleAnimationSignal>()),
      _start(_particles ? StartPoint(injector) : glm::vec3(0.f)),
      _currencyType(currencyType),
      _count(count) {}

glm::vec3 AddCurrencyCommand::StartPoint(engine::di::Injector& injector) {
    const auto& screen = injector.Get<engine::Runtime>().UiEvents().Screen();
    const glm::vec3 middle(screen.canvasSize.x * 0.5f, screen.canvasSize.y * 0.5f, 0.f);
    // Optional: a screen without the island has no camera rig, and the coins fly from the middle.
    CameraController* camera = injector.TryGet<CameraController>();
    glm::vec3 canvas;
    if (!camera || !screen.worldToCanvas || !screen.worldToCanvas(camera->GetCameraForwardPosition(5.f), canvas)) return middle;
    return {canvas.x, canvas.y, 0.f};
}

int AddCurrencyCommand::ParticleCount(double amount) {
    if (!(amount >= 1)) return 0;
    return static_cast<int>(std::min(std::trunc(amount), 5.0));
}

eParticleAnimationType AddCurrencyCommand::GetAnimType(eStorageItem currency) {
    switch (currency) {
        case eStorageItem::Hard: return eParticleAnimationType::HardCurrency;
        case eStorageItem::Pickaxe: return eParticleAnimationType::PickaxeCurrency;
        case eStorageItem::AdTicket: return eParticleAnimationType::AdTicketCurrency;
        case eStorageItem::SpeedUpToken: return eParticleAnimationType::SpeedUpTokenCurrency;
        default: return eParticleAnimationType::SoftCurrency;
    }
}

void AddCurrencyCommand::Execute() {
    // Credited here, once; the particles only animate the counter, which waits for the first
    // one to land when any fly.
    const int particles = _particles ? ParticleCount(_count) : 0;
    _storage.Add(_currencyType, _count, particles > 0, eStorageSource::Base);
    if (particles <= 0) return;
    // Rewards fly from just in front of the camera.
    _particles->Dispatch(HUDParticleAnimationParameters(GetAnimType(_currencyType), _start,
                                                        particles, 0.f, _count, true, eResourceItem::Undefined, {}));
}

}  // namespace campfire
