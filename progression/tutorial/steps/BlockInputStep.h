/*
 * One step type serves both directions, so scripts use it in pairs, true and later false.
 */
#pragma once

#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class UiOverlayInputBlockerController;

// Blocks or frees the player's touches.
class BlockInputStep : public ATutorialStep {
public:
    explicit BlockInputStep(bool needBlock) : _needBlock(needBlock) {}
    void Inject(engine::di::Injector& injector) override;
    void Start() override;

private:
    bool _needBlock;
    // Null if no blocker is registered; Start then just finishes.
    UiOverlayInputBlockerController* _blocker = nullptr;
};

}  // namespace campfire
