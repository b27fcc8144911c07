/*
 * Declares a checker whose condition is a remembered signal value, not a state it can query.
 */
#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/Signal.h"
#include "ui/hiders/AUIHideChecker.h"

namespace campfire {

class ShowNavigationBarSignal;

// Follows the last value of the show-navigation-bar signal.
class UIHideNavigationBarChecker : public AUIHideChecker {
public:
    // Starts true, so the element shows until a signal says otherwise. The value outlives Dispose,
    // and a later Setup starts from it again.
    bool _needShow = true;

    void InjectChecker(engine::di::Injector& injector) override;
    void CheckConditions() override { SetHideState(_needShow); }

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    ShowNavigationBarSignal* _signal = nullptr;
    engine::Subscription _listener;
};

}  // namespace campfire
