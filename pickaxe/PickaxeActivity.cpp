/*
 * Passes the expedition model's active state to the code below it, and since the model's event
 * carries no value, reads the state afresh each time the event is raised.
 */
#include "pickaxe/PickaxeActivity.h"

#include "engine/di/Injector.h"
#include "pickaxe/PickaxeModel.h"

namespace campfire {

PickaxeActivity::PickaxeActivity(engine::di::Injector& injector) : _pickaxe(injector.Get<PickaxeModel>()) {}

bool PickaxeActivity::IsPickaxeActive() const { return _pickaxe.IsPickaxeActive(); }

engine::Subscription PickaxeActivity::SubscribePickaxeActivity(std::function<void(bool)> listener) {
    return _pickaxe.OnActivityUpdated.Subscribe([this, listener = std::move(listener)] { listener(_pickaxe.IsPickaxeActive()); });
}

}  // namespace campfire
