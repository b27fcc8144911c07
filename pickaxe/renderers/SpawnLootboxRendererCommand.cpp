/*
 * Spawns the loot-box preview template named in the gear configuration, or leaves it out when no
 * config or name is present.
 */
#include "pickaxe/renderers/SpawnLootboxRendererCommand.h"

#include "core/configs/ConfigsProviderService.h"
#include "core/services/CoroutineProviderService.h"
#include "pickaxe/renderers/GachaItemsConfig.h"
#include "pickaxe/renderers/RendererSpawner.h"

namespace campfire {

SpawnLootboxRendererCommand::SpawnLootboxRendererCommand(engine::di::Injector& injector)
    : _configs(injector.Get<ConfigsProviderService>()),
      _runtime(injector.Get<CoroutineProviderService>().GetRuntime()) {}

void SpawnLootboxRendererCommand::Execute() {
    const auto* config = _configs.Get<GachaItemsConfig>();
    // The result is dropped on purpose of the flow: nothing is bound, and Spawn has already logged
    // a failure.
    RendererSpawner::Spawn(_runtime, config ? config->LootBoxRenderer : std::string(), "loot-box preview");
}

}  // namespace campfire
