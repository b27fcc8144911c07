/*
 * Sets the group's alpha to 1 or 0 each time the signal fires; the object itself stays active, so
 * its components keep running.
 */
#include "progression/missions/ui/MissionsCanvas.h"

#include "engine/di/Injector.h"
#include "engine/ui/CanvasGroup.h"
#include "progression/missions/ShowMissionPanelSignal.h"

namespace campfire {

void MissionsCanvas::Inject(engine::di::Injector& injector) {
    if (auto* signal = injector.TryGet<ShowMissionPanelSignal>())
        _shown = signal->AddListener([this](bool show) {
            if (_canvasGroup) _canvasGroup->alpha = show ? 1.f : 0.f;
        });
}

}  // namespace campfire
