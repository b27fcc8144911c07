#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "ui/hiders/AUIHideChecker.h"

namespace campfire {

class WindowsService;

// Hides while any open window's class is missing from the whitelist.
class UIHideOnOpenedWindowsChecker : public AUIHideChecker {
public:
    std::vector<std::string> _whitelist;

    void InjectChecker(engine::di::Injector& injector) override;
    void CheckConditions() override;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    WindowsService* _windows = nullptr;
    engine::Subscription _opening, _closed;
};

}  // namespace campfire
