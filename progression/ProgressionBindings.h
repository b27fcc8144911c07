#pragma once

namespace campfire {

class GameBindings;

void BindProgression(GameBindings& bindings);

}  // namespace campfire
