#pragma once

#include <memory>
#include <string>

#include "core/scenes/ScenesData.h"
#include "engine/di/Injector.h"
#include "engine/scene/AsyncOperation.h"

namespace engine {
class SceneManager;
}

namespace campfire {

// The only code that loads and unloads scenes.
class GameSceneManager {
public:
    explicit GameSceneManager(engine::di::Injector& injector);

    std::string GetCurrentSceneName() const;
    // The active scene's name read as a Static id; throws when it is not one.
    Static GetCurrentSceneID() const;
    void Load(const std::string& scene, bool additive);
    std::shared_ptr<engine::AsyncOperation> LoadAsync(const std::string& scene, bool additive);
    std::shared_ptr<engine::AsyncOperation> UnloadAsync(const std::string& scene);

private:
    engine::SceneManager& _scenes;
};

}  // namespace campfire
