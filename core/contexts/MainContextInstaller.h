#pragma once

#include "core/contexts/PreloadContextInstaller.h"

namespace campfire {

// Also makes the main context and the system objects (the in-house modules' context roots),
// once per process.
class MainContextInstaller : public PreloadContextInstaller {
protected:
    void Create() override;
    // Instantiates every template of "SystemPrefabs" under a persistent holder.
    engine::SceneObject& LoadSystemTemplates();
};

}  // namespace campfire
