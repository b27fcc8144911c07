#pragma once

#include "engine/core/Subscription.h"
#include "ui/components/BaseObjectView.h"

namespace engine {
class CanvasGroup;
class ComponentFields;
}  // namespace engine

namespace campfire {

class MapSlimesModel;

// The goop over the whole screen while the campfire is frozen.
class SlimesOverlayCanvas : public BaseObjectView {
public:
    static void ReadFields(SlimesOverlayCanvas& c, const engine::ComponentFields& f);

    static constexpr float kFadeTime = 0.25f;

    engine::CanvasGroup* _slimesGoopGroup = nullptr;

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    MapSlimesModel* _slimes = nullptr;
    engine::Subscription _debuff;
};

}  // namespace campfire
