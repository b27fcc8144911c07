/*
 * Listens for closing windows and finishes on the first one whose class name matches.
 */
#include "progression/tutorial/steps/WaitForWindowClosedStep.h"

#include <typeinfo>

#include "engine/di/Injector.h"
#include "ui/components/TypeName.h"
#include "ui/windows/AWindowBase.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

void WaitForWindowClosedStep::Inject(engine::di::Injector& injector) { _windows = injector.TryGet<WindowsService>(); }

void WaitForWindowClosedStep::Start() {
    if (!_windows) return;
    _closed = _windows->OnWindowClosed.Subscribe([this](AWindowBase& window) {
        // Compares the window's own run-time class, not AWindowBase, so a class derived from the
        // named one does not match.
        if (TypeName::Of(typeid(window)) != _windowType) return;
        _closed.Reset();
        FinishStep();
    });
}

}  // namespace campfire
