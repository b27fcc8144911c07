#pragma once

#include "engine/core/Subscription.h"
#include "engine/math/Color.h"
#include "engine/routines/Routine.h"
#include "pickaxe/PickaxeModel.h"
#include "ui/components/BaseObjectView.h"

namespace engine {
class ComponentFields;
class Label;
class SceneObject;
namespace anim {
class Animator;
}
}  // namespace engine

namespace campfire {

class UIButtonComponent;
class WindowsService;

// The expedition HUD's next-boss button: shown while the hero idles and a boss is left, with the
// boss's power in the colour of how the hero compares; its icon beckons when the hero is ready.
class PickaxeHUDBoss : public BaseObjectView {
public:
    static constexpr float kIconFirst = 2.f;
    static constexpr float kIconPause = 2.f;
    static constexpr const char* kIconTrigger = "Play";

    engine::SceneObject* _holder = nullptr;
    UIButtonComponent* _button = nullptr;
    engine::anim::Animator* _iconAnimator = nullptr;
    engine::Label* _power = nullptr;
    engine::Color _upgradeColor = engine::Color::White();
    engine::Color _downgradeColor = engine::Color::White();

    void ReadFields(const engine::ComponentFields& fields);

    bool IsShown() const { return _shown; }
    bool IsIconAnimating() const { return _animating; }
    // Icon beckons so far (the animator may be absent in a headless game).
    int IconTriggers() const { return _iconTriggers; }
    void OnClick();

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();
    void UpdateBossData();
    void StopIconAnimation();
    engine::Routine IconAnimation();

    PickaxeModel* _pickaxe = nullptr;
    WindowsService* _windows = nullptr;
    PickaxeModel::Stats _bossStats;
    bool _shown = false;
    bool _animating = false;
    int _iconTriggers = 0;
    engine::RoutineHandle _iconRoutine;
    engine::Subscription _mode;
    engine::Subscription _equipment;
    engine::Subscription _click;
};

}  // namespace campfire
