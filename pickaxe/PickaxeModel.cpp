#include "pickaxe/PickaxeModel.h"

namespace campfire {

PickaxeModel::PickaxeModel(engine::di::Injector& injector) : ASavableModel(injector) { SavesLoad(); }

void PickaxeModel::EnterPickaxeMode() {
    _active = true;
    OnActivityUpdated.Raise();
}

void PickaxeModel::ExitPickaxeMode() {
    _active = false;
    OnActivityUpdated.Raise();
}

bool PickaxeModel::IsPickaxeUnlocked() const { return _campfireLevel && _campfireLevel() >= kUnlockCampfireLevel; }

}  // namespace campfire
