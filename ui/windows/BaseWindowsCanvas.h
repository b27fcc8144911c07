#pragma once

#include <functional>

#include "engine/di/View.h"
#include "ui/windows/eWindowType.h"

namespace engine {
class SceneObject;
}

namespace campfire {

class AWindowBase;
class WindowsService;

// Draws one window layer: open windows sit under the active holder (the newest last, so on
// top), parked ones under the disabled holder. Registers itself with the window manager when it
// starts and leaves it when destroyed.
class BaseWindowsCanvas : public engine::di::View {
public:
    virtual eWindowType WindowType() const = 0;
    virtual void ShowWindow(AWindowBase& window, std::function<void()> onCompleteShow);
    virtual void HideWindow(AWindowBase& window, std::function<void()> onCompleteHide);
    virtual void CheckAfterClose() {}
    virtual void OnClickShading() {}
    void MoveToDisabled(AWindowBase& window);

    engine::SceneObject* ActiveHolder() const;
    engine::SceneObject* DisabledHolder() const;

    engine::SceneObject* _activeWindows = nullptr;
    engine::SceneObject* _disabledWindows = nullptr;

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

    WindowsService* _windowsService = nullptr;
};

}  // namespace campfire
