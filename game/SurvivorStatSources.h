#pragma once

#include "engine/core/Subscription.h"
#include "survivors/ISurvivorStatSources.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class GameBindings;

// Passes the craft-upgrade tree's activations, the lost temple's status changes and the gear's
// equip changes on to the survivor units, which sit below those models.
class SurvivorStatSources : public ISurvivorStatSources {
public:
    explicit SurvivorStatSources(engine::di::Injector& injector);

private:
    engine::Subscription _craft;
    engine::Subscription _temple;
    engine::Subscription _gear;
};

// Survivor units listen to the models above them through this one forwarder.
void BindSurvivorStatSources(GameBindings& bindings);

}  // namespace campfire
