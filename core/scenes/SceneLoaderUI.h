#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Label;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace campfire {

class UIProgressBar;

// The loading screen: a bar with its percentage, two icons running along it, the version,
// smoothed progress and a fade-out. Lives from the loader scene into the game scene.
class SceneLoaderUI : public engine::Component {
public:
    static constexpr float GAME_LOADED = 0.2f;
    static constexpr float SAVES_LOADED = 0.5f;
    static constexpr float CONFIGS_LOADED = 0.95f;

    void SetProgress(float p);
    void SetIcons(float p);
    void SetProgressBar(float p);
    void SetInstantProgress(float p);
    void SetSmoothProgress(float p);
    void SetToSceneLoader();
    void HideSmooth();

    float CurrentProgress() const { return _currentProgress; }

    // Serialised references, set from the template.
    engine::SceneObject* _loaderHolder = nullptr;
    engine::CanvasGroup* _loaderHolderGroup = nullptr;
    engine::Label* _version = nullptr;
    engine::RectTransform* _iconsHolder = nullptr;
    engine::RectTransform* _humanIcon = nullptr;
    engine::RectTransform* _dinoIcon = nullptr;
    engine::SceneObject* _progressGroup = nullptr;
    UIProgressBar* _progressBar = nullptr;
    engine::Label* _progressValue = nullptr;

protected:
    void OnEnable() override;

private:
    engine::Routine Smooth(float target);
    engine::Routine FadeOut();

    engine::RoutineHandle _progressRoutine;
    engine::RoutineHandle _fadeRoutine;
    float _currentProgress = 0.f;
};

}  // namespace campfire
