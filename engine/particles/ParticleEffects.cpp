/*
 * Instantiates a template, starts every particle system found in it and attaches a component that
 * destroys the object when they have all finished. That component polls IsAlive each update, so a
 * looping system keeps its effect in the scene until something stops it.
 */
#include "engine/particles/ParticleEffects.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine::particles {
namespace {

// Parents come before their children, so the system Play returns is the root's own if it has one.
void Collect(SceneObject& o, std::vector<ParticleSystem*>& out) {
    if (auto* s = o.GetComponent<ParticleSystem>()) out.push_back(s);
    for (SceneObject* child : o.Children()) Collect(*child, out);
}

// Removes the effect once none of its systems has anything left to show.
class EffectLifetime final : public Component {
public:
    std::vector<ParticleSystem*> systems;

protected:
    void Update() override {
        for (const ParticleSystem* s : systems)
            if (s->IsAlive()) return;
        Object().Destroy();
    }
};

}  // namespace

ParticleSystem* ParticleEffects::Play(Runtime& runtime, std::string_view templateName, const glm::vec3& at, SceneObject* parent) {
    auto tmpl = runtime.GetAssets().LoadTemplate("Templates", templateName);
    SceneObject* effect = tmpl ? TemplateLoader::Instantiate(runtime, *tmpl, parent, parent ? parent->GetScene() : nullptr) : nullptr;
    std::vector<ParticleSystem*> systems;
    if (effect) Collect(*effect, systems);
    // Covers a failed load and a template without systems; the latter has left an object in the
    // scene, destroyed below.
    if (systems.empty()) {
        const std::string name(templateName);
        if (runtime.FirstReport("particles:" + name)) {
            log::Warning("PARTICLES :: effect template \"" + name + "\" is missing or has no particle system; not shown");
        }
        if (effect) effect->Destroy();
        return nullptr;
    }
    // Must precede Play: a burst takes its world position from the object at that moment.
    effect->GetTransform().SetPosition(at);
    for (ParticleSystem* s : systems) {
        s->Clear();
        s->Play();
    }
    effect->AddComponent<EffectLifetime>().systems = systems;
    return systems.front();
}

}  // namespace engine::particles
