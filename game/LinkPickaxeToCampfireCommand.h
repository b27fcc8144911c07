#pragma once

#include "core/scenes/ScenesData.h"
#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

// A map has loaded: the pickaxe expedition reads the campfire's saved level from the island's
// facilities from now on (it opens at its unlock level), and so do the shop's gated offers. The opening cutscene is passed over:
// the facilities are made with the first island.
class LinkPickaxeToCampfireCommand : public engine::di::Command {
public:
    LinkPickaxeToCampfireCommand(engine::di::Injector& injector, const Maps& map);
    void Execute() override;

private:
    engine::di::Injector& _injector;
    Maps _map;
};

class GameBindings;
// Runs the command on every map load.
void BindPickaxeToCampfireLink(GameBindings& bindings);

}  // namespace campfire
