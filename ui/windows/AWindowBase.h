#pragma once

#include <memory>

#include "engine/anim/Tween.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "ui/windows/AWindowRequest.h"
#include "ui/windows/eWindowType.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class WindowsService;

// The root of every window: its layer, its request, the show and hide steps the canvases run.
// Instances are made and kept by WindowsService, which sets the back-reference.
class AWindowBase : public engine::Component {
public:
    std::shared_ptr<AWindowRequest> RequestArgs;
    engine::Event<> CompleteShowEvent;
    engine::Event<> CompleteHideEvent;
    bool OpenedByRefresh = false;
    bool ClosedBeforeRefresh = false;
    // Closing it would lose what it holds (a looted piece): bulk closing on a return leaves it.
    bool HoldsLootedItem = false;

    virtual eWindowType WindowType() const = 0;
    virtual void SetArgs(std::shared_ptr<AWindowRequest> args) = 0;
    virtual void SetOpened(bool refresh) { OpenedByRefresh = refresh; }
    virtual void Close();
    virtual engine::anim::Tween ShowAnimation() { return {}; }
    virtual engine::anim::Tween HideAnimation() { return {}; }

    virtual void TriggerBeforeClose() {}
    virtual void TriggerAfterClose() {}
    // The opened and closed poses, at once.
    virtual void ResetToOpened() {}
    virtual void ResetToClosed() {}
    // Ends a running hide at once, its completion included.
    virtual void CompleteHide() {}
    // Stops a running show where it stands, without its completion.
    virtual void KillShow() {}

    // Fills the window's injected members each time it opens, and releases them when it closes.
    virtual void Inject(engine::di::Injector& /*injector*/) {}
    virtual void Uninject() {}

    WindowsService* Service() const { return _windowsService; }

protected:
    void OnDestroy() override;

private:
    friend class WindowsService;
    WindowsService* _windowsService = nullptr;
};

}  // namespace campfire
