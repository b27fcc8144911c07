#include "core/input/InputServiceContext.h"

#include "core/input/BackButtonPressedSignal.h"
#include "core/input/InputService.h"
#include "core/input/ScreenTapController.h"

namespace campfire {

void InputServiceContext::MapBindings() {
    // One module per process, whichever scene loads it first.
    if (Has<InputService>()) return;
    Bind<InputService>().CrossContext().ToNewSceneObject();
    Bind<BackButtonPressedSignal>().CrossContext().ToSingleton();
    Bind<ScreenTapController>().CrossContext().ToChildOfContext();
}

void InputServiceContext::Launch() { Get<InputService>(); }

}  // namespace campfire
