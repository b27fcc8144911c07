#pragma once

#include "engine/di/Command.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class AudioService;
class PickaxeModel;
class PickaxeModeSwitch;

// The expedition music; the fight's while a boss fight runs.
class ChangeSoundThemeToPickaxe : public engine::di::Command {
public:
    explicit ChangeSoundThemeToPickaxe(engine::di::Injector& injector);
    void Execute() override;

private:
    AudioService& _audio;
    PickaxeModel& _pickaxe;
    PickaxeModeSwitch& _switch;
};

}  // namespace campfire
