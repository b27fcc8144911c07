/*
 * Derives one of three states from the model and redraws the window from it. UpdateView is the
 * central step: it runs on opening, on the model's status event and when the timer routine sees
 * the upgrade end. Currency events refresh just the buttons they affect. Inject has to run before
 * the window opens, since OnOpened subscribes to the model and the storage without testing them;
 * OnBeforeClose undoes what OnOpened started.
 */
#pragma once

#include <cmath>
#include <string>

#include "base/format/TextFormatterExtensions.h"
#include "core/audio/AudioService.h"
#include "core/rewarded/IRewardedTimeSkips.h"
#include "crafting/ui/CraftingShopLink.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/Subscription.h"
#include "engine/di/Injector.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/buttons/UIButtonVisualsRV.h"
#include "ui/tweens/TweenExtensions.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/windows/AWindowWithArgs.h"
#include "ui/windows/WindowsService.h"
#include "world/storage/StorageModel.h"

namespace campfire {

// The twin screens of the buildings that rise one level per timed upgrade (the observatory and
// the lost temple): the level and what the next one brings, and by state the coin upgrade
// button, the running timer with its token and video shortcuts, or the maxed-out panel. They
// read the model and dispatch the building's signals; the commands check and pay.
template <class TRequest, class TModel, class TStart, class TSkip, class TReduce>
class ATimedUpgradeWindow : public AWindowWithArgs<TRequest> {
public:
    enum class State { Ready, InProgress, Maxed };
    // Serves as both the polling interval and the length of the bar's tween, so one movement ends
    // about when the next begins.
    static constexpr float kTimerStep = 0.25f;

    eWindowType WindowType() const override { return eWindowType::Window; }

    // The widgets may be null: this class tests each one before use, so a layout can leave some
    // out.
    UIButtonComponent* _closeButton = nullptr;
    UIButtonComponent* _closeBg = nullptr;
    UIButtonComponent* _infoButton = nullptr;
    UIProgressBar* _progressBar = nullptr;
    engine::Label* _progressTimer = nullptr;
    engine::SceneObject* _toUpgradeHolder = nullptr;
    UIButtonComponent* _upgradeButton = nullptr;
    engine::Label* _upgradePrice = nullptr;
    engine::Label* _upradeLevelCurrent = nullptr;
    engine::Label* _upradeLevelNext = nullptr;
    engine::SceneObject* _upgradeProgressHolder = nullptr;
    UIButtonComponent* _skipRV = nullptr;
    UIButtonVisualsRV* _skipRVVisuals = nullptr;
    engine::Label* _reduceTimBy = nullptr;
    engine::Label* _maxLevel = nullptr;
    UIButtonComponent* _skipTokens = nullptr;
    engine::Label* _tokensPrice = nullptr;

    void Inject(engine::di::Injector& in) override {
        _model = &in.Get<TModel>();
        _storage = &in.Get<StorageModel>();
        _rewarded = &in.Get<IRewardedTimeSkips>();
        _windows = &in.Get<WindowsService>();
        _audio = &in.Get<AudioService>();
        _start = &in.Get<TStart>();
        _skip = &in.Get<TSkip>();
        _reduce = &in.Get<TReduce>();
        // Comes last, so a derived window finds the model and services already set.
        InjectMore(in);
    }
    // The click handlers test these pointers, so a click that arrives after this does nothing.
    // UninjectMore runs when they are already null.
    void Uninject() override {
        _model = nullptr;
        _storage = nullptr;
        _rewarded = nullptr;
        _windows = nullptr;
        _audio = nullptr;
        _start = nullptr;
        _skip = nullptr;
        _reduce = nullptr;
        UninjectMore();
    }

    State ShownState() const { return _state; }
    // The level labels hold the bare number; the window's caption says what it counts.
    static std::string LevelText(int level) { return std::to_string(level); }

