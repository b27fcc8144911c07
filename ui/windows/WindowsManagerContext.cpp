/*
 * Builds the window service and its queue, links them to each other and binds both across
 * contexts.
 */
#include "ui/windows/WindowsManagerContext.h"

#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "ui/windows/WindowsQueueService.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

void WindowsManagerContext::MapBindings() { Models(); }

void WindowsManagerContext::Models() {
    // The queue takes the service by reference, so the service is made first and learns of the
    // queue through SetQueueService.
    auto windows = std::make_shared<WindowsService>(ContextObject().GetRuntime(), *this, &ContextObject());
    auto queue = std::make_shared<WindowsQueueService>(*windows);
    windows->SetQueueService(*queue);
    // The service keeps the queue alive: both go together.
    std::shared_ptr<void> both = std::make_shared<std::pair<std::shared_ptr<WindowsService>, std::shared_ptr<WindowsQueueService>>>(windows, queue);
    // Both bindings get the same pair as owner.
    Bind<WindowsService>().CrossContext().ToValue(*windows, both);
    Bind<WindowsQueueService>().CrossContext().ToValue(*queue, both);
}

}  // namespace campfire
