/*
 * Declares a tutorial step that holds a window class name and a subscription, which ends on the
 * match or in Dispose.
 */
#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class WindowsService;

// Done when a window of the named class closes.
class WaitForWindowClosedStep : public ATutorialStep {
public:
    explicit WaitForWindowClosedStep(std::string windowType) : _windowType(std::move(windowType)) {}
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void Dispose() override { _closed.Reset(); }

private:
    // Must be spelled as TypeName::Of gives it, or no window will match.
    std::string _windowType;
    WindowsService* _windows = nullptr;
    engine::Subscription _closed;
};

}  // namespace campfire
