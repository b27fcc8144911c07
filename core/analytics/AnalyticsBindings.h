#pragma once

namespace campfire {

class GameBindings;

// Analytics: the clients' stand-ins, the manager, the model, its record and the start steps.
void BindAnalytics(GameBindings& bindings);

}  // namespace campfire
