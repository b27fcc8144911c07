/*
 * Registers the storage income popup and its field reader under its component name.
 */
#include "world/drops/WorldDropComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "world/drops/WorldStorageIncome.h"

namespace campfire {

void RegisterWorldDropComponents(engine::ComponentRegistry& r) {
    r.Register<WorldStorageIncome>("WorldStorageIncome", &WorldStorageIncome::ReadFields);
}

}  // namespace campfire
