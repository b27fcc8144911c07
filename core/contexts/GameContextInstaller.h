#pragma once

#include "core/contexts/MainContextInstaller.h"

namespace campfire {

// The game scene's installer: the game context, with the scene's objects moved under its root.
class GameContextInstaller : public MainContextInstaller {
protected:
    void ContextLoad() override;
};

}  // namespace campfire
