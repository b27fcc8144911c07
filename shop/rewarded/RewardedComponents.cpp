/*
 * Registers the module's components by name; the ad panel also hands over ReadFields, while the
 * context component registers without a reader.
 */
#include "shop/rewarded/RewardedComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "shop/rewarded/LocalAdPanel.h"
#include "shop/rewarded/RVServicesRootContext.h"

namespace campfire {

void RegisterRewardedComponents(engine::ComponentRegistry& registry) {
    registry.Register<RVServicesRootContext>("RVServicesRootContext");
    registry.Register<LocalAdPanel>("LocalAdPanel", &LocalAdPanel::ReadFields);
}

}  // namespace campfire
