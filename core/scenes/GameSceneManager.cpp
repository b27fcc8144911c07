/*
 * Gives game code the engine's scene calls by name and translates the active scene's name into a
 * Static value. Loading and unloading are passed straight through, and the asynchronous calls
 * return the engine's own operation.
 */
#include "core/scenes/GameSceneManager.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/scene/SceneManager.h"

namespace campfire {

// The injector must already be able to supply the Runtime.
GameSceneManager::GameSceneManager(engine::di::Injector& injector)
    : _scenes(injector.Get<engine::Runtime>().Scenes()) {}

std::string GameSceneManager::GetCurrentSceneName() const {
    const engine::Scene* active = _scenes.ActiveScene();
    return active ? active->Name() : std::string();
}

// Depends on scene names matching the enumerator names; a scene without a match throws, so callers
// must expect that.
Static GameSceneManager::GetCurrentSceneID() const {
    const std::string name = GetCurrentSceneName();
    if (auto id = EnumInfo<Static>::FromName(name)) return *id;
    throw std::out_of_range("scene \"" + name + "\" is not a Static scene");
}

void GameSceneManager::Load(const std::string& scene, bool additive) { _scenes.LoadScene(scene, additive); }

std::shared_ptr<engine::AsyncOperation> GameSceneManager::LoadAsync(const std::string& scene, bool additive) {
    return _scenes.LoadSceneAsync(scene, additive);
}

std::shared_ptr<engine::AsyncOperation> GameSceneManager::UnloadAsync(const std::string& scene) {
    return _scenes.UnloadSceneAsync(scene);
}

}  // namespace campfire
