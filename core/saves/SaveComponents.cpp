/*
 * Each string is the key its type is registered under and equals the class name; if a class is
 * renamed, templates naming it still depend on the old string.
 */
#include "core/saves/SaveComponents.h"

#include "core/files/LocalFilesRootContext.h"
#include "core/saves/LocalSaveManagerRootContext.h"
#include "core/saves/SaveTriggerComponent.h"
#include "engine/assets/ComponentRegistry.h"

namespace campfire {

void RegisterSaveComponents(engine::ComponentRegistry& registry) {
    registry.Register<SaveTriggerComponent>("SaveTriggerComponent");
    registry.Register<LocalFilesRootContext>("LocalFilesRootContext");
    registry.Register<LocalSaveManagerRootContext>("LocalSaveManagerRootContext");
}

}  // namespace campfire
