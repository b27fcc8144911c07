/*
 * Registers the save manager and the record catalogue as cross-context singletons when the context
 * maps its bindings.
 */
#include "core/saves/LocalSaveManagerContext.h"

#include "core/saves/LocalSaveManagerService.h"
#include "core/saves/SaveRecordCatalogue.h"

namespace campfire {

void LocalSaveManagerContext::MapBindings() { Models(); }

void LocalSaveManagerContext::Models() {
    Bind<LocalSaveManagerService>().CrossContext().ToSingleton();
    Bind<SaveRecordCatalogue>().CrossContext().ToSingleton();
}

}  // namespace campfire
