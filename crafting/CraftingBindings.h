#pragma once

namespace campfire {

class GameBindings;

void BindCrafting(GameBindings& bindings);

}  // namespace campfire
