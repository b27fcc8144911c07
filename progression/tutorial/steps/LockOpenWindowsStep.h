#pragma once

#include <string>
#include <vector>

#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class WindowsService;

// Lets only the named windows open, or every window again.
class LockOpenWindowsStep : public ATutorialStep {
public:
    LockOpenWindowsStep(bool needLock, std::vector<std::string> allowedToOpen) : _needLock(needLock), _allowedToOpen(std::move(allowedToOpen)) {}
    void Inject(engine::di::Injector& injector) override;
    void Start() override;

private:
    bool _needLock;
    std::vector<std::string> _allowedToOpen;
    WindowsService* _windows = nullptr;
};

}  // namespace campfire
