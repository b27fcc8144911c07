/*
 * Declares a step that asks for the HUD change by signal, without touching the HUD itself.
 */
#pragma once

#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class ShowGameplayUISignal;

// Shows or hides the gameplay HUD.
class ShowGameUIStep : public ATutorialStep {
public:
    ShowGameUIStep(bool needShow, bool immediate) : _needShow(needShow), _immediate(immediate) {}
    void Inject(engine::di::Injector& injector) override;
    void Start() override;

private:
    bool _needShow, _immediate;
    // May be null after Inject; Start then only finishes.
    ShowGameplayUISignal* _signal = nullptr;
};

}  // namespace campfire
