/*
 * Passes a window's close and destruction on to its service, when it has one.
 */
#include "ui/windows/AWindowBase.h"

#include "ui/windows/WindowsService.h"

namespace campfire {

void AWindowBase::Close() {
    if (_windowsService) _windowsService->CloseWindow(*this);
}

void AWindowBase::OnDestroy() {
    if (_windowsService) _windowsService->Forget(*this);
    _windowsService = nullptr;
}

}  // namespace campfire