    void OnUpgradeClicked() {
        Tap();
        if (_start) _start->Dispatch();
    }
    // Prices the skip by the time left at the click, which may be lower than the label shows. With
    // too few tokens it opens the shop offer instead of dispatching.
    void OnTokenSkipClicked() {
        if (!_model || !_rewarded || !_storage) return;
        const int required = _rewarded->GetRequiredTokensForSkipTime(_model->UpgradeTimeLeft());
        if (_storage->CanTake(eStorageItem::SpeedUpToken, required)) {
            Tap();
            if (_skip) _skip->Dispatch();
            return;
        }
        CraftingShopLink::OpenSpeedUpTokenOffer(_windows);
    }
    void OnVideoClicked() {
        Tap();
        if (_reduce) _reduce->Dispatch();
    }

protected:
    virtual void InjectMore(engine::di::Injector&) {}
    virtual void UninjectMore() {}
    // Called on each redraw after the common holders are switched and before ShowRows.
    virtual void ShowState(State state) = 0;
    virtual void ShowRows(bool maxed) = 0;
    virtual void OnInfoClicked() = 0;
    virtual void CloseMore() {}

    void OnOpened() override {
        // Sets _state before the subscriptions exist, because the currency handler decides by it.
        UpdateView();
        // Skips buttons the layout does not have. The subscriptions are kept in _subs, which
        // OnBeforeClose clears.
        auto bind = [this](UIButtonComponent* button, auto handler) {
            if (button) _subs.push_back(button->OnClicked.Subscribe(handler));
        };
        bind(_closeButton, [this] { this->Close(); });
        bind(_closeBg, [this] { this->Close(); });
        bind(_infoButton, [this] { OnInfoClicked(); });
        bind(_upgradeButton, [this] { OnUpgradeClicked(); });
        bind(_skipTokens, [this] { OnTokenSkipClicked(); });
        bind(_skipRV, [this] { OnVideoClicked(); });
        _subs.push_back(_model->OnUpgradeStatusUpdate.Subscribe([this] { UpdateView(); }));
        _subs.push_back(_storage->OnCurrencyUpdated.Subscribe([this](eStorageItem item) { OnCurrencyUpdate(item); }));
    }
    // Stops the timer and drops the subscriptions first, so neither can redraw the window while
    // CloseMore takes it down.
    void OnBeforeClose() override {
        this->StopRoutine(_timer);
        _subs.clear();
        CloseMore();
    }

    void UpdateView() {
        // Redraws can follow one another while an upgrade runs. Stopping the former routine keeps
        // two of them from driving the same bar.
        this->StopRoutine(_timer);
        if (!_model) return;
        // A running upgrade is tested first, so its timer is shown whatever IsMaxed says.
        _state = _model->IsUpgradeInProgress() ? State::InProgress : (_model->IsMaxed() ? State::Maxed : State::Ready);
        if (_upgradeProgressHolder) _upgradeProgressHolder->SetActive(_state == State::InProgress);
        if (_progressBar) _progressBar->Object().SetActive(_state == State::InProgress);
        if (_toUpgradeHolder) _toUpgradeHolder->SetActive(_state == State::Ready);
        if (_state == State::Maxed && _maxLevel) _maxLevel->text = LevelText(_model->Level());
        ShowState(_state);
        if (_state == State::InProgress) _timer = this->StartRoutine([this] { return TimerRoutine(); });
        ShowRows(_state == State::Maxed);
        UpdateButtons();
    }

    void UpdateButtons() {
        if (_state == State::Maxed) return;
        if (_state == State::InProgress) {
            SetupSkipButtons();
            UpdateSkipButtons();
            return;
        }
        UpdateUpgradeButton();
    }

    // Used in the Ready state, where a next level exists: at level 3 the labels read 3 and 4, and
    // the cost is looked up by the current level, 3.
    void UpdateUpgradeButton() {
        const int level = _model->Level();
        const double cost = _model->GetUpgradeCost(level);
        if (_upradeLevelCurrent) _upradeLevelCurrent->text = LevelText(level);
        if (_upradeLevelNext) _upradeLevelNext->text = LevelText(level + 1);
        if (_upgradePrice) _upgradePrice->text = TextFormatterExtensions::exToIdleFormat(cost, 1, 1);
        if (_upgradeButton) _upgradeButton->SetInteractivity(_storage->CanTake(eStorageItem::Soft, cost));
    }

