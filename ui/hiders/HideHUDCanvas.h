/*
 * Holds the canvas list, the tutorial exceptions and the subscriptions of the HUD switch. The two
 * lists are filled from the template.
 */
#pragma once

#include "engine/core/Subscription.h"
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Signal.h"
#include "engine/di/View.h"
#include "base/enums/eTutorials.h"

namespace engine {
class CanvasGroup;
}

namespace campfire {

class ITutorialProgress;
class ShowHUDItemsSignal;

// Hides the HUD canvases while a tutorial runs (but for the exceptions) and on request.
class HideHUDCanvas : public engine::di::View {
public:
    std::vector<engine::CanvasGroup*> _hudCanvases;
    // Tutorials listed here neither hide the canvases on start nor show them on completion; when
    // empty, every tutorial does both.
    std::vector<eTutorials> tutorialExceptions;

    void ShowHUDItems(bool show);
    void OnTutorialStarted(eTutorials type);
    void OnTutorialCompleted(eTutorials type);

protected:
    void Inject(engine::di::Injector& injector) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsException(eTutorials type) const;
    ShowHUDItemsSignal* _signal = nullptr;
    ITutorialProgress* _tutorials = nullptr;
    // Tokens are held only while enabled; an active one also marks that its source is already
    // subscribed.
    engine::Subscription _listener;
    engine::Subscription _started, _completed;
};

}  // namespace campfire
