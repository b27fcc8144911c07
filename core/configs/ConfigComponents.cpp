/*
 * Ties the name "LocalConfigsRootContext" to its component type, so that a template can refer to
 * it.
 */
#include "core/configs/ConfigComponents.h"

#include "core/configs/LocalConfigsRootContext.h"
#include "engine/assets/ComponentRegistry.h"

namespace campfire {

void RegisterConfigComponents(engine::ComponentRegistry& registry) {
    registry.Register<LocalConfigsRootContext>("LocalConfigsRootContext");
}

}  // namespace campfire
