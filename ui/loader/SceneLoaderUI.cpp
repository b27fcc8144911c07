/*
 * Drives the loading screen: progress goes to the label, the bar and the running icons, and the
 * screen fades out when loading is done. SetProgress is the common path, called directly for a
 * jump and once per frame by the Smooth routine. It records the value shown, from which the next
 * smooth run starts. Progress and fade each keep their own routine handle, so one can be restarted
 * without stopping the other.
 */
#include "ui/loader/SceneLoaderUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/UIProgressBar.h"

#ifndef CAMPFIRE_VERSION
// Used only when the build does not define a version itself.
#define CAMPFIRE_VERSION "0.1.0"
#endif

namespace campfire {

namespace {
// Both times are in seconds; the lag is in the units of the icons' anchored positions.
constexpr float kSmoothTime = 0.15f;
constexpr float kFadeTime = 0.5f;
constexpr float kDinoLag = 132.3f;
}  // namespace

void SceneLoaderUI::OnEnable() {
    if (_loaderHolder) _loaderHolder->SetActive(true);
    if (_version) _version->text = std::string("v") + CAMPFIRE_VERSION;
    _currentProgress = 0.f;
    // Keeps this object alive when the next scene replaces the one it was loaded with.
    GetRuntime().Scenes().DontDestroyOnLoad(Object());
    SetProgress(0.05f);
}

void SceneLoaderUI::SetProgress(float p) {
    p = std::clamp(p, 0.f, 1.f);
    // The cast cuts the fraction off, so 0.999 still reads 99% and 100% appears only at the very
    // end.
    if (_progressValue) _progressValue->text = std::to_string(static_cast<int>(p * 100.f)) + "%";
    if (_progressBar) _progressBar->SetProgress(p);
    SetIcons(p);
    _currentProgress = p;
}

void SceneLoaderUI::SetIcons(float p) {
    if (!_iconsHolder) return;
    const float w = _iconsHolder->WorldRect().w;
    if (_humanIcon) _humanIcon->anchoredPosition = {w * p, 0.f};
    // With a holder 1000 wide and p at 0.5, the human stands at 500 and the dino at 367.7. Near
    // the start the dino's position is negative, left of the human's starting point.
    if (_dinoIcon) _dinoIcon->anchoredPosition = {w * p - kDinoLag, 0.f};
}

void SceneLoaderUI::SetProgressBar(float p) {
    // Moves the bar alone: the label, the icons and the value a smooth run starts from stay as
    // they were.
    if (_progressBar) _progressBar->SetProgress(p);
}

void SceneLoaderUI::SetInstantProgress(float p) {
    if (_loaderHolderGroup) _loaderHolderGroup->Object().SetActive(true);
    SetProgress(p);
}

void SceneLoaderUI::SetSmoothProgress(float p) {
    if (_loaderHolderGroup) _loaderHolderGroup->Object().SetActive(true);
    // Two runs at once would overwrite each other's progress every frame.
    StopRoutine(_progressRoutine);
    _progressRoutine = StartRoutine(Smooth(p));
}

void SceneLoaderUI::SetToSceneLoader() {
    // Undoes what FadeOut leaves behind, a zero alpha and an inactive holder.
    if (_loaderHolderGroup) _loaderHolderGroup->alpha = 1.f;
    if (_loaderHolder) _loaderHolder->SetActive(true);
    if (_progressGroup) _progressGroup->SetActive(false);
}

void SceneLoaderUI::HideSmooth() {
    StopRoutine(_fadeRoutine);
    _fadeRoutine = StartRoutine(FadeOut());
}

// Both routines take their first step in the frame they are started in (the routine's first
// step runs inside StartRoutine), then one step per frame.
engine::Routine SceneLoaderUI::Smooth(float target) {
    const float start = _currentProgress;
    float t = 0.f;
    while (true) {
        t += GetRuntime().Time().DeltaTime();
        // Going from 0.2 to 0.8, the screen shows 0.5 after 0.075 s, half the smoothing time.
        SetProgress(start + std::clamp(t / kSmoothTime, 0.f, 1.f) * (target - start));
        if (t >= kSmoothTime) {
            // Sets the target itself, since the interpolated sum can miss it by a rounding error.
            SetProgress(target);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine SceneLoaderUI::FadeOut() {
    float t = 0.f;
    while (true) {
        t += GetRuntime().Time().DeltaTime();
        // Linear ease.
        if (_loaderHolderGroup) _loaderHolderGroup->alpha = 1.f - std::clamp(t / kFadeTime, 0.f, 1.f);
        if (t >= kFadeTime) {
            if (_loaderHolderGroup) _loaderHolderGroup->alpha = 0.f;
            if (_loaderHolder) _loaderHolder->SetActive(false);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace campfire
