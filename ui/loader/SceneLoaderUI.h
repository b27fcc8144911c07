#pragma once

#include "core/scenes/ISceneLoaderScreen.h"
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
class SceneLoaderUI : public engine::Component, public ISceneLoaderScreen {
public:
    void SetProgress(float p);
    void SetIcons(float p);
    void SetProgressBar(float p);
    void SetInstantProgress(float p) override;
    void SetSmoothProgress(float p) override;
    void SetToSceneLoader() override;
    void HideSmooth() override;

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
