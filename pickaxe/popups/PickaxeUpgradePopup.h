/*
 * Declares a popup window that is opened with a PickaxeUpgradePopupRequest. Its scene parts are
 * public pointers that start null, the services it reaches sit together in Context, and its
 * private state is one routine handle plus a group of subscriptions. It hooks into the window's
 * life through Inject, Uninject, OnOpened and OnBeforeClose.
 */
#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "engine/routines/Routine.h"
#include "pickaxe/popups/PickaxeUpgradePopupContext.h"
#include "pickaxe/popups/PickaxeUpgradePopupRequest.h"
#include "ui/windows/AWindowWithArgs.h"

namespace engine {
// Forward declarations are enough here because the header uses these types by pointer or
// reference; code that calls into them must include their full headers.
class ComponentFields;
class Label;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace campfire {

class RarityDropLine;
class UIButtonComponent;
class UIButtonVisualsRV;
class UIProgressBar;

// The pickaxe's workshop: the loot chances now and at the next level, the upgrade paid in gems,
// and a running upgrade shortened with speed-up tokens or a video.
class PickaxeUpgradePopup : public AWindowWithArgs<PickaxeUpgradePopupRequest> {
public:
    static void ReadFields(PickaxeUpgradePopup& c, const engine::ComponentFields& f);

    static constexpr float kStep = 0.25f;

    eWindowType WindowType() const override { return eWindowType::Popup; }
    void Inject(engine::di::Injector& injector) override;
    // Puts the struct back to its defaults, so each service pointer is null again; code that can
    // run later has to check before using one.
    void Uninject() override { Context = {}; }

    engine::Label* _header = nullptr;
    UIButtonComponent* _closeButton = nullptr;
    // The vector holds plain pointers, so clearing it destroys no line.
    std::vector<RarityDropLine*> _rarities;
    engine::RectTransform* _raritiesHolder = nullptr;
    float _raritiesSpacing = 0.f;
    engine::SceneObject* _progressHolder = nullptr;
    engine::Label* _timer = nullptr;
    UIProgressBar* _progressBar = nullptr;
    engine::SceneObject* _startHolder = nullptr;
    engine::Label* _oldLevel = nullptr;
    engine::Label* _newLevel = nullptr;
    engine::Label* _price = nullptr;
    UIButtonComponent* _startButton = nullptr;
    engine::SceneObject* _inProgressHolder = nullptr;
    UIButtonComponent* _rewardedSkipButton = nullptr;
    UIButtonVisualsRV* _rewardedVisuals = nullptr;
    engine::Label* _reduceBy = nullptr;
    engine::Label* _tokenPrice = nullptr;
    UIButtonComponent* _tokenSkipButton = nullptr;
    engine::SceneObject* _maxedHolder = nullptr;
    engine::Label* _maxLevel = nullptr;

    PickaxeUpgradePopupContext Context;

    void OnStartUpgrade();
    void OnTokenSkip();
    void OnRewardedSkip();
    bool ProgressRoutineRunning() const;

protected:
    void OnOpened() override;
    void OnBeforeClose() override;

private:
    void Refresh();
    void UpdateRarities();
    void UpdateProgress();
    void UpdateButtons();
    void UpdateRunningButtons();
    void Unsubscribe();
    engine::Routine ProgressRoutine();

    // Declared after Context, so on destruction the handle and the subscriptions go before it.
    engine::RoutineHandle _progress;
    engine::Subscription _close, _start, _tokens, _video, _upgrade, _currency, _rvStatus;
};

}  // namespace campfire
