#include "pickaxe/units/UnitPickaxePause.h"

#include "engine/bt/BehaviourTree.h"
#include "engine/di/Injector.h"
#include "units/pickaxe/IPickaxeExpedition.h"

namespace campfire {

void UnitPickaxePause::Inject(engine::di::Injector& injector) { _pickaxe = &injector.Get<IPickaxeExpedition>(); }

void UnitPickaxePause::OnEnable() {
    // Replacing the subscription ends the old one: a reused unit never listens twice.
    if (_pickaxe) _activity = _pickaxe->SubscribeActivityUpdated([this] { OnActivityUpdated(); });
}

void UnitPickaxePause::OnDisable() { _activity.Reset(); }

void UnitPickaxePause::OnActivityUpdated() {
    if (!_beh || !_pickaxe) return;
    _beh->pauseWhenDisabled = true;
    if (_pickaxe->IsPickaxeActive())
        _beh->EnableBehaviour();  // a paused tree resumes where it stopped
    else
        _beh->DisableBehaviour();
}

}  // namespace campfire
