/*
 * Declares the temple's version of the timed upgrade window. The base template receives the
 * temple's request, model and three upgrade signals, while the overrides supply the injected
 * services, the maxed look, the stat rows and the tip. The tip's two flags are shared by the click
 * handler, HideTip and Update.
 */
#pragma once

#include <vector>

#include "crafting/observatory/LostTempleModel.h"
#include "crafting/observatory/ReduceLostTempleUpgradeTimeSignal.h"
#include "crafting/observatory/SkipLostTempleUpgradeSignal.h"
#include "crafting/observatory/StartLostTempleUpgradeSignal.h"
#include "crafting/ui/ATimedUpgradeWindow.h"
#include "crafting/upgrades/LostTempleWindowRequest.h"

namespace campfire {

class AssetsConfig;
class InputService;
class LostTempleBenefitInfo;

// The lost temple: its level, the survivor stats the next level raises, its timed upgrade, and
// a tip that the next touch hides.
class LostTempleWindow
    : public ATimedUpgradeWindow<LostTempleWindowRequest, LostTempleModel, StartLostTempleUpgradeSignal, SkipLostTempleUpgradeSignal,
                                 ReduceLostTempleUpgradeTimeSignal> {
public:
    // Seconds for the tip to grow to full size or shrink to nothing.
    static constexpr float kTipTime = 0.15f;

    engine::SceneObject* _maxedHolder = nullptr;
    engine::Label* _progressBarMaxed = nullptr;
    // Matched to the level's upgrades by index, so the order here is the order on screen; null
    // entries are skipped.
    std::vector<LostTempleBenefitInfo*> _stats;
    engine::SceneObject* _tipObject = nullptr;

    bool HasTip() const { return _hasTip; }

protected:
    void InjectMore(engine::di::Injector& injector) override;
    void UninjectMore() override;
    void OnOpened() override;
    void ShowState(State state) override;
    void ShowRows(bool maxed) override;
    void OnInfoClicked() override;
    void Update() override;

private:
    void HideTip(bool instantly);

    InputService* _input = nullptr;
    const AssetsConfig* _assets = nullptr;
    // True from the info click until a hide begins, not until the shrink has finished.
    bool _hasTip = false;
    // True while the press seen when the tip opened is still held; a new touch hides the tip only
    // once this is false.
    bool _touch = false;
};

}  // namespace campfire
