/*
 * Declares the one function that registers the shop with the game's bindings.
 */
#pragma once

namespace campfire {

class GameBindings;

void BindShop(GameBindings& bindings);

}  // namespace campfire
