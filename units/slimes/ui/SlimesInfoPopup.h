/*
 * Declares the slimes popup: its scene references, the services in Context, and the wave numbers
 * it takes from the model when it opens. The public update methods redraw from the model's present
 * state, while the private routine and subscriptions live from opening to closing.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "config/MapDataSlimesGenerationJson.h"
#include "engine/core/Subscription.h"
#include "engine/routines/RoutineScheduler.h"
#include "ui/windows/AWindowWithArgs.h"
#include "units/slimes/ui/SlimesInfoPopupContext.h"
#include "units/slimes/ui/SlimesInfoPopupRequest.h"

namespace engine {
class ComponentFields;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class SlimesProgressNode;
class UIButtonComponent;
class UIButtonVisualsRV;
class UIProgressBar;

// Where the player starts the next slime wave, watches the cooldown, shortens it with a video
// and sees how far the chest of the cycle is.
class SlimesInfoPopup : public AWindowWithArgs<SlimesInfoPopupRequest> {
public:
    static void ReadFields(SlimesInfoPopup& c, const engine::ComponentFields& f);

    // Seconds between two looks at the cooldown, and also the length of each bar tween.
    static constexpr float kStep = 0.25f;

    eWindowType WindowType() const override { return eWindowType::Popup; }
    void Inject(engine::di::Injector& injector) override;
    void Uninject() override;

    UIButtonComponent* _closeButton = nullptr;
    UIButtonComponent* _startButton = nullptr;
    UIButtonComponent* _skipRV = nullptr;
    UIButtonVisualsRV* _skipRVVisuals = nullptr;
    // UpdateButtons shows this one or _reduceTimeState, not both.
    engine::SceneObject* _startAttackState = nullptr;
    engine::SceneObject* _reduceTimeState = nullptr;
    UIProgressBar* _cooldownProgress = nullptr;
    engine::Label* _cooldownTimeLeft = nullptr;
    engine::Label* _reduceTimBy = nullptr;
    engine::Label* _waveName = nullptr;
    engine::Label* _rewardInfoLabel = nullptr;
    // In cycle order, the first wave at index 0. Null entries are skipped but still take up their
    // index.
    std::vector<SlimesProgressNode*> _progressNodes;

    // The pointers are borrowed: Inject fills them and Uninject clears them without deleting
    // anything.
    SlimesInfoPopupContext Context;

    void OnStartAttack();
    void OnReduceTime();
    void UpdateState();
    void UpdateButtons();
    void UpdateRvButton();
    // Waves finished in the chest cycle of the wave.
    static int WavesDoneInCycle(int waveIdx, int cycle) { return cycle > 0 ? (waveIdx - 1) % cycle : 0; }
    bool CooldownRoutineRunning() const;

protected:
    void OnOpened() override;
    void OnBeforeClose() override;

private:
    engine::Routine CooldownRoutine();
    void Unsubscribe();

    SlimeWaveInfo _waveInfo;
    // Waves count from 1, which is why WavesDoneInCycle subtracts one: in a cycle of 5, wave 5
    // gives 4 done and wave 6 starts again at 0.
    int _waveIdx = 1;
    int _waveRewradTarget = 5;
    int _waveRewradCurrent = 0;
    // Refers to one routine at a time, as UpdateState stops the old one before it stores another.
    engine::RoutineHandle _cooldown;
    // Their handlers capture this, so Unsubscribe has to drop them when the window closes.
    engine::Subscription _close, _start, _skip, _currency;
};

}  // namespace campfire
