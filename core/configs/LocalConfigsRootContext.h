#pragma once

#include "core/configs/LocalConfigsContext.h"
#include "engine/di/ContextRoot.h"

namespace campfire {

// Placed on a system object; creates and launches LocalConfigsContext when it wakes.
class LocalConfigsRootContext : public engine::di::ContextRoot<LocalConfigsContext> {};

}  // namespace campfire
