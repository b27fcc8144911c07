/*
 * Binds LocalConfigsService as a cross-context singleton, so that contexts share one instance and
 * its document cache.
 */
#include "core/configs/LocalConfigsContext.h"

#include "core/configs/LocalConfigsService.h"
#include "engine/di/BindingBuilder.h"

namespace campfire {

void LocalConfigsContext::MapBindings() { Models(); }

void LocalConfigsContext::Models() { Bind<LocalConfigsService>().CrossContext().ToSingleton(); }

}  // namespace campfire
