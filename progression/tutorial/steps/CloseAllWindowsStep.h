#pragma once

#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class WindowsService;

// Closes every open window, animated.
class CloseAllWindowsStep : public ATutorialStep {
public:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;

private:
    WindowsService* _windows = nullptr;
};

}  // namespace campfire
