/*
 * Loads the game context root and moves the installer's children to it.
 */
#include "core/contexts/GameContextInstaller.h"

#include "core/contexts/ContextRoots.h"

namespace campfire {

void GameContextInstaller::ContextLoad() { Load<GameContextRoot>(true); }

}  // namespace campfire
