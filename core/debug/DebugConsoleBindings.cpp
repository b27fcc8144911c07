/*
 * Declares the console as a model, so it is created lazily on first request.
 */
#include "core/debug/DebugConsoleBindings.h"

#include "core/contexts/GameBindings.h"
#include "core/debug/DebugConsole.h"

namespace campfire {

void BindDebugConsole(GameBindings& b) { b.Model<DebugConsole>(); }

}  // namespace campfire
