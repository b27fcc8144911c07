#pragma once

#include "core/input/InputServiceContext.h"
#include "engine/di/ContextRoot.h"

namespace campfire {

// Sits on the input system object; creates the input module's context when the object wakes.
class InputServiceRootContext : public engine::di::ContextRoot<InputServiceContext> {};

}  // namespace campfire
