/*
 * Shows the temple's upgrade rows and runs a small tip that opens from the info button and closes
 * on a later touch. ShowRows pairs the model's upgrades for the current level with the row widgets
 * by position. OnInfoClicked opens the tip, and Update polls the input service while it is up to
 * decide when HideTip should shrink it. The injected pointers are dropped in UninjectMore, after
 * which Update returns at once.
 */
#include "crafting/ui/LostTempleWindow.h"

#include "config/AssetsConfig.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/input/InputService.h"
#include "crafting/ui/LostTempleBenefitInfo.h"
#include "engine/scene/Transform.h"

namespace campfire {

void LostTempleWindow::InjectMore(engine::di::Injector& in) {
    _input = &in.Get<InputService>();
    _assets = in.Get<ConfigsProviderService>().Get<AssetsConfig>();
}

void LostTempleWindow::UninjectMore() {
    _input = nullptr;
    _assets = nullptr;
}

void LostTempleWindow::OnOpened() {
    // A tip left over from an earlier showing is removed without animation before the base class
    // opens the window.
    HideTip(true);
    ATimedUpgradeWindow::OnOpened();
}

void LostTempleWindow::ShowState(State state) {
    if (_maxedHolder) _maxedHolder->SetActive(state == State::Maxed);
    if (_progressBarMaxed) _progressBarMaxed->Object().SetActive(state == State::Maxed);
}

void LostTempleWindow::ShowRows(bool maxed) {
    const auto entries = _model->GetUpgradesForLevel(_model->Level());
    for (std::size_t i = 0; i < _stats.size(); ++i) {
        auto* row = _stats[i];
        if (!row) continue;
        // Rows beyond the last upgrade are hidden; upgrades beyond the last row are not shown.
        row->Object().SetActive(i < entries.size());
        if (i < entries.size()) row->Init(entries[i], maxed, _assets);
    }
}

void LostTempleWindow::OnInfoClicked() {
    Tap();
    if (!_tipObject) return;
    _hasTip = true;
    // Remembers whether the press that opened the tip is still down, so that Update does not take
    // it for the touch that closes it.
    _touch = _input && _input->ScreenCurrentlyTouched();
    auto& tweens = GetRuntime().Tweens();
    // A grow or shrink still running on this transform would compete with the new one for the same
    // scale.
    tweens.Kill(&_tipObject->GetTransform());
    _tipObject->SetActive(true);
    _tipObject->GetTransform().SetLocalScale({0.f, 0.f, 0.f});
    tweens.Scale(_tipObject->GetTransform(), 1.f, kTipTime);
}

void LostTempleWindow::HideTip(bool instantly) {
    // Cleared before the shrink ends, so Update asks for the hide only once per tip.
    _hasTip = false;
    if (!_tipObject) return;
    auto& tweens = GetRuntime().Tweens();
    tweens.Kill(&_tipObject->GetTransform());
    if (instantly) {
        _tipObject->SetActive(false);
        _tipObject->GetTransform().SetLocalScale({0.f, 0.f, 0.f});
        return;
    }
    tweens.Scale(_tipObject->GetTransform(), 0.f, kTipTime);
}

void LostTempleWindow::Update() {
    if (!_model || !_input || !_hasTip) return;
    const bool touched = _input->ScreenCurrentlyTouched();
    // The opening press must end before a touch counts: held, _touch stays true and nothing
    // happens; released, it turns false; the next press finds it false and hides the tip.
    if (!touched) _touch = false;
    else if (!_touch) HideTip(false);
}

}  // namespace campfire
