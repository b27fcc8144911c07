#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/View.h"

namespace engine {
class CanvasGroup;
}

namespace campfire {

// The missions area: shown on the island, hidden during the expedition.
class MissionsCanvas : public engine::di::View {
public:
    engine::CanvasGroup* _canvasGroup = nullptr;

protected:
    void Inject(engine::di::Injector& injector) override;
    void OnDestroy() override { _shown.Reset(); }

private:
    engine::Subscription _shown;
};

}  // namespace campfire
