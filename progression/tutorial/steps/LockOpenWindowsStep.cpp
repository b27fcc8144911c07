/*
 * Limits window opening to the allowed names or lifts that limit, then finishes; the list is used
 * only when locking.
 */
#include "progression/tutorial/steps/LockOpenWindowsStep.h"

#include "engine/di/Injector.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

void LockOpenWindowsStep::Inject(engine::di::Injector& injector) { _windows = injector.TryGet<WindowsService>(); }

void LockOpenWindowsStep::Start() {
    if (_windows) {
        if (_needLock) _windows->LockWindowsOpening(_allowedToOpen);
        else _windows->UnlockWindowsOpening();
    }
    FinishStep();
}

}  // namespace campfire
