#include "ui/components/PooledEffect.h"

#include <vector>

#include "core/pools/IPoolService.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/components/DestroyerComponent.h"

namespace campfire {

engine::SceneObject* PooledEffect::Play(IPoolService* pool, engine::Runtime& runtime, const std::string& templateName,
                                        const glm::vec3& at, float lifetime) {
    if (!pool || templateName.empty()) return nullptr;
    auto tmpl = runtime.GetAssets().LoadTemplate("Templates", templateName);
    if (!tmpl) return nullptr;
    // Placed before it shows: a pooled one would flash where it last played.
    engine::SceneObject& effect = pool->GetOrCreateObject(tmpl, false);
    auto* destroyer = effect.GetComponent<DestroyerComponent>();
    if (!destroyer) destroyer = &effect.AddComponent<DestroyerComponent>();
    effect.GetTransform().SetPosition(at);
    effect.SetActive(true);
    // Systems play on awake only the first time: one back from the pool starts here, once.
    std::vector<engine::particles::ParticleSystem*> systems;
    effect.GetComponentsInChildren(systems);
    for (auto* system : systems) {
        system->Clear();
        system->Play();
    }
    // Kept, not destroyed: the pool takes it back.
    destroyer->DestroyerConfig()
        .SetDelay(lifetime)
        .SetDestroyType(DestroyerStoreTarget::DontDoAnything)
        .SetCallback([pool, &effect] { pool->Store(&effect); })
        .Run();
    return &effect;
}

}  // namespace campfire
