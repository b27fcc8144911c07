/*
 * Puts a resource's icon on the particle item before the base class plays the effect, so the
 * particles start with the right look.
 */
#include "world/hud/ResourceParticleAnimations.h"

#include "engine/di/Injector.h"
#include "ui/hud/HUDParticleAnimationItem.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

void ResourceParticleAnimations::Inject(engine::di::Injector& injector) {
    HUDParticleAnimations::Inject(injector);
    _resources = &injector.Get<ResourcesModel>();
}

// Rewards of other types, or with no item to dress, go straight to the base version, which plays
// the effect in every case.
void ResourceParticleAnimations::ShowAnimation(const HUDParticleAnimationParameters& parameters) {
    if (parameters.Type == eParticleAnimationType::Resource && _resources)
        if (auto* item = ChooseItem(parameters.Type)) {
            // Without an icon the particles keep the look they had.
            const std::string icon = _resources->GetResourceIcon(parameters.ResourceType);
            if (!icon.empty()) item->SetParticleSprite(icon);
        }
    HUDParticleAnimations::ShowAnimation(parameters);
}

}  // namespace campfire
