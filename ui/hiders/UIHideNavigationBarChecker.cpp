/*
 * Copies each value of the navigation bar signal into the checker's flag. The listener exists only
 * between Setup and Dispose, so values sent outside that span are missed.
 */
#include "ui/hiders/UIHideNavigationBarChecker.h"

#include "engine/di/Injector.h"
#include "ui/navigation/ShowNavigationBarSignal.h"

namespace campfire {

void UIHideNavigationBarChecker::InjectChecker(engine::di::Injector& injector) { _signal = &injector.Get<ShowNavigationBarSignal>(); }

void UIHideNavigationBarChecker::Subscribe() {
    if (!_signal) return;
    _listener = _signal->AddListener([this](bool needShow) {
        // Stored before the check, because CheckConditions reads this field.
        _needShow = needShow;
        CheckConditions();
    });
}

void UIHideNavigationBarChecker::Unsubscribe() {
    _listener.Reset();
}

}  // namespace campfire
