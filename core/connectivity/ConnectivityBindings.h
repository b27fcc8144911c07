#pragma once

namespace campfire {

class GameBindings;

// The internet check: its settings, the probe service and the model.
void BindConnectivity(GameBindings& bindings);

}  // namespace campfire
