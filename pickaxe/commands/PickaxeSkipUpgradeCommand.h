#pragma once

#include "engine/di/Command.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class IPickaxeLootData;

// Finishes the pick upgrade for speed-up tokens, on the next frame.
class PickaxeSkipUpgradeCommand : public engine::di::Command {
public:
    PickaxeSkipUpgradeCommand(engine::di::Injector& injector, const IPickaxeLootData* const& loot);
    void Execute() override;

private:
    engine::di::Injector& _injector;
    const IPickaxeLootData* _loot;
};

}  // namespace campfire
