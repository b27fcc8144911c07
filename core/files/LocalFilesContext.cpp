/*
 * Maps a single LocalFilesService, bound across contexts, when this context sets up its bindings.
 */
#include "core/files/LocalFilesContext.h"

#include "core/files/LocalFilesService.h"

namespace campfire {

void LocalFilesContext::MapBindings() { Models(); }

void LocalFilesContext::Models() { Bind<LocalFilesService>().CrossContext().ToSingleton(); }

}  // namespace campfire