    // The video's reduction comes from the full upgrade time, not the time left, so it stays the
    // same while the timer runs. That is why the timer routine does not call this.
    void SetupSkipButtons() {
        const float off = _rewarded->GetSkipTimeByRV(_model->GetUpgradeTime(_model->Level()));
        if (_reduceTimBy) _reduceTimBy->text = "-" + TextFormatterExtensions::exToHumanTimeFormat(off);
        if (_skipRVVisuals) _skipRVVisuals->SetAvailableTicket(_rewarded->CanUseAdTicket());
    }

    void UpdateSkipButtons() {
        if (_skipRV) _skipRV->SetInteractivity(_rewarded->IsRewardedReady());
        // Stays clickable without enough tokens, because the click then leads to the shop offer.
        if (_skipTokens) _skipTokens->SetInteractivity(true);
        // The price follows the time left, so the timer routine refreshes it as the seconds pass.
        if (_tokensPrice)
            _tokensPrice->text = TextFormatterExtensions::exToIdleFormat(
                static_cast<double>(_rewarded->GetRequiredTokensForSkipTime(_model->UpgradeTimeLeft())), 1, 1);
    }

    // Coins matter in the Ready state, tickets and tokens during an upgrade; other changes are
    // ignored.
    void OnCurrencyUpdate(eStorageItem item) {
        if (!_model || _state == State::Maxed) return;
        if (item == eStorageItem::Soft && _state == State::Ready) UpdateUpgradeButton();
        if (_state != State::InProgress) return;
        if (item == eStorageItem::AdTicket) SetupSkipButtons();
        if (item == eStorageItem::SpeedUpToken) UpdateSkipButtons();
    }

    engine::Routine TimerRoutine() {
        // Read once, as the level does not change while its upgrade runs.
        const float total = _model->GetUpgradeTime(_model->Level());
        // The share already done: 30 of 120 seconds left give 1 - 0.25 = 0.75. A total of 0 counts
        // as complete, which avoids a division by zero.
        auto progress = [this, total] { return total > 0.f ? 1.f - _model->UpgradeTimeLeft() / total : 1.f; };
        // Jumps straight to the current share on entry, so the bar does not sweep up from an old
        // value.
        if (_progressBar) {
            this->GetRuntime().Tweens().Kill(_progressBar);
            _progressBar->SetProgress(progress());
        }
        long long lastShown = 0;
        bool first = true;
        while (true) {
            // Covers a timer that ran out as well as a skip. The redraw then picks Ready or Maxed.
            if (!_model || !_model->IsUpgradeInProgress()) {
                UpdateView();
                co_return;
            }
            if (_progressBar) {
                // The former tween may still have a moment to run; left alive, it would pull the
                // bar against the new one.
                this->GetRuntime().Tweens().Kill(_progressBar);
                TweenExtensions::DoSetProgress(*_progressBar, progress(), kTimerStep, engine::anim::EaseCurve::Linear);
            }
            // Texts change once per whole second, not at each of the four steps: 12.9, 12.65, 12.4
            // and 12.15 all count as 12. The first flag is needed because 0.6 seconds left cuts to
            // 0, which equals the initial lastShown.
            const long long whole = static_cast<long long>(_model->UpgradeTimeLeft());
            if (first || whole != lastShown) {
                if (_progressTimer) _progressTimer->text = TextFormatterExtensions::exToHumanTimeFormat(_model->UpgradeTimeLeft());
                lastShown = whole;
                UpdateSkipButtons();
            }
            first = false;
            co_await engine::WaitSeconds{kTimerStep};
        }
    }

    void Tap() const {
        if (_audio) _audio->PlaySound(eSoundType::UIDefaultTap);
    }

    // Borrowed from the injector: set in Inject, null again after Uninject.
    TModel* _model = nullptr;
    StorageModel* _storage = nullptr;
    IRewardedTimeSkips* _rewarded = nullptr;
    WindowsService* _windows = nullptr;
    AudioService* _audio = nullptr;
    TStart* _start = nullptr;
    TSkip* _skip = nullptr;
    TReduce* _reduce = nullptr;
    State _state = State::Ready;
    engine::RoutineHandle _timer;
    std::vector<engine::Subscription> _subs;
};

}  // namespace campfire
