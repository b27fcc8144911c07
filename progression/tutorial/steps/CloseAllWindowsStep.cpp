/*
 * Asks the windows service to close everything and finishes right after the call; without the
 * service it only finishes.
 */
#include "progression/tutorial/steps/CloseAllWindowsStep.h"

#include "engine/di/Injector.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

void CloseAllWindowsStep::Inject(engine::di::Injector& injector) { _windows = injector.TryGet<WindowsService>(); }

void CloseAllWindowsStep::Start() {
    if (_windows) _windows->CloseAllWindows(false);
    FinishStep();
}

}  // namespace campfire
