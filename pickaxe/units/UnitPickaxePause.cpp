#include "pickaxe/units/UnitPickaxePause.h"

#include "engine/bt/BehaviourTree.h"
#include "engine/di/Injector.h"
#include "pickaxe/PickaxeModel.h"

namespace campfire {

void UnitPickaxePause::Inject(engine::di::Injector& injector) { _pickaxe = injector.TryGet<PickaxeModel>(); }

void UnitPickaxePause::OnEnable() {
    if (!_pickaxe) return;
    Unsubscribe();  // a reused unit never listens twice
    _token = _pickaxe->OnActivityUpdated.Add([this] { OnActivityUpdated(); });
    _subscribed = true;
}

void UnitPickaxePause::OnDisable() { Unsubscribe(); }

void UnitPickaxePause::Unsubscribe() {
    if (_subscribed && _pickaxe) _pickaxe->OnActivityUpdated.Remove(_token);
    _subscribed = false;
}

void UnitPickaxePause::OnActivityUpdated() {
    if (!_beh || !_pickaxe) return;
    _beh->pauseWhenDisabled = true;
    if (_pickaxe->IsPickaxeActive())
        _beh->EnableBehaviour();  // a paused tree resumes where it stopped
    else
        _beh->DisableBehaviour();
}

}  // namespace campfire
