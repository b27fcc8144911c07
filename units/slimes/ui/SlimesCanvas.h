#pragma once

#include "engine/core/Subscription.h"
#include "ui/components/BaseObjectView.h"

namespace engine {
class CanvasGroup;
class ComponentFields;
}  // namespace engine

namespace campfire {

class IPickaxeActivity;

// The slimes button's own canvas, off while the pickaxe expedition is shown.
class SlimesCanvas : public BaseObjectView {
public:
    static void ReadFields(SlimesCanvas& c, const engine::ComponentFields& f);

    // The group of everything on it: a canvas of its own would nest in the HUD's.
    engine::CanvasGroup* _canvas = nullptr;

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh(bool pickaxeActive);

    IPickaxeActivity* _pickaxe = nullptr;
    engine::Subscription _activity;
};

}  // namespace campfire
