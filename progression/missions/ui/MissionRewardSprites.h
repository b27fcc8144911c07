#pragma once

#include <string>

namespace campfire {

class ResourcesModel;
struct MissionRewardJson;

// The sprites of the reward kinds, as the mission item and the milestones show them.
struct MissionRewardSprites {
    std::string Soft = "Icon_Coins", Hard = "Icon_Gem", Pickaxe = "Icon_Pickaxe", SpeedUp = "Icon_SpeedUpToken", NextRegion = "Icon_Torch";

    // A resource reward takes the resource's own icon.
    std::string SpriteOf(const MissionRewardJson& reward, const ResourcesModel* resources) const;
};

}  // namespace campfire
