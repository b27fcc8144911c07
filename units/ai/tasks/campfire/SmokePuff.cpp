#include "units/ai/tasks/campfire/SmokePuff.h"

#include <vector>

#include "config/AssetsConfig.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/pools/IPoolService.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "ui/components/DestroyerComponent.h"

namespace campfire {

void SmokePuff::Play(IPoolService* pool, const ConfigsProviderService* configs, engine::Runtime& runtime, const glm::vec3& at) {
    if (!pool || !configs) return;
    const auto* assets = configs->Get<AssetsConfig>();
    if (!assets || assets->VFX_SmokeExplosion.empty()) return;
    auto tmpl = runtime.GetAssets().LoadTemplate("Templates", assets->VFX_SmokeExplosion);
    if (!tmpl) return;
    engine::SceneObject& puff = pool->GetOrCreateObject(tmpl, false);
    auto* destroyer = puff.GetComponent<DestroyerComponent>();
    if (!destroyer) destroyer = &puff.AddComponent<DestroyerComponent>();
    puff.GetTransform().SetPosition({at.x, at.y + kHeight, at.z});
    puff.SetActive(true);
    // Plays on awake only the first time: a puff back from the pool is started here, from
    // this spot, once.
    std::vector<engine::particles::ParticleSystem*> systems;
    puff.GetComponentsInChildren(systems);
    for (auto* system : systems) {
        system->Clear();
        system->Play();
    }
    // Kept, not destroyed: the pool takes it back.
    destroyer->DestroyerConfig()
        .SetDelay(kLifetime)
        .SetDestroyType(DestroyerStoreTarget::DontDoAnything)
        .SetCallback([pool, &puff] { pool->Store(&puff); })
        .Run();
}

}  // namespace campfire
