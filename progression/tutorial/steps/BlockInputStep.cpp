/*
 * Switches the shared input blocker and finishes at once; the block outlasts the step, so a script
 * needs a later step to lift it.
 */
#include "progression/tutorial/steps/BlockInputStep.h"

#include "core/overlays/UiOverlayInputBlockerController.h"
#include "engine/di/Injector.h"

namespace campfire {

void BlockInputStep::Inject(engine::di::Injector& injector) { _blocker = injector.TryGet<UiOverlayInputBlockerController>(); }

void BlockInputStep::Start() {
    if (_blocker) {
        if (_needBlock) _blocker->Block();
        else _blocker->Unblock();
    }
    FinishStep();
}

}  // namespace campfire
