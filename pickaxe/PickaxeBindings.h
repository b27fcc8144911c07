/*
 * Declares BindPickaxe alone; GameBindings is forward-declared, so callers need no definition.
 */
#pragma once

namespace campfire {

class GameBindings;

void BindPickaxe(GameBindings& bindings);

}  // namespace campfire
