#pragma once

#include "ui/hud/IPickaxeActivity.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class PickaxeModel;

// The expedition model's answer for the island's ambience below it.
class PickaxeActivity : public IPickaxeActivity {
public:
    explicit PickaxeActivity(engine::di::Injector& injector);

    bool IsPickaxeActive() const override;
    engine::Subscription SubscribePickaxeActivity(std::function<void(bool)> listener) override;

private:
    PickaxeModel& _pickaxe;
};

}  // namespace campfire
