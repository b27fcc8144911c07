/*
 * Spawns the gear preview template named in the configuration, finds its controller and binds that
 * very instance across contexts. Each missing piece ends the command early with a log line and
 * without a binding.
 */
#include "pickaxe/renderers/SpawnGachaRendererCommand.h"

#include "core/configs/ConfigsProviderService.h"
#include "core/contexts/GameContext.h"
#include "core/services/CoroutineProviderService.h"
#include "engine/di/BindingBuilder.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "config/AssetsConfig.h"
#include "pickaxe/renderers/GachaCharRenderController.h"
#include "pickaxe/renderers/RendererSpawner.h"

namespace campfire {

SpawnGachaRendererCommand::SpawnGachaRendererCommand(engine::di::Injector& injector)
    : _configs(injector.Get<ConfigsProviderService>()),
      _runtime(injector.Get<CoroutineProviderService>().GetRuntime()),
      _context(injector.Get<GameContext>()) {}

void SpawnGachaRendererCommand::Execute() {
    const auto* config = _configs.Get<AssetsConfig>();
    // A missing config becomes an empty name, so Spawn handles and logs both cases the same way.
    auto* spawned = RendererSpawner::Spawn(_runtime, config ? config->GachaCharacterRenderer : std::string(), "gear preview");
    if (!spawned) return;
    auto* controller = spawned->GetComponentInChildren<GachaCharRenderController>(true);
    if (!controller) {
        engine::log::Warning("GACHA :: the gear preview template has no GachaCharRenderController");
        return;
    }
    // The binding refers to the spawned component itself, so whatever asks for the controller must
    // do so after Execute has run.
    _context.Bind<GachaCharRenderController>().CrossContext().ToValue(*controller);
}

}  // namespace campfire
