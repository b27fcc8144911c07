/*
 * Turns a reward's type into a sprite name, from the fixed fields or, for a resource, from the
 * resources model.
 */
#include "progression/missions/ui/MissionRewardSprites.h"

#include "progression/missions/MissionRewardJson.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

std::string MissionRewardSprites::SpriteOf(const MissionRewardJson& reward, const ResourcesModel* resources) const {
    switch (reward.Type) {
        case eMissionRewardType::SoftCurrency: return Soft;
        case eMissionRewardType::HardCurrency: return Hard;
        case eMissionRewardType::PickaxeCurrency: return Pickaxe;
        case eMissionRewardType::SpeedUpToken: return SpeedUp;
        case eMissionRewardType::NextRegion: return NextRegion;
        // Without the model, a resource reward gets an empty name.
        case eMissionRewardType::Resource: return resources ? resources->GetResourceIcon(reward.Resource) : std::string();
    }
    // Reached only by a type that has no case above.
    return {};
}

}  // namespace campfire
