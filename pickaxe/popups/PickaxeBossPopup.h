/*
 * Holds the boss popup's scene references, its injected context and its running state. The
 * references are raw pointers filled by field name in ReadFields and may stay null. Opening takes
 * the boss stats and the subscriptions, a cooldown adds the routine, and closing stops the routine
 * and drops the subscriptions.
 */
#pragma once

#include "engine/core/Subscription.h"
#include "engine/math/Color.h"
#include "engine/routines/Routine.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/popups/PickaxeBossPopupContext.h"
#include "pickaxe/popups/PickaxeBossPopupRequest.h"
#include "ui/windows/AWindowWithArgs.h"

namespace engine {
class ComponentFields;
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class UIButtonComponent;
class UIButtonVisualsRV;
class UIProgressBar;

// The next boss of the expedition: its level, look and power, and either the fight button or,
// after a lost fight, the cooldown with its video skip.
class PickaxeBossPopup : public AWindowWithArgs<PickaxeBossPopupRequest> {
public:
    static void ReadFields(PickaxeBossPopup& c, const engine::ComponentFields& f);

    // Seconds between two passes of the cooldown routine; at four passes a second the timer text
    // trails a change of second by about 0.25 at most.
    static constexpr float kStep = 0.25f;

    eWindowType WindowType() const override { return eWindowType::Popup; }
    void Inject(engine::di::Injector& injector) override;
    void Uninject() override { Context = {}; }

    UIButtonComponent* _closeButton = nullptr;
    engine::Label* _bossLevel = nullptr;
    engine::Image* _bossIcon = nullptr;
    engine::Label* _bossPower = nullptr;
    // Colours the boss's power when the hero is at least as strong; _downgradeColor is for a
    // weaker hero.
    engine::Color _upgradeColor = engine::Color::White();
    engine::Color _downgradeColor = engine::Color::White();
    UIButtonComponent* _bossStatsButton = nullptr;
    engine::SceneObject* _fightState = nullptr;
    UIButtonComponent* _fightButton = nullptr;
    engine::SceneObject* _cooldownState = nullptr;
    engine::Label* _timer = nullptr;
    UIProgressBar* _cooldownProgress = nullptr;
    UIButtonComponent* _rewardedButton = nullptr;
    UIButtonVisualsRV* _rewardedVisuals = nullptr;
    engine::Label* _reduceBy = nullptr;

    PickaxeBossPopupContext Context;

    void OnFight();
    void OnRewardedSkip();
    void OnBossStats();
    bool CooldownRoutineRunning() const;

protected:
    void OnOpened() override;
    void OnBeforeClose() override;

private:
    void UpdateState();
    void UpdateRewardedButton();
    void Unsubscribe();
    engine::Routine CooldownRoutine();

    // Taken once on opening and handed to the stats window, not calculated again there.
    PickaxeModel::Stats _bossStats;
    // The last cooldown routine started; UpdateState stops it before it starts another.
    engine::RoutineHandle _cooldown;
    engine::Subscription _close, _fight, _skip, _stats, _currency, _rvStatus;
};

}  // namespace campfire
