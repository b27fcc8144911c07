#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class WindowsService;

// Done when a window of the named class opens: after its opening animation when asked, else as it starts.
class WaitForWindowOpenedStep : public ATutorialStep {
public:
    WaitForWindowOpenedStep(std::string windowType, bool waitForAnimation) : _windowType(std::move(windowType)), _waitForAnimation(waitForAnimation) {}
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void Dispose() override { _opened.Reset(); }

private:
    std::string _windowType;
    bool _waitForAnimation;
    WindowsService* _windows = nullptr;
    engine::Subscription _opened;
};

}  // namespace campfire
