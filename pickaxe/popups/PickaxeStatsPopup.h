#pragma once

#include <string_view>
#include <vector>

#include "config/eUnitStats.h"
#include "engine/core/Subscription.h"
#include "pickaxe/popups/PickaxeStatsPopupContext.h"
#include "pickaxe/popups/PickaxeStatsPopupRequest.h"
#include "ui/windows/AWindowWithArgs.h"

namespace engine {
class ComponentFields;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class StatInfoLine;
class UIButtonComponent;

// The combat stats of the hero or of the boss, each with a tip that pops up at its info button
// and stays until the next new touch.
class PickaxeStatsPopup : public AWindowWithArgs<PickaxeStatsPopupRequest> {
public:
    static void ReadFields(PickaxeStatsPopup& c, const engine::ComponentFields& f);

    static constexpr float kTipDuration = 0.15f;

    // The stat's tip; empty for a stat without one.
    static std::string_view GetStatTip(eUnitStats stat);

    eWindowType WindowType() const override { return eWindowType::Popup; }
    void Inject(engine::di::Injector& injector) override;
    void Uninject() override { Context = {}; }

    UIButtonComponent* _closeButton = nullptr;
    engine::Label* _header = nullptr;
    std::vector<StatInfoLine*> _stats;
    engine::SceneObject* _tip = nullptr;
    engine::Label* _tipText = nullptr;

    PickaxeStatsPopupContext Context;

    bool IsTipShown() const { return _tipShown; }
    void ShowTip(StatInfoLine& line);

protected:
    void OnOpened() override;
    void OnBeforeClose() override;
    void Update() override;

private:
    void HideTip();

    bool _tipShown = false;
    bool _touchHeld = false;
    engine::Subscription _close;
};

}  // namespace campfire
