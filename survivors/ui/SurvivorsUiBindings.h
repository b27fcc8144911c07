#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

class GameBindings;

// The survivor windows: their component types and what they bind.
void BindSurvivorsUi(GameBindings& b, engine::ComponentRegistry& r);

}  // namespace campfire
