#pragma once

namespace campfire {

// What the start-up and scene commands ask of the loading screen; the screen itself is a
// ui/ widget (SceneLoaderUI) found among the loaded scene objects.
class ISceneLoaderScreen {
public:
    // Bar values at the end of each start-up phase.
    static constexpr float GAME_LOADED = 0.2f;
    static constexpr float SAVES_LOADED = 0.5f;
    static constexpr float CONFIGS_LOADED = 0.95f;

    virtual ~ISceneLoaderScreen() = default;
    virtual void SetInstantProgress(float p) = 0;
    virtual void SetSmoothProgress(float p) = 0;
    virtual void SetToSceneLoader() = 0;
    virtual void HideSmooth() = 0;
};

}  // namespace campfire
