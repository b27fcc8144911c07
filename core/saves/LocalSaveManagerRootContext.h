#pragma once

#include "core/saves/LocalSaveManagerContext.h"
#include "engine/di/ContextRoot.h"

namespace campfire {

// Sits on a system object; creates the local save manager context when the object wakes.
class LocalSaveManagerRootContext : public engine::di::ContextRoot<LocalSaveManagerContext> {};

}  // namespace campfire
