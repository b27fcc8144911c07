#pragma once

namespace campfire {

class GameBindings;

// The debug console, a model of the game context.
void BindDebugConsole(GameBindings& bindings);

}  // namespace campfire
