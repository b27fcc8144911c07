/*
 * Gathers the systems to act on into a list, then stops and clears them one at a time, playing
 * each again if asked. Play comes after Clear, so a restarted system begins without its old
 * particles.
 */
#include "ui/utils/ParticleSystemExtensions.h"

#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace campfire {

namespace {

// The system first, then those below it.
std::vector<engine::particles::ParticleSystem*> Systems(engine::particles::ParticleSystem& ps, bool withChildren) {
    std::vector<engine::particles::ParticleSystem*> systems;
    if (withChildren) ps.Object().GetComponentsInChildren(systems);
    // Serves both a call without children and a search that found nothing, so the list holds at
    // least the given system.
    if (systems.empty()) systems.push_back(&ps);
    return systems;
}

}  // namespace

bool ParticleSystemExtensions::exFullReset(engine::particles::ParticleSystem& ps, bool withChildren) {
    for (auto* system : Systems(ps, withChildren)) {
        system->Stop();
        system->Clear();
    }
    return false;
}

bool ParticleSystemExtensions::exFullResetPlay(engine::particles::ParticleSystem& ps, bool withChildren) {
    for (auto* system : Systems(ps, withChildren)) {
        system->Stop();
        system->Clear();
        system->Play();
    }
    return false;
}

}  // namespace campfire
