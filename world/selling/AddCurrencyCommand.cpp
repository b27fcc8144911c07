#include "world/selling/AddCurrencyCommand.h"

#include <algorithm>
#include <cmath>

#include "ui/hud/ShowHUDParticleAnimationSignal.h"
#include "world/storage/StorageModel.h"

namespace campfire {

AddCurrencyCommand::AddCurrencyCommand(engine::di::Injector& injector, const eStorageItem& currencyType, const double& count)
    : _storage(injector.Get<StorageModel>()),
      _particles(injector.TryGet<ShowHUDParticleAnimationSignal>()), _currencyType(currencyType), _count(count) {}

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
    // Rewards fly from the middle of the screen.
    _particles->Dispatch(HUDParticleAnimationParameters(GetAnimType(_currencyType), glm::vec3(270.f, 480.f, 0.f),
                                                        particles, 0.f, _count, true, eResourceItem::Undefined, {}));
}

}  // namespace campfire
