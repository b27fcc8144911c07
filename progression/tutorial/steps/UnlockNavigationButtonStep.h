/*
 * Declares a tutorial step that is given its tab type at construction and passes it on through a
 * signal.
 */
#pragma once

#include "ui/navigation/eNavigationBarItemType.h"
#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class UnlockNavigationBarButtonSignal;

// Unlocks one tab of the navigation bar.
class UnlockNavigationButtonStep : public ATutorialStep {
public:
    explicit UnlockNavigationButtonStep(eNavigationBarItemType type) : _type(type) {}
    void Inject(engine::di::Injector& injector) override;
    void Start() override;

private:
    eNavigationBarItemType _type;
    // The step knows only the signal, not the bar that shows the tab.
    UnlockNavigationBarButtonSignal* _signal = nullptr;
};

}  // namespace campfire
